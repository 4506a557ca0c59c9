// The core, compiled to WebAssembly: every answer comes from it as JSON.
// tavrelo-core.js (loaded before this module) defines createTavreloCore.

function joinSettings(settings) {
  return settings.join('\n');
}

export async function loadCore() {
  const module = await globalThis.createTavreloCore();
  const call = (name, ...args) => module.ccall(name, 'string', args.map(() => 'string'), args);
  return {
    // {title, about: {label}, modules: [{module, label, entries: [{position, label, function}]}]}
    tree: () => JSON.parse(call('tavrelo_tree')),
    // The entry's panel after the settings ("ID", "ID=N", "ID=TEXT"), or null.
    panel: (reference, settings = []) => JSON.parse(call('tavrelo_panel', reference, joinSettings(settings))),
    // {snippet} with CR LF line ends, or {error}.
    snippet: (reference, settings = []) => JSON.parse(call('tavrelo_snippet', reference, joinSettings(settings))),
  };
}
