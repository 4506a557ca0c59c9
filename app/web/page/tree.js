// @ts-check
// The tree: About, then each module with its entries, as links to the
// entries' addresses. It follows the session's open entry. To the keyboard it
// is one Tab stop with the arrow keys inside (a tree widget with a roving
// tabindex): the arrows open entries as they pass, as on the desktop.
import { $ } from './dom.js';
import { act, onAnswer, state } from './state.js';
import { treeHtml } from './markup.js';

/** @typedef {import('./core.js').Tree} Tree */

/** @type {Map<string, HTMLAnchorElement>} reference -> tree link */
const links = new Map();
let treeSettings = '';

// Which tree the settings show: the edition's, narrowed to the device.
/** @param {import('./core.js').PageSettings} settings */
export const treeKey = (settings) => `${settings.edition} ${settings.device}`;

/** @param {Tree} tree @param {string} key the settings' treeKey */
export function fillTree(tree, key) {
  $('title').textContent = tree.title;
  document.title = tree.title;
  $('tree-items').innerHTML = treeHtml(tree);
  adoptTree(key);
}

// The tree in the page (the build wrote the default one in), made the page's.
/** @param {string} key the settings' treeKey */
export function adoptTree(key) {
  treeSettings = key;
  links.clear();
  for (const link of $('tree-items').querySelectorAll('a')) links.set(link.hash.slice(1), link);
  markInTree(state.reference || 'about');
  if (!$('tree-items').querySelector('[tabindex="0"]')) rove(links.get('about') ?? $('tree-items').firstElementChild);
}

// The one item of the tree that Tab reaches.
/** @param {Element} item */
function rove(item) {
  for (const other of $('tree-items').querySelectorAll('[tabindex="0"]')) if (other !== item) other.setAttribute('tabindex', '-1');
  item.setAttribute('tabindex', '0');
}

/** @returns {string} the treeKey of the settings the tree shows */
export const treeShows = () => treeSettings;

/** @param {string} reference */
export function markInTree(reference) {
  for (const link of $('tree').querySelectorAll('a[aria-current]')) {
    link.removeAttribute('aria-current');
    link.removeAttribute('aria-selected');
  }
  for (const link of $('results').querySelectorAll(`a[href="#${reference}"]`)) link.setAttribute('aria-current', 'page');
  const link = links.get(reference);
  if (!link || $('tree-items').hidden) return;
  link.setAttribute('aria-current', 'page');
  link.setAttribute('aria-selected', 'true');
  // Tab comes back to the open entry, unless the focus is on another item of the tree.
  if (!$('tree-items').contains(document.activeElement)) rove(link);
  const node = link.parentElement;
  if (node instanceof HTMLDetailsElement) node.open = true;
  link.scrollIntoView({ block: 'nearest' });
}

// The tree's item for the open entry, or its first.
export function focusTree() {
  const item = $('tree-items').querySelector('a[aria-current]') || $('tree-items').querySelector('a, summary');
  if (item) item.focus();
}

// Keys in the tree: Up and Down move through what is visible and open the
// entry they reach, Right opens a module (or steps into an open one), Left
// goes from an entry to its module and closes an open module, Home and End go
// to the ends. Return is the link's own: it opens the entry (on a module's
// name it opens or closes the module).
/** @param {KeyboardEvent} event */
function treeKeys(event) {
  if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
  const item = /** @type {HTMLElement} */ (event.target).closest('#tree-items a, #tree-items summary');
  if (!(item instanceof HTMLElement)) return;
  const visible = [...$('tree-items').querySelectorAll(':scope > a, summary, details[open] > a')];
  const node = item.closest('details');
  let target = null;
  switch (event.key) {
  case 'ArrowDown': target = visible[visible.indexOf(item) + 1]; break;
  case 'ArrowUp': target = visible[visible.indexOf(item) - 1]; break;
  case 'Home': target = visible[0]; break;
  case 'End': target = visible[visible.length - 1]; break;
  case 'ArrowRight':
    if (item.tagName !== 'SUMMARY' || !node) return;
    if (node.open) target = node.querySelector(':scope > a');
    else { node.open = true; target = item; }
    break;
  case 'ArrowLeft':
    if (!node) return;
    if (item.tagName === 'SUMMARY') node.open = false;
    target = node.querySelector('summary');
    break;
  default: return;
  }
  event.preventDefault();
  if (!target) return;
  target.focus();
  target.scrollIntoView({ block: 'nearest' });
  // Up and Down open what they reach, and the focus stays in the tree; the
  // address follows without a step in the history per key.
  if ((event.key === 'ArrowDown' || event.key === 'ArrowUp' || event.key === 'Home' || event.key === 'End') &&
      target instanceof HTMLAnchorElement) {
    const reference = target.hash.slice(1);
    if (reference !== (state.reference || 'about')) act('open', reference === 'about' ? '' : reference);
  }
}

export function initTree() {
  $('tree-items').addEventListener('keydown', treeKeys);
  // A module's name says whether it is open (toggle does not bubble: caught on the way down).
  $('tree-items').addEventListener('toggle', (/** @type {Event} */ event) => {
    const node = event.target;
    if (node instanceof HTMLDetailsElement) node.querySelector('summary')?.setAttribute('aria-expanded', String(node.open));
  }, true);
  $('tree-items').addEventListener('focusin', (/** @type {FocusEvent} */ event) => {
    if (event.target instanceof Element && event.target.getAttribute('role') === 'treeitem') rove(event.target);
  });
}

onAnswer((answer) => markInTree(answer.reference || 'about'));
