// The WebAssembly interface, run under node without the page: the tree and
// every entry's panel, put together in the export's shape, must give the
// command-line tool's `export` field for field (but the Windows-only template number and clipboard block). Also, in each edition, every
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
// The export's fields but the Windows program's template number and
// clipboard block, which the page's answers leave out.
const exportKeys = ['module', 'position', 'label', 'function', 'description', 'prototype', 'returns',
                    'no_params', 'params_line', 'groups', 'notes', 'snippet'];

create({ wasmBinary: fs.readFileSync(path.resolve(dir, 'tavrelo-core.wasm')) }).then((core) => {
  const call = (name, ...args) => core.ccall(name, 'string', args.map(() => 'string'), args);
  const tree = JSON.parse(call('tavrelo_tree'));
  const modules = tree.modules.map((module) => ({
    label: module.label,
    module: module.module,
    entries: module.entries.map((entry) => {
      const panel = JSON.parse(call('tavrelo_panel', entry.reference, ''));
      return Object.fromEntries(exportKeys.map((key) => [key, panel[key]]));
    }),
  }));
  const exported = JSON.parse(execFileSync(cli, ['export'], { encoding: 'utf8', maxBuffer: 64 << 20 }));
  for (const module of exported.modules)
    module.entries = module.entries.map((entry) => Object.fromEntries(exportKeys.map((key) => [key, entry[key]])));
  const theirs = JSON.stringify({ ...exported, modules: exported.modules }, null, 1) + '\n';
  const ours = JSON.stringify({ title: tree.title, library: exported.library, about: exported.about, modules }, null, 1) + '\n';
  const unordered = [];
  for (const { name: edition } of JSON.parse(call('tavrelo_settings')).edition.values) {
    const editionTree = JSON.parse(call('tavrelo_tree', `edition=${edition}`));
    for (const module of editionTree.modules) {
      for (const entry of module.entries) {
        const reference = entry.reference;
        const panel = JSON.parse(call('tavrelo_panel', reference, '', `edition=${edition}`));
        const count = (kind) => panel.items.filter((item) => item.kind === kind).length;
        const groups = panel.items.filter((item) => item.kind === 'group').map((item) => item.group);
        if (groups.length !== panel.groups.length || groups.some((g, i) => g !== i) ||
            count('note') !== panel.notes.length || count('returns') !== (panel.returns ? 1 : 0) ||
            count('params') !== (panel.params_line ? 1 : 0)) unordered.push(`${edition} ${reference}`);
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
