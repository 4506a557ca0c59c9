// @ts-check
// The search: while the field holds text, the core's hits stand in the
// tree's place, best first.
import { $, element } from './dom.js';
import { act, core, state } from './state.js';
import { say } from './status.js';
import { markInTree } from './tree.js';

const narrow = matchMedia('(max-width: 43.75rem)');  // as style.css draws the tree as a drawer

/** @param {string} query */
export function showResults(query) {
  const results = $('results');
  const blank = query.trim() === '';
  results.hidden = blank;
  $('tree-items').hidden = !blank;
  if (blank) {
    results.replaceChildren();
    return;
  }
  const found = core().search(query, state.page);
  results.replaceChildren(...found.hits.map((hit) => {
    const reference = hit.reference;
    const link = element('a');
    link.href = '#' + reference;
    link.append(...marked(hit.label_runs));
    if (reference === state.reference) link.setAttribute('aria-current', 'page');
    const name = element('span', 'function');
    name.append(...marked(hit.function_runs));
    link.append(name);
    if (hit.why) link.append(element('span', 'why', hit.why));
    const item = element('li');
    item.append(link);
    return item;
  }));
  if (!found.hits.length) results.append(element('li', 'none', found.none));
  if (found.notice) say(found.notice, true);
}

// Runs alternately not matched and matched: the matched ones marked.
/** @param {string[]} runs @returns {(string | HTMLElement)[]} */
function marked(runs) {
  return runs.map((run, i) => (i % 2 ? element('mark', '', run) : run));
}

export const refreshResults = () => showResults($('search').value);

/** @returns {HTMLAnchorElement | null} */
const firstHit = () => $('results').querySelector('a');

export function openHit() {
  const hit = document.activeElement instanceof HTMLAnchorElement && $('results').contains(document.activeElement)
    ? document.activeElement : firstHit();
  if (hit) hit.click();
}

export function intoHits() {
  const hit = firstHit();
  if (hit) hit.focus();
}

export function focusSearch() {
  $('search').focus();
  $('search').select();
}

export function clearSearch() {
  $('search').value = '';
  showResults('');
  markInTree(state.reference || 'about');
}

/** @param {string} character */
export function typeIntoSearch(character) {
  const field = $('search');
  field.focus();
  field.value += character;
  field.setSelectionRange(field.value.length, field.value.length);
  field.dispatchEvent(new Event('input'));
}

// Up and Down between the hits are the list's own; Up from the first goes
// back to the field (the key table's rule).
/** @param {KeyboardEvent} event */
function resultKeys(event) {
  const item = /** @type {HTMLElement} */ (event.target).closest('li');
  if (!item) return;
  const next = event.key === 'ArrowDown' ? item.nextElementSibling : event.key === 'ArrowUp' ? item.previousElementSibling : null;
  const link = next && next.querySelector('a');
  if (link) { event.preventDefault(); link.focus(); }
}

/** @param {(open: boolean) => void} setDrawer */
export function initSearch(setDrawer) {
  $('search').addEventListener('input', () => {
    showResults($('search').value);
    if ($('search').value.trim() && narrow.matches) setDrawer(true);
  });
  $('results').addEventListener('keydown', resultKeys);
  // What was typed before the core was ready is searched now.
  if ($('search').value) refreshResults();
  // A call pasted into the search opens its panel with its values; a paste
  // that holds no call is a search as any other.
  $('search').addEventListener('paste', (/** @type {ClipboardEvent} */ event) => {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    if (!text.includes('(') || !act('read_in', text).ok) return;
    event.preventDefault();
    $('panel').focus();
  });
}
