// @ts-check
// The core, compiled to WebAssembly: every answer comes from it as JSON.
// tavrelo-core.js (loaded before this module) defines createTavreloCore.

/** @typedef {{edition: string, casts: boolean, device: string}} PageSettings */
/**
 * One row of the tree, or of the hits in its place: About, a module, an
 * entry (a hit, when searching: its runs cut its label and function name
 * alternately into text not matched and matched; "why" names the vocabulary
 * words that carried it) or the line that says nothing was found.
 * @typedef {{kind: 'about' | 'module' | 'entry' | 'none', parent: number, reference: string, label: string,
 *   function?: string, tip?: string, greyed?: boolean, label_runs?: string[], function_runs?: string[],
 *   why?: string}} Row
 */
/**
 * The tree's state: the rows' version (new rows, new version), the selected
 * row (-1: none), the expanded modules' rows, the search.
 * @typedef {{version: number, selected: number, searching: boolean, query: string, expanded: number[]}} TreeState
 */
/** @typedef {{name: string, caption: string, family?: string}} SettingRow */
/**
 * The settings the core offers, with their defaults: the editions and the
 * devices as the core's tables list them; and the pause in typing the pane
 * before it is reported.
 * @typedef {{edition: {value: string, values: SettingRow[]}, casts: {value: boolean},
 *   device: {value: string, values: SettingRow[]}, pane_typing_pause_ms: number}} SettingsInfo
 */
/**
 * @typedef {{kind: 'radio', ids: number[], labels: string[]}
 *   | {kind: 'choice', id: number, combinable: boolean, type: string | null, items: [string, string][]}
 *   | {kind: 'text', id: number, initial: string}
 *   | {kind: 'label', text: string}} PanelControl
 */
/**
 * @typedef {{module: string, position: number, label: string, function: string, description: string,
 *   prototype: string, groups: {caption: string, controls: PanelControl[]}[], writes_snippet: boolean,
 *   items: {kind: string, text?: string, group?: number}[], limits: {text: number, typed: number}}} Panel
 */
/** @typedef {{picks: number[], typed: string}} BoxValue */
/**
 * @typedef {{link: string[], state: Object<string, boolean | string | BoxValue>,
 *   shown: Object<string, string>, tips: Object<string, string>}} Values
 */
/**
 * What the session answers after each action; "rows" when they were made
 * anew, "then" (what a key leaves to the widget) after a key or a paste.
 * @typedef {{ok: boolean, notice: string, reference: string, settings: PageSettings, can_undo: boolean,
 *   can_redo: boolean, snippet: string, values: Values, tree: TreeState, rows?: Row[], then?: string,
 *   then_row?: number, clipboard?: string, refused?: string[], pane?: string, panel?: Panel | null,
 *   written_for?: string}} Answer
 */
/** @typedef {{state: string, pane: string | null}} Kept */

// Instantiates the module that index.html began compiling.
/**
 * @param {WebAssembly.Imports} imports
 * @param {(instance: WebAssembly.Instance) => void} receive
 */
function instantiateWasm(imports, receive) {
  /** @type {any} */ (globalThis).tavreloCompiled
    .then((/** @type {WebAssembly.Module} */ compiled) => WebAssembly.instantiate(compiled, imports))
    .then((/** @type {WebAssembly.Instance} */ instance) => receive(instance));
  return {};  // the exports come later, through receive
}

export async function loadCore() {
  const page = /** @type {any} */ (globalThis);
  const module = await page.createTavreloCore(page.tavreloCompiled ? { instantiateWasm } : {});
  // Each text goes over in memory of its own, not on the stack: a pane can
  // hold megabytes. null stays a null pointer.
  /** @param {string} name @param {(string | null)[]} texts @returns {string} */
  const call = (name, ...texts) => {
    const pointers = texts.map((text) => {
      if (text === null) return 0;
      const size = module.lengthBytesUTF8(text) + 1;
      const pointer = module._malloc(size);
      module.stringToUTF8(text, pointer, size);
      return pointer;
    });
    try {
      return module.UTF8ToString(module.ccall(name, 'number', texts.map(() => 'number'), pointers));
    } finally {
      for (const pointer of pointers) if (pointer) module._free(pointer);
    }
  };
  return {
    /** @returns {SettingsInfo} the settings and their defaults */
    settings: () => JSON.parse(call('tavrelo_settings')),
    /** @param {string} action @param {string} [argument] @returns {Answer} */
    act: (action, argument = '') => JSON.parse(call('tavrelo_act', action, argument)),
    /**
     * @param {string} state @param {string | null} pane null: none kept, or unreadable (`unreadable` says why)
     * @param {string} unreadable @returns {Answer}
     */
    restore: (state, pane, unreadable) => JSON.parse(call('tavrelo_restore', state, pane, unreadable)),
    /** @returns {Kept} */
    kept: () => JSON.parse(call('tavrelo_kept')),
    /** @returns {{title: string, text: string}} the help page */
    help: () => JSON.parse(call('tavrelo_help')),
  };
}

/** @typedef {Awaited<ReturnType<typeof loadCore>>} Core */
