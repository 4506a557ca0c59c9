// The page: tree, panel, code pane. It renders what the core answers and asks
// the core for every snippet; it keeps the code pane in localStorage.
import { loadCore } from './core.js';

const about = 'about';
const paneKey = 'tavrelo.pane';
const $ = (id) => document.getElementById(id);

let core = null;
let shown = null;         // the reference shown, "CLK:10" or about
let panel = null;         // the core's answer for it
const links = new Map();  // reference -> tree link

// ---- line ends ---------------------------------------------------------------

// The core writes CR LF; the pane (a text area) holds LF, and the clipboard
// gets the system's own line ends, as the desktop programs give them.
const windowsLineEnds = /Win/.test(navigator.platform);
const toPane = (text) => text.replace(/\r\n/g, '\n');
const toClipboard = (text) => text.replace(/\r?\n/g, windowsLineEnds ? '\r\n' : '\n');

// ---- deep links: #CLK:10 or #CLK:10?1004=2&1008 -------------------------------

function parseHash() {
  const hash = decodeURIComponent(location.hash.slice(1));
  const mark = hash.indexOf('?');
  const reference = mark < 0 ? hash : hash.slice(0, mark);
  const settings = mark < 0 ? [] : hash.slice(mark + 1).split('&').filter(Boolean);
  return { reference, settings };
}

function hashOf(reference, settings) {
  const query = settings.map((s) => encodeURIComponent(s).replace(/%3D/g, '=')).join('&');
  return '#' + encodeURIComponent(reference).replace(/%3A/g, ':') + (query ? '?' + query : '');
}

// ---- tree --------------------------------------------------------------------

function fillTree(tree) {
  $('title').textContent = tree.title;
  document.title = tree.title;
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
      links.set(reference, link);
      node.append(link);
    }
    root.append(node);
  }
  $('tree').replaceChildren(root);
}

