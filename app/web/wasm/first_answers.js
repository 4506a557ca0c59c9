// Asks the core, under node at build time, for what the page shows at a first
// visit: About's label and the version of the session's rows for the page's
// script (OUT.json), and the title, the tree of those rows and the About
// panel as markup, written by the page's own markup.js, for assemble.cmake
// (OUT.cmake). index.html
// carries both, so that the tree and About show once the page is parsed,
// while the core still compiles.
//
//     node first_answers.js CORE_DIR PAGE_DIR OUT
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [dir, page, out] = process.argv.slice(2);
// markup.js as the page has it; its "export"s are what stop node reading it as a script.
const { treeHtml, aboutHtml } = vm.runInNewContext(
  fs.readFileSync(path.join(page, 'markup.js'), 'utf8').replace(/^export /gm, '') + '\n({ treeHtml, aboutHtml })');
const create = require(path.resolve(dir, 'tavrelo-core.js'));
create({ wasmBinary: fs.readFileSync(path.resolve(dir, 'tavrelo-core.wasm')) }).then((core) => {
  const call = (name, ...args) => core.ccall(name, 'string', args.map(() => 'string'), args);
  const title = JSON.parse(call('tavrelo_tree')).title;
  // A first visit: nothing kept.
  const answer = JSON.parse(core.ccall('tavrelo_restore', 'string', ['string', 'number', 'string'], ['', 0, '']));
  // "<" escaped: the text goes inside a script element.
  fs.writeFileSync(`${out}.json`, JSON.stringify({ about: answer.rows[0].label, version: answer.tree.version })
    .replace(/</g, '\\u003c'));
  // CMake's bracket arguments take any text that does not close them.
  const bracket = (text) => {
    if (text.includes(']==]')) throw new Error(`cannot put into CMake: ${text}`);
    return `[==[${text}]==]`;
  };
  fs.writeFileSync(`${out}.cmake`, `set(first_title ${bracket(title.replace(/[&<>]/g, (c) => `&${{ '&': 'amp', '<': 'lt', '>': 'gt' }[c]};`))})\n` +
    `set(first_tree ${bracket(treeHtml(answer.rows, answer.tree.expanded))})\n` +
    `set(first_about ${bracket(aboutHtml(answer.rows[0].label))})\n`);
});
