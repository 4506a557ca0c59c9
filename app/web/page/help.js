// @ts-check
// The help page (F1): the core's one text (keys, settings, how search reads
// a query), shown in a dialog. Its paragraphs open with their heading; a key
// line is the key, a tab, what it does, and such lines make a table.
import { element } from './dom.js';
import { core } from './state.js';

/** @type {HTMLDialogElement | null} */
let dialog = null;
/** @type {Element | null} where the focus was before the help page, to go back to */
let helpFrom = null;

/** @param {string[]} rows key lines: key, tab, what it does */
function keyTable(rows) {
  const table = element('table');
  for (const row of rows) {
    const [key, what] = row.split('\t');
    const line = element('tr');
    line.append(element('th', '', key), element('td', '', what));
    table.append(line);
  }
  return table;
}

function makeDialog() {
  const help = core().help();
  const made = /** @type {HTMLDialogElement} */ (element('dialog', 'help'));
  made.id = 'help';
  made.setAttribute('aria-labelledby', 'help-title');
  const title = element('h2', '', help.title);
  title.id = 'help-title';
  made.append(title);
  for (const paragraph of help.text.split('\n\n')) {
    const [heading, ...lines] = paragraph.split('\n').filter(Boolean);
    made.append(element('h3', '', heading));
    /** @type {string[]} */
    let rows = [];
    for (const line of [...lines, '']) {
      if (line.includes('\t')) { rows.push(line); continue; }
      if (rows.length) made.append(keyTable(rows));
      rows = [];
      if (line) made.append(element('p', '', line));
    }
  }
  const close = element('button', '', '关闭');
  close.type = 'button';
  close.addEventListener('click', () => made.close());
  const actions = element('div', 'actions');
  actions.append(close);
  made.append(actions);
  made.addEventListener('close', () => { if (helpFrom instanceof HTMLElement) helpFrom.focus(); });
  document.body.append(made);
  return made;
}

export function showHelp() {
  dialog ??= makeDialog();
  if (dialog.open) return;
  helpFrom = document.activeElement;
  dialog.showModal();
  // The focus on its one button (Escape or Return closes), the page read from its top.
  dialog.querySelector('button')?.focus({ preventScroll: true });
  dialog.scrollTop = 0;
}