function markInTree(reference) {
  for (const link of $('tree').querySelectorAll('a[aria-current]')) link.removeAttribute('aria-current');
  const link = links.get(reference);
  if (!link) return;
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

function control(c, state, limit) {
  switch (c.kind) {
  case 'radio':
    return c.ids.map((id, i) => {
      const label = element('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = `pair-${c.ids[0]}`;
      input.value = id;
      input.dataset.id = id;
      input.checked = state[id] === true;
      label.append(input, ' ' + c.labels[i]);
      return label;
    });
  case 'choice': {
    const select = element('select');
    select.dataset.id = c.id;
    for (const [display] of c.items) select.append(new Option(display));
    select.selectedIndex = state[c.id];
    return [select];
  }
  case 'text': {
    const input = document.createElement('input');
    input.type = 'text';
    input.dataset.id = c.id;
    input.maxLength = limit;
    input.value = state[c.id];
    input.spellcheck = false;
    return [input];
  }
  default:
    return [element('span', 'label', c.text)];
  }
}

function renderPanel(p) {
  const view = $('panel');
  const heading = element('h2', '', p.label);
  heading.append(element('span', 'function', p.function));
  const parts = [heading, element('pre', 'prototype', p.prototype), element('p', 'description', p.description)];
  for (const item of p.items) {
    if (item.kind === 'group') {
      const group = p.groups[item.group];
      const fieldset = element('fieldset');
      if (group.caption) fieldset.append(element('legend', '', group.caption));
      for (const c of group.controls) fieldset.append(...control(c, p.state, p.text_limit));
      // A label names the box that follows it (or, failing that, the group).
      let pending = null;
      for (const child of fieldset.children) {
        if (child.classList.contains('label')) pending = child;
        else if (pending && (child.tagName === 'SELECT' || child.tagName === 'INPUT')) {
          pending.id ||= `label-${child.dataset.id}`;
          child.setAttribute('aria-labelledby', pending.id);
          pending = null;
        } else if (!pending && group.caption && (child.tagName === 'SELECT' || child.tagName === 'INPUT')) {
          child.setAttribute('aria-label', group.caption);
        }
      }
      parts.push(fieldset);
    } else {
      parts.push(element('p', item.kind, item.text));
    }
  }
  const copy = element('button', 'copy', '复制');
  copy.type = 'button';
  copy.id = 'copy';
  copy.addEventListener('click', copySnippet);
  const actions = element('div', 'actions');
  actions.append(copy);
  parts.push(actions);
  view.className = 'panel';
  view.replaceChildren(...parts);
}

function renderAbout(label) {
  const view = $('panel');
  const picture = element('img');
  picture.src = 'about.png';
  picture.alt = label;
  view.className = 'panel about';
  view.replaceChildren(element('h2', '', label), picture);
}

// The settings the panel's controls now hold, in the command line's words.
function currentSettings() {
  const settings = [];
  for (const c of $('panel').querySelectorAll('[data-id]')) {
    if (c.type === 'radio') { if (c.checked) settings.push(c.dataset.id); }
    else if (c.tagName === 'SELECT') settings.push(`${c.dataset.id}=${c.selectedIndex}`);
    else settings.push(`${c.dataset.id}=${c.value}`);
  }
  return settings;
}

// The settings that differ from the panel as it opened, for the address bar.
function changedSettings() {
  const opening = new Set(settingsOfState(core.panel(shown)));
  return currentSettings().filter((s) => !opening.has(s));
}

// A panel's state (checked buttons, selected items, texts) as settings.
function settingsOfState(p) {
  return Object.entries(p.state)
    .filter(([, value]) => value !== false)
    .map(([id, value]) => (value === true ? id : `${id}=${value}`));
}

// Shows an entry; returns false when the reference names none.
function show(reference, settings = []) {
  if (reference === about || reference === '') {
    shown = about;
    panel = null;
    renderAbout(links.get(about).textContent);
    $('panel').dataset.reference = about;
    markInTree(about);
    return true;
  }
  const answer = core.panel(reference, settings);
  if (!answer) return false;
  shown = `${answer.module}:${answer.position}`;
  panel = answer;
  renderPanel(answer);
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
function say(text) {
  const status = $('status');
  status.textContent = text;
  clearTimeout(statusTimer);
  statusTimer = setTimeout(() => { status.textContent = ''; }, 2000);
}

async function writeClipboard(text) {
  try {
    if (navigator.clipboard && window.isSecureContext) {
      await navigator.clipboard.writeText(text);
      return true;
    }
  } catch (_) { /* denied: try the old way below */ }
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

function savePane() {
  try { localStorage.setItem(paneKey, $('pane').value); } catch (_) { /* storage full or off */ }
}

async function deliver(text) {
  const copied = await writeClipboard(toClipboard(text));
  say(copied ? '已复制' : '复制失败，请手动复制');
}

function copySnippet() {
  const answer = core.snippet(shown, currentSettings());
  if (answer.error !== undefined) { say('参数有误'); return; }
  const pane = $('pane');
  pane.value += toPane(answer.snippet);
  pane.scrollTop = pane.scrollHeight;
  savePane();
  return deliver(answer.snippet);
}

function copyAll() {
  const pane = $('pane');
  const text = pane.value;
  pane.value = '';
  savePane();
  return deliver(text);
}

// ---- drawer --------------------------------------------------------------------

function setDrawer(open) {
  $('tree').classList.toggle('open', open);
  $('scrim').hidden = !open;
  $('drawer-toggle').setAttribute('aria-expanded', String(open));
}
function closeDrawer() { setDrawer(false); }

// ---- start ----------------------------------------------------------------------

async function start() {
  core = await loadCore();
  performance.mark('core-ready');  // the benchmark reads these two marks
  fillTree(core.tree());
  performance.mark('tree-filled');
  $('pane').value = localStorage.getItem(paneKey) ?? '';
  $('pane').addEventListener('input', savePane);
  $('copy-all').addEventListener('click', copyAll);
  $('drawer-toggle').addEventListener('click', () => setDrawer(!$('tree').classList.contains('open')));
  $('scrim').addEventListener('click', closeDrawer);
  $('panel').addEventListener('change', () => {
    if (shown === about) return;
    history.replaceState(null, '', hashOf(shown, changedSettings()));
  });
  window.addEventListener('hashchange', showFromHash);
  showFromHash();
  document.documentElement.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

// For the browser tests and the benchmark: the same calls a click makes.
window.tavrelo = { show, copySnippet, copyAll, get core() { return core; } };

start();
