// The page: tree, panel, code pane and settings. It renders what the core
// answers and asks the core for every snippet; the code pane and the settings
// are kept in localStorage.
import { loadCore } from './core.js';

const about = 'about';
const paneKey = 'tavrelo.pane';
const settingsKey = 'tavrelo.settings';
const $ = (id) => document.getElementById(id);

let core = null;
let page = null;          // the page settings: {edition, casts}
let shown = null;         // the reference shown, "CLK:10" or about
let opening = [];         // the shown panel's settings as it opened, to tell what the user changed
const links = new Map();  // reference -> tree link

// ---- line ends ---------------------------------------------------------------

// The core writes CR LF; the pane (a text area) holds LF, and the clipboard
// gets the system's own line ends, as the desktop programs give them.
const windowsLineEnds = /Win/.test(navigator.platform);
const toPane = (text) => text.replace(/\r\n/g, '\n');
const toClipboard = (text) => text.replace(/\r?\n/g, windowsLineEnds ? '\r\n' : '\n');

// ---- deep links: #CLK:10 or #CLK:10?1004=2&1008 -------------------------------

// A mangled escape ("%E0") reads as it stands rather than stopping the page.
function decode(text) {
  try { return decodeURIComponent(text); } catch (_) { return text; }
}

function parseHash() {
  const hash = location.hash.slice(1);
  const mark = hash.indexOf('?');
  const reference = decode(mark < 0 ? hash : hash.slice(0, mark));
  const settings = mark < 0 ? [] : hash.slice(mark + 1).split('&').filter(Boolean).map(decode);
  return { reference, settings };
}

function hashOf(reference, settings) {
  const encode = (s) => encodeURIComponent(s).replace(/%3A/g, ':').replace(/%3D/g, '=').replace(/%7C/g, '|');
  const query = settings.map(encode).join('&');
  return '#' + encode(reference) + (query ? '?' + query : '');
}

// ---- settings ------------------------------------------------------------------

const editionNames = { classic: '经典', '2.3': 'V2.3' };

// Whatever is kept that is not an object of settings (null, a number, a
// list, a broken text) means no settings: the defaults.
function loadSettings(defaults) {
  let saved = null;
  try { saved = JSON.parse(localStorage.getItem(settingsKey) || 'null'); } catch (_) { saved = null; }
  if (typeof saved !== 'object' || saved === null || Array.isArray(saved)) saved = {};
  return {
    edition: defaults.edition.values.includes(saved.edition) ? saved.edition : defaults.edition.value,
    casts: typeof saved.casts === 'boolean' ? saved.casts : defaults.casts.value,
  };
}

function renderSettings(defaults) {
  const edition = element('select');
  edition.id = 'setting-edition';
  for (const value of defaults.edition.values) edition.append(new Option(editionNames[value] ?? value, value));
  edition.value = page.edition;
  const casts = document.createElement('input');
  casts.type = 'checkbox';
  casts.id = 'setting-casts';
  casts.checked = page.casts;
  const editionLabel = element('label', '', '库版本 ');
  editionLabel.append(edition);
  const castsLabel = element('label');
  castsLabel.append(casts, ' 参数加类型转换');
  $('settings').replaceChildren(editionLabel, castsLabel);
  $('settings').addEventListener('change', () => {
    const editionChanged = edition.value !== page.edition;
    page = { edition: edition.value, casts: casts.checked };
    try { localStorage.setItem(settingsKey, JSON.stringify(page)); } catch (_) { /* kept for this visit only */ }
    if (editionChanged) {
      fillTree(core.tree(page));
      showResults($('search').value);
    }
    // The user's own choices carry over; the rest opens as the new edition has it.
    if (shown !== about) show(shown, changedSettings());
  });
}

// ---- tree --------------------------------------------------------------------

function fillTree(tree) {
  $('title').textContent = tree.title;
  document.title = tree.title;
  links.clear();
  const root = document.createDocumentFragment();
  const aboutLink = document.createElement('a');
  aboutLink.href = '#' + about;
  aboutLink.textContent = tree.about.label;
  links.set(about, aboutLink);
  root.append(aboutLink);
  for (const module of tree.modules) {
    const node = document.createElement('details');
    node.dataset.module = module.module;
    const summary = document.createElement('summary');
    summary.textContent = module.label;
    node.append(summary);
    for (const entry of module.entries) {
      const reference = `${module.module}:${entry.position}`;
      const link = document.createElement('a');
      link.href = '#' + reference;
      link.textContent = entry.label;
      link.title = entry.function;
      if (entry.absent) link.classList.add('absent');
      links.set(reference, link);
      node.append(link);
    }
    root.append(node);
  }
  $('tree-items').replaceChildren(root);
  if (shown) markInTree(shown);
}

