// @ts-check
// The panel: drawn from the session's answer when an entry opens, its
// controls set from the session's values after every action. A control the
// user changes becomes a session action; the page never reads the controls
// back to learn the panel's state.
import { $, element } from './dom.js';
import { aboutHtml } from './markup.js';
import { act, onAnswer, press, state } from './state.js';

/** @typedef {import('./core.js').Panel} Panel */
/** @typedef {import('./core.js').PanelControl} PanelControl */
/** @typedef {import('./core.js').Values} Values */
/** @typedef {import('./core.js').BoxValue} BoxValue */

/** @type {Panel | null} */
let drawnPanel = null;
/** @type {string} the About panel's label, from the tree */
let aboutLabel = '';

/** @param {string} label */
export function setAboutLabel(label) { aboutLabel = label; }

/** @param {string} id @returns {any} the control of id, or null */
const controlOf = (id) => $('panel').querySelector(`[data-id="${id}"]`);

// A text field or typed value is handed to the session after a pause in the
// typing (so it is kept, as typed), when the user ends it (Return, leaving
// the field), and before any other action. After a pause the field keeps what
// the user is typing, even where the session took it for an item (a value
// that spells an item would otherwise select it, and empty the field, in the
// middle of typing); ending it shows what the session holds.
const fieldPause = 400;
let fieldTimer = 0;

/** @param {HTMLInputElement} field @param {boolean} [typing] a pause, not the end of the typing */
function commit(field, typing = false) {
  clearTimeout(fieldTimer);
  if (typing) field.dataset.typing = 'true'; else delete field.dataset.typing;
  if (field.dataset.committed === field.value) {
    if (!typing) showSessionText(field);
    return;
  }
  field.dataset.committed = field.value;
  if (field.dataset.typedFor) act('type', `${field.dataset.typedFor}=${field.value}`);
  else act('set_text', `${field.dataset.id}=${field.value}`);
}

/** @param {HTMLInputElement} field */
function showSessionText(field) {
  const value = state.answer?.values.state[field.dataset.typedFor || field.dataset.id || ''];
  const text = typeof value === 'string' ? value : value && typeof value === 'object' ? value.typed : undefined;
  if (text !== undefined) showText(field, text);
}

/** @param {HTMLInputElement} field */
function watchTyping(field) {
  field.addEventListener('input', () => {
    clearTimeout(fieldTimer);
    fieldTimer = window.setTimeout(() => commit(field, true), fieldPause);
  });
  field.addEventListener('change', () => commit(field));
  field.addEventListener('blur', () => {
    delete field.dataset.typing;
    showSessionText(field);
  });
}

export function commitFocusedField() {
  const field = document.activeElement;
  if (field instanceof HTMLInputElement && field.type === 'text' && $('panel').contains(field)) commit(field);
}

/** @param {{ids: number[], labels: string[]}} c */
function radioPair(c) {
  return c.ids.map((id, i) => {
    const label = element('label');
    const input = /** @type {HTMLInputElement} */ (element('input'));
    input.type = 'radio';
    input.name = `pair-${c.ids[0]}`;
    input.dataset.id = String(id);
    input.addEventListener('change', () => act('apply', String(id)));
    label.append(input, ' ' + c.labels[i]);
    return label;
  });
}

// A choice box: a list to pick from (several items where the core says they
// combine), and beside it a field for a value of the user's own. Each item's
// identifier is its tooltip, and in a pick list it stands beside the text.
/** @param {{id: number, combinable: boolean, items: [string, string][]}} c @param {number} limit */
function choiceBox(c, limit) {
  /** @type {any} */
  let picker;
  if (c.combinable) {
    picker = element('details', 'picks');
    picker.dataset.id = String(c.id);
    picker.dataset.kind = 'picks';
    const summary = element('summary');
    summary.id = `picks-${c.id}`;
    const list = element('div', 'pick-list');
    c.items.forEach(([display, token], index) => {
      const label = element('label');
      label.title = token;
      const check = /** @type {HTMLInputElement} */ (element('input'));
      check.type = 'checkbox';
      check.value = String(index);
      check.addEventListener('change', () => act('toggle', `${c.id}=${index}`));
      label.append(check, ' ' + display);
      if (token !== display) label.append(element('span', 'token', token));
      list.append(label);
    });
    picker.append(summary, list);
  } else {
    picker = element('select');
    picker.dataset.id = String(c.id);
    picker.dataset.kind = 'choice';
    for (const [display, token] of c.items) {
      const option = new Option(display);
      option.title = token;
      picker.append(option);
    }
    picker.addEventListener('change', () => act('apply', `${c.id}=${picker.selectedIndex}`));
  }
  const own = /** @type {HTMLInputElement} */ (element('input', 'typed'));
  own.type = 'text';
  own.dataset.typedFor = String(c.id);
  own.maxLength = limit;
  own.placeholder = '或输入';
  own.spellcheck = false;
  watchTyping(own);
  return [picker, own];
}

/** @param {{id: number}} c @param {number} limit */
function textField(c, limit) {
  const input = /** @type {HTMLInputElement} */ (element('input'));
  input.type = 'text';
  input.dataset.id = String(c.id);
  input.dataset.kind = 'text';
  input.maxLength = limit;
  input.spellcheck = false;
  watchTyping(input);
  return [input];
}

/** @param {PanelControl} c @param {Panel} p @returns {HTMLElement[]} */
function control(c, p) {
  switch (c.kind) {
  case 'radio': return radioPair(c);
  case 'choice': return choiceBox(c, p.limits.typed);
  case 'text': return textField(c, p.limits.text);
  default: return [element('span', 'label', c.text)];
  }
}

