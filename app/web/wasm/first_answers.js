// Asks the core, under node at build time, for what the page shows first with
// the default settings: the settings and About's label for the page's script
// (OUT.json), and the title, the tree and the About panel as markup, written
// by the page's own markup.js, for assemble.cmake (OUT.cmake). index.html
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
  const settings = JSON.parse(call('tavrelo_settings'));
  // The page's settings as the page gives them to the core (core.js, pageLines).
  const lines = `edition=${settings.edition.value}\ncasts=${settings.casts.value ? 1 : 0}\ndevice=${settings.device.value}`;
  const tree = JSON.parse(call('tavrelo_tree', lines));
  // "<" escaped: the text goes inside a script element.
  fs.writeFileSync(`${out}.json`, JSON.stringify({ settings, about: tree.about.label }).replace(/</g, '\\u003c'));
  // CMake's bracket arguments take any text that does not close them.
  const bracket = (text) => {
    if (text.includes(']==]')) throw new Error(`cannot put into CMake: ${text}`);
    return `[==[${text}]==]`;
  };
  const title = tree.title.replace(/[&<>]/g, (c) => `&${{ '&': 'amp', '<': 'lt', '>': 'gt' }[c]};`);
  fs.writeFileSync(`${out}.cmake`, `set(first_title ${bracket(title)})\n` +
    `set(first_tree ${bracket(treeHtml(tree))})\nset(first_about ${bracket(aboutHtml(tree.about.label))})\n`);
});
