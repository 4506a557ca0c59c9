// The WebAssembly interface, run under node without the page: the tree and
// every entry's panel, put together in the export's shape, must give the
// command-line tool's `export` byte for byte. Also, in each edition, every
// panel's "items" (its display order) must name each of its groups, notes,
// parameter line and return line exactly once, or the page would drop some.
//
//     node export_check.js CORE_DIR TAVRELO_CLI   (the folder of tavrelo-core.js and .wasm)
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [dir, cli] = process.argv.slice(2);
const create = require(path.resolve(dir, 'tavrelo-core.js'));
const exportKeys = ['module', 'position', 'label', 'function', 'template', 'description', 'prototype', 'returns',
                    'no_params', 'params_line', 'groups', 'notes', 'reserved', 'snippet'];

create({ wasmBinary: fs.readFileSync(path.resolve(dir, 'tavrelo-core.wasm')) }).then((core) => {
  const call = (name, ...args) => core.ccall(name, 'string', args.map(() => 'string'), args);
  const tree = JSON.parse(call('tavrelo_tree'));
  const modules = tree.modules.map((module) => ({
    label: module.label,
    module: module.module,
    entries: module.entries.map((entry) => {
      const panel = JSON.parse(call('tavrelo_panel', `${module.module}:${entry.position}`, ''));
      return Object.fromEntries(exportKeys.map((key) => [key, panel[key]]));
    }),
  }));
  const ours = JSON.stringify({ title: tree.title, library: tree.library, about: tree.about, modules }, null, 1) + '\n';
  const theirs = execFileSync(cli, ['export'], { encoding: 'utf8', maxBuffer: 64 << 20 });
  const unordered = [];
  for (const edition of ['classic', '2.3']) {
    const editionTree = JSON.parse(call('tavrelo_tree', `edition=${edition}`));
    for (const module of editionTree.modules) {
      for (const entry of module.entries) {
        const reference = `${module.module}:${entry.position}`;
        const panel = JSON.parse(call('tavrelo_panel', reference, '', `edition=${edition}`));
        const count = (kind) => panel.items.filter((item) => item.kind === kind).length;
        const groups = panel.items.filter((item) => item.kind === 'group').map((item) => item.group);
        if (groups.length !== panel.groups.length || groups.some((g, i) => g !== i) ||
            count('note') !== panel.notes.length || count('returns') !== (panel.returns ? 1 : 0) ||
            count('params') !== (panel.params_text ? 1 : 0)) unordered.push(`${edition} ${reference}`);
      }
    }
  }
  if (unordered.length) {
    console.error(`export check FAILED: panels whose display order misses or repeats a piece: ${unordered.slice(0, 10)}`);
    process.exit(1);
  }
  if (ours === theirs) {
    console.log(`export check: ${modules.reduce((n, m) => n + m.entries.length, 0)} entries, ` +
                `${Buffer.byteLength(ours)} bytes, identical to tavrelo-cli export`);
    return;
  }
  let at = 0;
  while (ours[at] === theirs[at]) ++at;
  console.error(`export check FAILED: first difference at character ${at}`);
  console.error(`  interface: ${JSON.stringify(ours.slice(Math.max(0, at - 80), at + 80))}`);
  console.error(`  cli:       ${JSON.stringify(theirs.slice(Math.max(0, at - 80), at + 80))}`);
  process.exit(1);
});