// ---- search: a ranked list in the tree's place while the field holds text ----------

function showResults(query) {
  const results = $('results');
  const blank = query.trim() === '';
  results.hidden = blank;
  $('tree-items').hidden = !blank;
  if (blank) {
    results.replaceChildren();
    return;
  }
  const hits = core.search(query, page);
  results.replaceChildren(...hits.map((hit) => {
    const reference = `${hit.module}:${hit.position}`;
    const link = element('a', '', hit.label);
    link.href = '#' + reference;
    if (reference === shown) link.setAttribute('aria-current', 'page');
    link.append(element('span', 'function', hit.function));
    const item = element('li');
    item.append(link);
    return item;
  }));
  if (!hits.length) results.append(element('li', 'none', '没有找到'));
}

function searchKeys(event) {
  const first = $('results').querySelector('a');
  if (event.key === 'ArrowDown' && first) { event.preventDefault(); first.focus(); }
  else if (event.key === 'Enter' && first) { event.preventDefault(); first.click(); }
  else if (event.key === 'Escape') { event.target.value = ''; showResults(''); markInTree(shown); }
}

function resultKeys(event) {
  const item = event.target.closest('li');
  if (!item) return;
  const next = event.key === 'ArrowDown' ? item.nextElementSibling : event.key === 'ArrowUp' ? item.previousElementSibling : null;
  if (event.key === 'ArrowUp' && !item.previousElementSibling) { event.preventDefault(); $('search').focus(); }
  else if (next && next.querySelector('a')) { event.preventDefault(); next.querySelector('a').focus(); }
  else if (event.key === 'Escape') { $('search').focus(); }
}

// Keys in the tree: Up and Down move through what is visible, Right opens a
// module (or steps into an open one), Left closes the module (from its name or
// any of its entries), Home and End go to the ends. Return is the link's own:
// it opens the entry (on a module's name it opens or closes the module).
function treeKeys(event) {
  if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
  const item = event.target.closest('#tree-items a, #tree-items summary');
  if (!item) return;
  const visible = [...$('tree-items').querySelectorAll(':scope > a, summary, details[open] > a')];
  const node = item.closest('details');
  let target = null;
  switch (event.key) {
  case 'ArrowDown': target = visible[visible.indexOf(item) + 1]; break;
  case 'ArrowUp': target = visible[visible.indexOf(item) - 1]; break;
  case 'Home': target = visible[0]; break;
  case 'End': target = visible[visible.length - 1]; break;
  case 'ArrowRight':
    if (item.tagName !== 'SUMMARY') return;
    if (node.open) target = node.querySelector(':scope > a');
    else { node.open = true; target = item; }
    break;
  case 'ArrowLeft':
    if (!node) return;
    node.open = false;
    target = node.querySelector('summary');
    break;
  default: return;
  }
  event.preventDefault();
  if (target) {
    target.focus();
    target.scrollIntoView({ block: 'nearest' });
  }
}

function markInTree(reference) {
  for (const link of $('tree').querySelectorAll('a[aria-current]')) link.removeAttribute('aria-current');
  for (const link of $('results').querySelectorAll(`a[href="#${reference}"]`)) link.setAttribute('aria-current', 'page');
  const link = links.get(reference);
  if (!link || $('tree-items').hidden) return;
  link.setAttribute('aria-current', 'page');
  const node = link.parentElement;
  if (node.tagName === 'DETAILS') node.open = true;
  link.scrollIntoView({ block: 'nearest' });
}

// ---- panel -------------------------------------------------------------------

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

function radioPair(c, state) {
  return c.ids.map((id, i) => {
    const label = element('label');
    const input = document.createElement('input');
    input.type = 'radio';
    input.name = `pair-${c.ids[0]}`;
    input.dataset.id = id;
    input.checked = state[id] === true;
    label.append(input, ' ' + c.labels[i]);
    return label;
  });
}

