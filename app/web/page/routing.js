// @ts-check
// The address: #CLK:10 opens an entry, #CLK:10?1004=2&1008 also sets its
// controls; the address follows the open panel's values, so a reload or the
// back button brings the panel back as it was. An address that names nothing
// says so.
import { act, onAnswer } from './state.js';
import { say } from './status.js';

// A mangled escape ("%E0") reads as it stands rather than stopping the page.
/** @param {string} text */
function decode(text) {
  try { return decodeURIComponent(text); } catch (_) { return text; }
}

/** @returns {{reference: string, settings: string[]}} */
export function parseHash() {
  const hash = location.hash.slice(1);
  const mark = hash.indexOf('?');
  const reference = decode(mark < 0 ? hash : hash.slice(0, mark));
  const settings = mark < 0 ? [] : hash.slice(mark + 1).split('&').filter(Boolean).map(decode);
  return { reference, settings };
}

/** @param {string} reference @param {string[]} settings */
export function hashOf(reference, settings) {
  /** @param {string} s */
  const encode = (s) => encodeURIComponent(s).replace(/%3A/g, ':').replace(/%3D/g, '=').replace(/%7C/g, '|');
  const query = settings.map(encode).join('&');
  return '#' + encode(reference) + (query ? '?' + query : '');
}

// The address's entry, fresh, with the address's settings.
export function followHash() {
  const { reference, settings } = parseHash();
  // One question to the core: the entry with the address's settings, one a
  // line. Line breaks go (the core drops control characters anyway), so no
  // setting can pass for two.
  const given = settings.map((setting) => setting.replace(/[\r\n]/g, ''));
  const answer = act('open', [reference === 'about' ? '' : reference.replace(/[\r\n]/g, ''), ...given].join('\n'));
  if (!answer.ok) {
    act('open', '');
    say(`链接中的“${reference}”不是任何函数，已显示关于页面`, true);
    return;
  }
  if (answer.refused) say(`链接中的设置“${answer.refused.join('”“')}”无效，已忽略`, true);
}

// The address shows the open entry and its values.
/** @param {import('./core.js').Answer} answer */
export function showAddress(answer) {
  const wanted = answer.reference ? hashOf(answer.reference, answer.values.link) : location.hash ? '#about' : '';
  if (decode(wanted) !== decode(location.hash)) history.replaceState(null, '', wanted || location.pathname);
}

// Only what changes the panel changes the address: the answer to a late
// clipboard, say, must not put back an entry the user has just left. The
// kept state restored at the start leaves the address the page was opened at.
const panelActions = new Set(['open', 'resume', 'apply', 'type', 'set_text', 'toggle', 'step', 'reset', 'settings', 'read_in',
  'paste', 'press', 'row']);
onAnswer((answer, action) => { if (panelActions.has(action)) showAddress(answer); });
