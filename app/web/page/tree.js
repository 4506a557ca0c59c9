// @ts-check
// The tree: the session's rows, drawn as they come (markup.js), or the hits
// in the tree's place while a search is under way (search.js draws them). It
// follows the session's selected row and expanded modules; to the keyboard
// it is one Tab stop (a tree widget with a roving tabindex) whose keys are
// the session's (keys.js).
import { $ } from './dom.js';
import { treeHtml } from './markup.js';
import { hitItems } from './search.js';
import { act, onAnswer, state } from './state.js';

/** @type {Map<number, HTMLElement>} row -> its item, in the tree or among the hits */
let items = new Map();
/** the version of the rows drawn */
let drawnVersion = -1;
/** @type {HTMLElement | undefined} */
let selectedItem;

function indexItems() {
  items = new Map();
  for (const item of document.querySelectorAll('#tree-items [data-row], #results [data-row]'))
    items.set(Number(/** @type {HTMLElement} */ (item).dataset.row), /** @type {HTMLElement} */ (item));
  selectedItem = undefined;
}

// The tree index.html carries: the rows of `version`, the first the session makes.
/** @param {number} version */
export function adoptTree(version) {
  drawnVersion = version;
  indexItems();
  rove(items.get(0));
}

// The one item of the tree that Tab reaches.
/** @param {HTMLElement | undefined} item */
function rove(item) {
  if (!item || !$('tree-items').contains(item)) return;
  for (const other of $('tree-items').querySelectorAll('[tabindex="0"]')) if (other !== item) other.setAttribute('tabindex', '-1');
  item.setAttribute('tabindex', '0');
}

// The row's item focused and in view (the tree's, or the hit's).
/** @param {number} row */
export function focusRow(row) {
  const item = items.get(row) ?? $('tree-items').querySelector('[data-row]');
  if (!item) return;
  item.focus();
  item.scrollIntoView({ block: 'nearest' });
}

/** @returns {boolean} whether the focus is on a row */
export const focusInRows = () => document.activeElement instanceof HTMLElement &&
  document.activeElement.dataset.row !== undefined && $('tree').contains(document.activeElement);

/** @param {import('./core.js').Answer} answer */
function draw(answer) {
  const tree = answer.tree;
  if (answer.rows && tree.version !== drawnVersion) {
    drawnVersion = tree.version;
    if (tree.searching) {
      $('results').replaceChildren(...hitItems(answer.rows));
    } else {
      $('tree-items').innerHTML = treeHtml(answer.rows, tree.expanded);
      $('results').replaceChildren();
    }
    indexItems();
  }
  $('results').hidden = !tree.searching;
  $('tree-items').hidden = tree.searching;
  if (!tree.searching) {
    for (const node of $('tree-items').querySelectorAll('details')) {
      const open = tree.expanded.includes(Number(node.querySelector('summary')?.dataset.row));
      if (node.open !== open) node.open = open;
    }
  }
  // The open entry is the current page; the selected row, the tree's selection.
  for (const item of $('tree').querySelectorAll('[aria-current]')) item.removeAttribute('aria-current');
  const open = answer.reference || 'about';
  for (const link of $('tree').querySelectorAll(`a[href="#${CSS.escape(open)}"]`)) link.setAttribute('aria-current', 'page');
  const selected = items.get(tree.selected);
  if (selected !== selectedItem) {
    selectedItem?.removeAttribute('aria-selected');
    selected?.setAttribute('aria-selected', 'true');
    selectedItem = selected;
    // Tab comes back to the selected row, unless the focus is on another row.
    if (!focusInRows()) rove(selected);
    selected?.scrollIntoView({ block: 'nearest' });
  }
}

export function initTree() {
  // A module opened or closed by a click; the session keeps it (toggle does
  // not bubble: caught on the way down). The page's own changes are no news.
  $('tree-items').addEventListener('toggle', (/** @type {Event} */ event) => {
    const node = event.target;
    if (!(node instanceof HTMLDetailsElement) || !state.core || !state.answer) return;
    const summary = node.querySelector('summary');
    const row = Number(summary?.dataset.row);
    summary?.setAttribute('aria-expanded', String(node.open));
    if (state.answer.tree.expanded.includes(row) !== node.open) act('expand', `${row}=${node.open ? 1 : 0}`);
  }, true);
  // A click on a module's name selects it; an entry's link opens it through the address.
  $('tree-items').addEventListener('click', (/** @type {MouseEvent} */ event) => {
    const summary = event.target instanceof Element ? event.target.closest('summary') : null;
    if (summary instanceof HTMLElement && state.core) act('row', summary.dataset.row ?? '');
  });
  $('tree').addEventListener('focusin', (/** @type {FocusEvent} */ event) => {
    if (event.target instanceof HTMLElement && event.target.getAttribute('role') === 'treeitem') rove(event.target);
  });
}

onAnswer(draw);
