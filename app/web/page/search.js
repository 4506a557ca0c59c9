// @ts-check
// The search field: what it holds is the session's query; while it is a
// search, the session's hits stand in the tree's place under their modules,
// best first (tree.js puts them there).
import { $, element } from './dom.js';
import { act, onAnswer, state } from './state.js';

const narrow = matchMedia('(max-width: 43.75rem)');  // as style.css draws the tree as a drawer

// The hits' rows as the list's items: modules as headings, hits as links
// with the matched letters marked, the line that says nothing was found.
/** @param {import('./core.js').Row[]} rows @returns {HTMLElement[]} */
export function hitItems(rows) {
  return rows.map((row, i) => {
    if (row.kind !== 'entry') return element('li', row.kind === 'module' ? 'module' : 'none', row.label);
    const link = element('a');
    link.href = '#' + row.reference;
    link.dataset.row = String(i);
    link.append(...marked(row.label_runs ?? [row.label]));
    const name = element('span', 'function');
    name.append(...marked(row.function_runs ?? [row.function ?? '']));
    link.append(name);
    if (row.why) link.append(element('span', 'why', row.why));
    const item = element('li');
    item.append(link);
    return item;
  });
}

// Runs alternately not matched and matched: the matched ones marked.
/** @param {string[]} runs @returns {(string | HTMLElement)[]} */
function marked(runs) {
  return runs.map((run, i) => (i % 2 ? element('mark', '', run) : run));
}

// The field selected, or showing the session's query with the caret at its end.
/** @param {boolean} [atEnd] */
export function focusSearch(atEnd = false) {
  const field = /** @type {HTMLInputElement} */ ($('search'));
  field.focus();
  if (!atEnd) {
    field.select();
    return;
  }
  field.setSelectionRange(field.value.length, field.value.length);
}

/** @param {(open: boolean) => void} setDrawer */
export function initSearch(setDrawer) {
  const field = $('search');
  const query = () => {
    act('query', field.value);
    if (state.answer?.tree.searching && narrow.matches) setDrawer(true);
  };
  field.addEventListener('input', query);
  // What was typed before the core was ready is searched now.
  if (field.value) query();
}

// The field shows the session's query: Escape, a call read in, a letter
// typed in the tree change it too.
onAnswer((answer) => { if ($('search').value !== answer.tree.query) $('search').value = answer.tree.query; });
