// @ts-check
// What the page keeps between visits, in localStorage: the session's kept
// state as one text, and the pane on its own (so that a change of settings
// does not write megabytes). Written after a pause, and at once when the page
// goes away. Storage that is off or full costs the keeping, never the page.
import { core } from './state.js';
import { say } from './status.js';

const stateKey = 'tavrelo.state';
const paneKey = 'tavrelo.pane';
const oldSettingsKey = 'tavrelo.settings';  // the settings as earlier pages kept them
const keepingPause = 1000;

/** @type {{state: string | null, pane: string | null}} what storage holds, to write only changes */
const written = { state: null, pane: null };
let keepTimer = 0;

/** @param {string} key @returns {string | null} */
function read(key) {
  try { return localStorage.getItem(key); } catch (_) { return null; }
}

// Settings an earlier page kept ({edition, casts}); anything that is not
// such an object (null, a number, a list, a broken text) means none.
/** @returns {string} */
function oldSettings() {
  let saved = null;
  try { saved = JSON.parse(read(oldSettingsKey) || 'null'); } catch (_) { saved = null; }
  if (typeof saved !== 'object' || saved === null || Array.isArray(saved)) return '';
  const lines = [];
  if (typeof saved.edition === 'string') lines.push(`edition=${saved.edition.replace(/[\r\n\\]/g, '')}`);
  if (typeof saved.casts === 'boolean') lines.push(`casts=${saved.casts ? 1 : 0}`);
  return lines.join('\n');
}

/**
 * The kept state and pane, as restore() takes them; a pane storage cannot
 * give is null, and is then never written over.
 * @returns {{state: string, pane: string | null}}
 */
export function loadKept() {
  const state = read(stateKey);
  written.state = state;
  written.pane = read(paneKey);
  return { state: state ?? oldSettings(), pane: written.pane };
}

export function keepNow() {
  clearTimeout(keepTimer);
  keepTimer = 0;
  const kept = core().kept();
  try {
    if (kept.state !== written.state) localStorage.setItem(stateKey, kept.state);
    written.state = kept.state;
    if (kept.pane !== null && kept.pane !== written.pane) localStorage.setItem(paneKey, kept.pane);
    if (kept.pane !== null) written.pane = kept.pane;
  } catch (_) {
    say('代码区无法保存', true);
  }
}

export function keepSoon() {
  clearTimeout(keepTimer);
  keepTimer = window.setTimeout(keepNow, keepingPause);
}

export function keepIfDue() {
  if (keepTimer) keepNow();
}
