// The core, compiled to WebAssembly: every answer comes from it as JSON.
// tavrelo-core.js (loaded before this module) defines createTavreloCore.

// Page settings ({edition, casts}) as the core reads them.
function pageLines(settings) {
  return settings ? `edition=${settings.edition}\ncasts=${settings.casts ? 1 : 0}` : '';
}

// Instantiates the module that index.html began compiling.
function instantiateWasm(imports, receive) {
  globalThis.tavreloCompiled
    .then((compiled) => WebAssembly.instantiate(compiled, imports))
    .then((instance) => receive(instance));
  return {};  // the exports come later, through receive
}

export async function loadCore() {
  const module = await globalThis.createTavreloCore(globalThis.tavreloCompiled ? { instantiateWasm } : {});
  const call = (name, ...args) => module.ccall(name, 'string', args.map(() => 'string'), args);
  return {
    // {edition: {value, values}, casts: {value}}: the settings and their defaults.
    settings: () => JSON.parse(call('tavrelo_settings')),
    // {title, about: {label}, modules: [{module, label, entries: [{position, label, function}]}]}
    tree: (page) => JSON.parse(call('tavrelo_tree', pageLines(page))),
    // The entry's panel after the control settings ("ID", "ID=N", "ID:=TEXT", ...), or null.
    panel: (reference, settings, page) =>
      JSON.parse(call('tavrelo_panel', reference, settings.join('\n'), pageLines(page))),
    // The entries matching the query, best first: [{module, position, label, function}].
    search: (query, page) => JSON.parse(call('tavrelo_search', query, pageLines(page))),
    // {snippet} with CR LF line ends, or {error}.
    snippet: (reference, settings, page) =>
      JSON.parse(call('tavrelo_snippet', reference, settings.join('\n'), pageLines(page))),
  };
}