// Every field gets a name: the label before it, else its group's caption; a
// box's own-value field is named after its box.
/** @param {{caption: string, controls: PanelControl[]}} group @param {Panel} p */
function renderGroup(group, p) {
  const fieldset = element('fieldset');
  if (group.caption) fieldset.append(element('legend', '', group.caption));
  for (const c of group.controls) fieldset.append(...control(c, p));
  let pending = null;
  for (const child of fieldset.children) {
    if (child.classList.contains('label')) { pending = child; continue; }
    const id = child.dataset.id || child.dataset.typedFor;
    if (!id || child.type === 'radio' || child.tagName === 'LABEL') continue;
    if (pending && !child.dataset.typedFor) {
      pending.id ||= `label-${id}`;
      pending.dataset.names = id;
      pending = null;
    }
    const label = fieldset.querySelector(`[data-names="${id}"]`);
    const name = label ? label.textContent.trim() : group.caption;
    if (child.dataset.typedFor) child.setAttribute('aria-label', `${name || '参数'} 或输入`);
    else if (child.dataset.kind === 'picks') {
      if (label) child.querySelector('summary').setAttribute('aria-labelledby', `${label.id} picks-${id}`);
      else child.querySelector('summary').setAttribute('aria-label', name || '参数');
    } else if (label) child.setAttribute('aria-labelledby', label.id);
    else if (name) child.setAttribute('aria-label', name);
  }
  return fieldset;
}

/** @param {Panel} p @param {string | undefined} writtenFor the chip chosen: "芯片：STM8S003" */
function renderPanel(p, writtenFor) {
  const heading = element('h2', '', p.label);
  heading.append(element('span', 'function', p.function));
  const parts = [heading, element('pre', 'prototype', p.prototype), element('p', 'description', p.description)];
  if (writtenFor) {
    const chip = element('p', 'note', writtenFor);
    chip.id = 'written-for';
    parts.push(chip);
  }
  for (const item of p.items)
    parts.push(item.kind === 'group' ? renderGroup(p.groups[item.group ?? 0], p) : element('p', item.kind, item.text));
  const reset = element('button', 'reset', '恢复默认值');
  reset.type = 'button';
  reset.id = 'reset';
  reset.addEventListener('click', () => act('reset'));
  const copy = element('button', 'copy', '复制');
  copy.type = 'button';
  copy.id = 'copy';
  copy.title = '复制这一句调用，并加到代码窗格';
  copy.disabled = !p.writes_snippet;
  const actions = element('div', 'actions');
  actions.append(reset, copy);
  parts.push(actions);
  const view = $('panel');
  view.className = 'panel';
  view.replaceChildren(...parts);
}

// About as the page already shows it stays: its picture is not fetched and decoded again.
export function showAbout() {
  const view = $('panel');
  const html = aboutHtml(aboutLabel);
  if (view.className === 'panel about' && view.innerHTML === html) return;
  view.className = 'panel about';
  view.innerHTML = html;
}

// The controls show what the session holds.
/** @param {Values} values */
function showValues(values) {
  for (const [id, value] of Object.entries(values.state)) {
    const c = controlOf(id);
    if (!c) continue;
    if (typeof value === 'boolean') { c.checked = value; continue; }
    if (typeof value === 'string') { showText(c, value); continue; }
    const box = /** @type {BoxValue} */ (value);
    if (c.dataset.kind === 'picks') {
      for (const check of c.querySelectorAll('input[type=checkbox]')) check.checked = box.picks.includes(Number(check.value));
      const summary = c.querySelector('summary');
      summary.textContent = values.shown[id] || '（输入的值）';
      summary.title = values.tips[id] || '';
    } else {
      c.selectedIndex = box.picks.length ? box.picks[0] : -1;
      c.title = box.picks.length ? c.options[box.picks[0]].title : '';
    }
    showText($('panel').querySelector(`[data-typed-for="${id}"]`), box.typed);
  }
}

// A field shows the session's text, except the one being typed in.
/** @param {HTMLInputElement} field @param {string} text */
function showText(field, text) {
  if (field === document.activeElement && field.dataset.typing) return;
  field.dataset.committed = text;
  if (field === document.activeElement && field.value.trim() === text.trim()) return;
  field.value = text;
}

onAnswer((answer) => {
  if (answer.panel !== undefined) {
    drawnPanel = answer.panel;
    if (answer.panel) renderPanel(answer.panel, answer.written_for); else showAbout();
  }
  if (drawnPanel) showValues(answer.values);
  $('panel').dataset.reference = answer.reference || 'about';
});

// The wheel over a box goes to the session, which steps the box only when it
// has the focus; elsewhere, and where the session says so, the panel scrolls.
/** @param {WheelEvent} event */
function wheel(event) {
  if (!event.deltaY || !(event.target instanceof Element) || !state.core) return;
  const box = /** @type {HTMLElement | null} */ (event.target.closest('select[data-id], details.picks'));
  if (!box) return;
  const where = event.target.closest('.pick-list') ? 'open_list'
    : box.contains(document.activeElement) ? 'choice_box' : 'unfocused_box';
  const answer = press('wheel', where, { box: box.dataset.id, turn: event.deltaY > 0 ? 1 : -1 });
  if (answer.then === 'nothing') event.preventDefault();
}
$('panel').addEventListener('wheel', wheel, { passive: false });

// For the tests: the panel as drawn.
export const drawn = () => drawnPanel;
