// @ts-check
// What the page shows before its core is ready, as markup: the tree of the
// session's rows (About, then each module, a disclosure, with its entries as
// links to their addresses, each a tree item) and the About panel. The page
// draws both with these functions, and the build writes the first tree and
// About into index.html with them (first_answers.js), so both show as soon
// as the page is parsed. No imports: node runs this file as it stands.

/** @param {string} text @returns {string} the text as HTML writes it, in text and in attributes */
const escaped = (text) => text.replace(/[&<>"]/g, (c) => `&${{ '&': 'amp', '<': 'lt', '>': 'gt', '"': 'quot' }[c]};`);

/**
 * @param {import('./core.js').Row[]} rows the catalogue's rows
 * @param {number[]} expanded the rows of the modules expanded
 * @returns {string}
 */
export function treeHtml(rows, expanded) {
  const item = (/** @type {number} */ row, /** @type {number} */ level) =>
    `data-row="${row}" role="treeitem" aria-level="${level}" tabindex="-1"`;
  let html = '';
  let inModule = false;
  rows.forEach((row, i) => {
    if (row.kind === 'entry' && row.parent >= 0) {
      html += `<a ${item(i, 2)} href="#${escaped(row.reference)}" title="${escaped(row.tip ?? '')}"` +
        `${row.greyed ? ' class="absent"' : ''}>${escaped(row.label)}</a>`;
      return;
    }
    if (inModule) html += '</details>';
    inModule = row.kind === 'module';
    if (row.kind === 'module') {
      const open = expanded.includes(i);
      html += `<details data-module="${escaped(row.reference)}" role="none"${open ? ' open' : ''}>` +
        `<summary ${item(i, 1)} aria-expanded="${open}">${escaped(row.label)}</summary>`;
    } else {
      html += `<a ${item(i, 1)} href="#${row.kind === 'about' ? 'about' : escaped(row.reference)}">${escaped(row.label)}</a>`;
    }
  });
  return html + (inModule ? '</details>' : '');
}

/**
 * @param {string} label About's label, from the tree
 * @returns {string} the About panel's content; the browser tells the page when its picture is painted
 */
export function aboutHtml(label) {
  return `<h2>${escaped(label)}</h2><img src="about.png" alt="${escaped(label)}" elementtiming="about">`;
}
