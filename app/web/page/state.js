// @ts-check
// The page's one state: the session in the core holds what the user did
// (the open entry, its values, the pane and its history, the settings); the
// page keeps only what it needs to draw, taken from the session's answers.
// Every change goes through act(), and every answer goes to the drawers
// registered with onAnswer(), in their order.

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./core.js').Answer} Answer */
/** @typedef {import('./core.js').PageSettings} PageSettings */

export const state = {
  /** @type {Core | null} */
  core: null,
  /** @type {PageSettings} the settings the session holds */
  page: { edition: '', casts: false, device: '' },
  /** the open entry, "CLK:10", or '' for About */
  reference: '',
  /** @type {Answer | null} the session's last answer */
  answer: null,
  /** @type {(() => void) | null} hands the pane's unreported typing to the session first */
  flushPane: null,
  /** clipboard writes under way */
  copying: 0,
  /** what the session left to the widget after the last key or paste ("then" in interface.h) */
  then: '',
};

/** @type {((answer: Answer, action: string) => void)[]} */
const drawers = [];

/** @param {(answer: Answer, action: string) => void} draw */
export function onAnswer(draw) { drawers.push(draw); }

/** @returns {Core} */
export function core() {
  if (!state.core) throw new Error('the core is not loaded');
  return state.core;
}

/** @param {Answer} answer @param {string} action */
export function take(answer, action) {
  state.answer = answer;
  state.reference = answer.reference;
  state.page = answer.settings;
  for (const draw of drawers) draw(answer, action);
  return answer;
}

/**
 * One action on the session (interface.h lists them); the answer is drawn.
 * @param {string} action @param {string} [argument]
 */
export function act(action, argument = '') {
  if (action !== 'edit_pane' && state.flushPane) state.flushPane();
  return take(core().act(action, argument), action);
}

/**
 * A key where the focus is (core names: app/web/key_names.h), with the box it
 * is on, the wheel's turn or the character typed; the session makes every
 * change, and the answer's "then" says what is left to the widget.
 * @param {string} key @param {string} focus
 * @param {{box?: string, turn?: number, typed?: string}} [detail]
 */
export function press(key, focus, detail = {}) {
  const lines = [`key=${key}`, `focus=${focus}`];
  if (detail.box) lines.push(`box=${detail.box}`);
  if (detail.turn) lines.push(`turn=${detail.turn}`);
  if (detail.typed !== undefined) lines.push(`typed=${detail.typed}`);
  return outcome('press', lines.join('\n'));
}

/** @param {string} text pasted into the search field: a call in it is read in, never searched for */
export const paste = (text) => outcome('paste', text);

// A key or a paste the widget keeps changed nothing: nothing to draw.
/** @param {string} action @param {string} argument */
function outcome(action, argument) {
  if (state.flushPane) state.flushPane();
  const answer = core().act(action, argument);
  state.then = answer.then ?? '';
  return answer.then === 'widget' ? answer : take(answer, action);
}