// What a combinable box shows when closed: its picks, or the typed value.
function picksSummary(box) {
  const picked = [...box.querySelectorAll('input:checked')].map((i) => i.parentElement.textContent.trim());
  return picked.join(' | ');
}

// A choice box: a list to pick from (several items where the core says they
// combine), and beside it a field for a value of the user's own.
function choiceBox(c, box, state, limits) {
  const { picks, typed } = state[c.id];
  let picker;
  if (box.combinable) {
    picker = element('details', 'picks');
    picker.dataset.id = c.id;
    picker.dataset.kind = 'picks';
    const summary = element('summary');
    const list = element('div', 'pick-list');
    c.items.forEach(([display], index) => {
      const label = element('label');
      const check = document.createElement('input');
      check.type = 'checkbox';
      check.value = index;
      check.checked = picks.includes(index);
      label.append(check, ' ' + display);
      list.append(label);
    });
    picker.append(summary, list);
    summary.textContent = picksSummary(picker) || '（输入的值）';
    picker.addEventListener('change', (event) => {
      // The last pick stays: a box with nothing picked writes its default anyway.
      if (!picksSummary(picker)) event.target.checked = true;
      summary.textContent = picksSummary(picker);
      picker.nextElementSibling.value = '';
    });
  } else {
    picker = element('select');
    picker.dataset.id = c.id;
    picker.dataset.kind = 'choice';
    for (const [display] of c.items) picker.append(new Option(display));
    picker.selectedIndex = picks.length ? picks[0] : -1;
    picker.addEventListener('change', () => { picker.nextElementSibling.value = ''; });
  }
  const own = document.createElement('input');
  own.type = 'text';
  own.className = 'typed';
  own.dataset.typedFor = c.id;
  own.maxLength = limits.typed;
  own.placeholder = '或输入';
  own.value = typed;
  own.spellcheck = false;
  own.setAttribute('aria-label', '输入的值');
  return [picker, own];
}

function textField(c, state, limits) {
  const input = document.createElement('input');
  input.type = 'text';
  input.dataset.id = c.id;
  input.dataset.kind = 'text';
  input.maxLength = limits.text;
  input.value = state[c.id];
  input.spellcheck = false;
  return [input];
}

function control(c, p) {
  switch (c.kind) {
  case 'radio': return radioPair(c, p.state);
  case 'choice': return choiceBox(c, p.boxes[c.id], p.state, p.limits);
  case 'text': return textField(c, p.state, p.limits);
  default: return [element('span', 'label', c.text)];
  }
}

function renderGroup(group, p) {
  const fieldset = element('fieldset');
  if (group.caption) fieldset.append(element('legend', '', group.caption));
  for (const c of group.controls) fieldset.append(...control(c, p));
  // A label names the box that follows it; else the group's caption does.
  let pending = null;
  for (const child of fieldset.children) {
    if (child.classList.contains('label')) { pending = child; continue; }
    if (!child.dataset.id || child.type === 'radio') continue;
    if (pending) {
      pending.id ||= `label-${child.dataset.id}`;
      child.setAttribute('aria-labelledby', pending.id);
      pending = null;
    } else if (group.caption) {
      child.setAttribute('aria-label', group.caption);
    }
  }
  return fieldset;
}

function renderPanel(p) {
  const heading = element('h2', '', p.label);
  heading.append(element('span', 'function', p.function));
  const parts = [heading, element('pre', 'prototype', p.prototype), element('p', 'description', p.description)];
  for (const item of p.items)
    parts.push(item.kind === 'group' ? renderGroup(p.groups[item.group], p) : element('p', item.kind, item.text));
  const copy = element('button', 'copy', '复制');
  copy.type = 'button';
  copy.id = 'copy';
  copy.disabled = !p.writes_snippet;
  copy.addEventListener('click', copySnippet);
  const actions = element('div', 'actions');
  actions.append(copy);
  parts.push(actions);
  const view = $('panel');
  view.className = 'panel';
  view.replaceChildren(...parts);
}

function renderAbout(label) {
  const picture = element('img');
  picture.src = 'about.png';
  picture.alt = label;
  const view = $('panel');
  view.className = 'panel about';
  view.replaceChildren(element('h2', '', label), picture);
}

