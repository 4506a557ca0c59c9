// @ts-check
// The core, compiled to WebAssembly: every answer comes from it as JSON.
// tavrelo-core.js (loaded before this module) defines createTavreloCore.

/** @typedef {{edition: string, casts: boolean, device: string}} PageSettings */
/** @typedef {{reference: string, position: number, label: string, function: string, tip: string, absent?: boolean}} TreeEntry */
/** @typedef {{title: string, about: {label: string}, modules: {module: string, label: string, entries: TreeEntry[]}[]}} Tree */
/**
 * A hit; the runs cut its label and function name alternately into text not
 * matched and matched; "why" names the vocabulary words that carried it.
 * @typedef {{reference: string, module: string, position: number, label: string, function: string, label_runs: string[],
 *   function_runs: string[], why: string}} Hit
 */
/** @typedef {{name: string, caption: string, family?: string}} SettingRow */
/**
 * The settings the core offers, with their defaults: the editions and the
 * devices as the core's tables list them.
 * @typedef {{edition: {value: string, values: SettingRow[]}, casts: {value: boolean},
 *   device: {value: string, values: SettingRow[]}}} SettingsInfo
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
 * What the session answers after each action.
 * @typedef {{ok: boolean, notice: string, reference: string, settings: PageSettings, can_undo: boolean,
 *   can_redo: boolean, snippet: string, values: Values, clipboard?: string, refused?: string[],
 *   pane?: string, panel?: Panel | null, written_for?: string}} Answer
 */
/** @typedef {{state: string, pane: string | null}} Kept */

// Page settings as the core reads them.
/** @param {PageSettings | null} settings */
function pageLines(settings) {
  return settings ? `edition=${settings.edition}\ncasts=${settings.casts ? 1 : 0}\ndevice=${settings.device}` : '';
}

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
    /** @param {PageSettings} page @returns {Tree} */
    tree: (page) => JSON.parse(call('tavrelo_tree', pageLines(page))),
    /**
     * The entries matching, best first, what to say when none does, and that a long query was cut.
     * @param {string} query @param {PageSettings} page @returns {{hits: Hit[], none: string, notice: string}}
     */
    search: (query, page) => JSON.parse(call('tavrelo_search', query, pageLines(page))),
    /** @param {string} action @param {string} [argument] @returns {Answer} */
    act: (action, argument = '') => JSON.parse(call('tavrelo_act', action, argument)),
    /** @param {string} state @param {string | null} pane @returns {Answer} */
    restore: (state, pane) => JSON.parse(call('tavrelo_restore', state, pane)),
    /** @returns {Kept} */
    kept: () => JSON.parse(call('tavrelo_kept')),
    /** @returns {{title: string, text: string}} the help page */
    help: () => JSON.parse(call('tavrelo_help')),
    /** @param {string} key @param {string} focus @returns {string} the action's name */
    key: (key, focus) => call('tavrelo_key', key, focus),
    pageLines,
  };
}

/** @typedef {Awaited<ReturnType<typeof loadCore>>} Core */
