// Asks the core, under node at build time, for what the page shows first with
// the default settings: the settings and the tree. index.html carries the
// answers, so that the tree is filled while the core still compiles.
//
//     node first_answers.js CORE_DIR OUT.json
'use strict';
const fs = require('fs');
const path = require('path');

const [dir, out] = process.argv.slice(2);
const create = require(path.resolve(dir, 'tavrelo-core.js'));
create({ wasmBinary: fs.readFileSync(path.resolve(dir, 'tavrelo-core.wasm')) }).then((core) => {
  const call = (name, ...args) => core.ccall(name, 'string', args.map(() => 'string'), args);
  const settings = JSON.parse(call('tavrelo_settings'));
  // The page's settings as the page gives them to the core (core.js, pageLines).
  const lines = `edition=${settings.edition.value}\ncasts=${settings.casts.value ? 1 : 0}\ndevice=${settings.device.value}`;
  const answers = { settings, tree: JSON.parse(call('tavrelo_tree', lines)) };
  // "<" escaped: the text goes inside a script element.
  fs.writeFileSync(out, JSON.stringify(answers).replace(/</g, '\\u003c'));
});