// The settings the panel's controls now hold, in the command line's words.
function currentSettings() {
  const settings = [];
  for (const c of $('panel').querySelectorAll('[data-id]')) {
    const id = c.dataset.id;
    const typed = c.dataset.kind === 'choice' || c.dataset.kind === 'picks'
      ? c.parentElement.querySelector(`[data-typed-for="${id}"]`).value : '';
    if (c.type === 'radio') { if (c.checked) settings.push(id); }
    else if (typed) settings.push(`${id}:=${typed}`);
    else if (c.dataset.kind === 'choice') { if (c.selectedIndex >= 0) settings.push(`${id}=${c.selectedIndex}`); }
    else if (c.dataset.kind === 'picks') {
      const picks = [...c.querySelectorAll('input:checked')].map((i) => i.value);
      if (picks.length) settings.push(`${id}=${picks.join('|')}`);
    } else settings.push(`${id}=${c.value}`);
  }
  return settings;
}

// What the user changed since the panel opened.
function changedSettings() {
  return currentSettings().filter((s) => !opening.includes(s));
}

// A panel's state (checked buttons, picked items, typed values, texts) as settings.
function settingsOfState(p) {
  return Object.entries(p.state).flatMap(([id, value]) => {
    if (value === true) return [id];
    if (value === false) return [];
    if (typeof value === 'string') return [`${id}=${value}`];
    if (value.typed) return [`${id}:=${value.typed}`];
    return value.picks.length ? [`${id}=${value.picks.join('|')}`] : [];
  });
}

// Shows an entry; returns false when the reference names none.
function show(reference, settings = []) {
  if (reference === about || reference === '') {
    shown = about;
    renderAbout(links.get(about).textContent);
  } else {
    const answer = core.panel(reference, settings, page);
    if (!answer) return false;
    shown = `${answer.module}:${answer.position}`;
    opening = settingsOfState(settings.length ? core.panel(shown, [], page) : answer);
    renderPanel(answer);
  }
  $('panel').dataset.reference = shown;
  markInTree(shown);
  return true;
}

function showFromHash() {
  const { reference, settings } = parseHash();
  if (!show(reference, settings)) show(about);
  closeDrawer();
}

// ---- code pane and clipboard -------------------------------------------------

let statusTimer = 0;
function say(text, failed = false) {
  const status = $('status');
  status.textContent = text;
  status.classList.toggle('failed', failed);
  clearTimeout(statusTimer);
  statusTimer = setTimeout(() => { status.textContent = ''; }, 2000);
}

async function writeClipboard(text) {
  try {
    if (navigator.clipboard && window.isSecureContext) {
      await navigator.clipboard.writeText(text);
      return true;
    }
  } catch (_) { /* refused: try the older way below */ }
  const scratch = element('textarea');
  scratch.value = text;
  scratch.setAttribute('readonly', '');
  scratch.style.position = 'fixed';
  scratch.style.opacity = '0';
  document.body.append(scratch);
  scratch.select();
  let done = false;
  try { done = document.execCommand('copy'); } catch (_) { done = false; }
  scratch.remove();
  return done;
}

// Typing saves the pane after a pause, not on every key: a pane of some
// megabytes costs a tenth of a second to store. Leaving the page saves at once.
const typingPause = 1000;
let saveTimer = 0;

function savePane() {
  clearTimeout(saveTimer);
  saveTimer = 0;
  try { localStorage.setItem(paneKey, $('pane').value); } catch (_) { say('代码区无法保存', true); }
}

function savePaneSoon() {
  clearTimeout(saveTimer);
  saveTimer = setTimeout(savePane, typingPause);
}

function savePaneIfDue() {
  if (saveTimer) savePane();
}

async function deliver(text) {
  const copied = await writeClipboard(toClipboard(text));
  if (copied) say('已复制');
  else say('复制失败，请手动复制', true);
}

function copySnippet() {
  const answer = core.snippet(shown, currentSettings(), page);
  if (answer.error !== undefined) { say('参数有误', true); return undefined; }
  const pane = $('pane');
  forgetEmptied();
  pane.value += toPane(answer.snippet);
  pane.scrollTop = pane.scrollHeight;
  savePane();
  return deliver(answer.snippet);
}

