// @ts-check
// What the page shows before its core is ready, as markup: the tree (About,
// then each module, a disclosure, with its entries as links to their
// addresses, each a tree item) and the About panel. The page draws both with
// these functions, and the build writes the default tree and About into
// index.html with them (first_answers.js), so both show as soon as the page
// is parsed. No imports: node runs this file as it stands.

/** @param {string} text @returns {string} the text as HTML writes it, in text and in attributes */
const escaped = (text) => text.replace(/[&<>"]/g, (c) => `&${{ '&': 'amp', '<': 'lt', '>': 'gt', '"': 'quot' }[c]};`);

/** @param {import('./core.js').Tree} tree @returns {string} */
export function treeHtml(tree) {
  const item = (/** @type {number} */ level) => `role="treeitem" aria-level="${level}" tabindex="-1"`;
  let html = `<a ${item(1)} href="#about">${escaped(tree.about.label)}</a>`;
  for (const module of tree.modules) {
    html += `<details data-module="${escaped(module.module)}" role="none">` +
      `<summary ${item(1)} aria-expanded="false">${escaped(module.label)}</summary>`;
    for (const entry of module.entries)
      html += `<a ${item(2)} href="#${escaped(entry.reference)}" title="${escaped(entry.tip)}"` +
        `${entry.absent ? ' class="absent"' : ''}>${escaped(entry.label)}</a>`;
    html += '</details>';
  }
  return html;
}

/** @param {string} label About's label, from the tree @returns {string} the About panel's content */
export function aboutHtml(label) {
  return `<h2>${escaped(label)}</h2><img src="about.png" alt="${escaped(label)}">`;
}