// Copy-all empties the pane; 撤销 (or Ctrl+Z in the empty pane) puts the text
// back until the pane is written again.
let emptied = null;

// The pane empties only once the clipboard has taken its text, and only if
// nobody wrote in it meanwhile: a refused clipboard never costs the code.
async function copyAll() {
  const pane = $('pane');
  const text = pane.value;
  const copied = await writeClipboard(toClipboard(text));
  if (!copied) { say('复制失败，请手动复制', true); return; }
  say('已复制');
  if (pane.value !== text) return;
  pane.value = '';
  savePane();
  emptied = text || null;
  $('undo').hidden = emptied === null;
}

function undoCopyAll() {
  if (emptied === null) return;
  $('pane').value = emptied + $('pane').value;
  savePane();
  forgetEmptied();
}

function forgetEmptied() {
  emptied = null;
  $('undo').hidden = true;
}

// ---- drawer and settings toggles -------------------------------------------------

const narrow = matchMedia('(max-width: 700px)');  // as style.css draws the tree as a drawer

function setDrawer(open) {
  $('tree').classList.toggle('open', open);
  $('scrim').hidden = !open;
  $('drawer-toggle').setAttribute('aria-expanded', String(open));
}
function closeDrawer() { setDrawer(false); }

function toggleSettings() {
  const open = $('settings').hidden;
  $('settings').hidden = !open;
  $('settings-toggle').setAttribute('aria-expanded', String(open));
}

// ---- start ----------------------------------------------------------------------

// What the core answered at build time for the default settings (index.html
// carries it): {settings, tree}, or null.
function firstAnswers() {
  try { return JSON.parse($('first-answers').textContent); } catch (_) { return null; }
}

async function start() {
  $('tree-items').addEventListener('keydown', treeKeys);
  // The tree fills at once from the first answers when the settings are the
  // defaults; the core compiles meanwhile.
  const first = firstAnswers();
  let filled = false;
  if (first) {
    const chosen = loadSettings(first.settings);
    if (chosen.edition === first.settings.edition.value && chosen.casts === first.settings.casts.value) {
      page = chosen;
      fillTree(first.tree);
      filled = true;
      performance.mark('tree-filled');  // the benchmark reads these two marks
    }
  }
  core = await loadCore();
  performance.mark('core-ready');
  const defaults = core.settings();
  page = loadSettings(defaults);
  if (!filled) {
    fillTree(core.tree(page));
    performance.mark('tree-filled');
  }
  renderSettings(defaults);
  $('settings-toggle').hidden = false;
  $('settings-toggle').addEventListener('click', toggleSettings);
  try { $('pane').value = localStorage.getItem(paneKey) ?? ''; } catch (_) { /* storage off: an empty pane */ }
  $('pane').addEventListener('input', () => { forgetEmptied(); savePaneSoon(); });
  window.addEventListener('pagehide', savePaneIfDue);
  document.addEventListener('visibilitychange', () => { if (document.hidden) savePaneIfDue(); });
  $('pane').addEventListener('keydown', (event) => {
    if (event.key === 'z' && (event.ctrlKey || event.metaKey) && emptied !== null && $('pane').value === '') {
      event.preventDefault();
      undoCopyAll();
    }
  });
  $('copy-all').addEventListener('click', copyAll);
  $('undo').addEventListener('click', undoCopyAll);
  $('drawer-toggle').addEventListener('click', () => setDrawer(!$('tree').classList.contains('open')));
  $('scrim').addEventListener('click', closeDrawer);
  $('search').addEventListener('input', () => {
    showResults($('search').value);
    if ($('search').value.trim() && narrow.matches) setDrawer(true);
  });
  $('search').addEventListener('keydown', searchKeys);
  $('results').addEventListener('keydown', resultKeys);
  $('panel').addEventListener('change', () => {
    if (shown === about) return;
    history.replaceState(null, '', hashOf(shown, changedSettings()));
  });
  window.addEventListener('hashchange', showFromHash);
  showFromHash();
  document.documentElement.dataset.ready = 'true';
  // The offline copy is made once the page has settled.
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    if (document.readyState === 'complete') setTimeout(register);
    else window.addEventListener('load', register, { once: true });
  }
}

// For the browser tests and the benchmark: the calls a click makes.
window.tavrelo = { show, copySnippet, copyAll, get core() { return core; } };

start();
