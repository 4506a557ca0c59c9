// @ts-check
// The code pane and the clipboard. The session holds the pane's text and its
// history; the text area shows it, and what the user types is handed over
// after a pause (or before the next action), not on every key: a pane of
// megabytes would cost a tenth of a second a key.
import { $ } from './dom.js';
import { keepIfDue, keepSoon } from './kept.js';
import { commitFocusedField } from './panel.js';
import { act, onAnswer, state } from './state.js';
import { say } from './status.js';

// The session's pane holds LF; the clipboard gets the system's own line
// ends, as the desktop programs give them.
const windowsLineEnds = /Win/.test(navigator.platform);
/** @param {string} text */
const toClipboard = (text) => text.replace(/\r?\n/g, windowsLineEnds ? '\r\n' : '\n');
/** how long a pause in the typing is before it reaches the session: the core's one rule */
let typingPause = 300;

let typingTimer = 0;
let typed = false;

function reportTyping() {
  if (!typed) return;
  typed = false;
  clearTimeout(typingTimer);
  act('edit_pane', $('pane').value);
}

/** @param {string} text @returns {Promise<boolean>} whether the clipboard took the text */
async function writeClipboard(text) {
  try {
    if (navigator.clipboard && window.isSecureContext) {
      await navigator.clipboard.writeText(text);
      return true;
    }
  } catch (_) { /* refused: try the older way below */ }
  const scratch = /** @type {HTMLTextAreaElement} */ (document.createElement('textarea'));
  scratch.value = text;
  scratch.setAttribute('readonly', '');
  scratch.style.position = 'fixed';
  scratch.style.opacity = '0';
  const focused = document.activeElement;
  document.body.append(scratch);
  scratch.select();
  let done = false;
  try { done = document.execCommand('copy'); } catch (_) { done = false; }
  scratch.remove();
  if (focused instanceof HTMLElement) focused.focus();
  return done;
}

// The panel's Copy: the session appends the call to the pane and hands it
// over for the clipboard.
export async function copyEntry() {
  const answer = act('copy_entry');
  if (answer.clipboard === undefined) return;
  state.copying += 1;
  const took = await writeClipboard(toClipboard(answer.clipboard));
  state.copying -= 1;
  act('finish_copy_entry', took ? '1' : '0');
  if (!took) say(state.answer?.notice ?? '', true);
}

// Copy-all: the pane empties only once the clipboard has taken its text; an
// empty pane changes nothing.
export async function copyAll() {
  const answer = act('begin_copy_all');
  if (answer.clipboard === undefined) return;
  state.copying += 1;
  const took = await writeClipboard(toClipboard(answer.clipboard));
  state.copying -= 1;
  act('finish_copy_all', took ? '1' : '0');
  if (!took) say(state.answer?.notice ?? '', true);
}

// 读入代码 (Ctrl+Shift+V): the call selected in the pane, else the one on the
// clipboard, opens its panel with its values; the status says what was read.
export async function readCode() {
  const pane = /** @type {HTMLTextAreaElement} */ ($('pane'));
  let text = pane.value.slice(pane.selectionStart, pane.selectionEnd);
  if (!text.trim()) {
    try {
      text = await navigator.clipboard.readText();
    } catch (_) {
      say('剪贴板无法读取：请把代码粘贴到查找框', true);
      return;
    }
  }
  if (act('read_in', text).ok) $('panel').focus();
}

// Ctrl+S: the pane as a file of C.
export function saveCode() {
  reportTyping();
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([toClipboard($('pane').value)], { type: 'text/x-csrc' }));
  link.download = 'tavrelo.c';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

/** @param {number} pause the core's pause in the pane's typing, ms */
export function initPane(pause) {
  typingPause = pause;
  state.flushPane = reportTyping;
  const pane = $('pane');
  pane.addEventListener('input', () => {
    typed = true;
    clearTimeout(typingTimer);
    typingTimer = window.setTimeout(reportTyping, typingPause);
  });
  $('copy-all').addEventListener('click', copyAll);
  $('undo').addEventListener('click', () => act('undo'));
  $('redo').addEventListener('click', () => act('redo'));
  $('clear').addEventListener('click', () => act('clear'));
  $('read-in').addEventListener('click', readCode);
  $('panel').addEventListener('click', (/** @type {MouseEvent} */ event) => {
    if (event.target instanceof HTMLElement && event.target.id === 'copy') copyEntry();
  });
  const leave = () => { commitFocusedField(); reportTyping(); keepIfDue(); };
  window.addEventListener('pagehide', leave);
  document.addEventListener('visibilitychange', () => { if (document.hidden) leave(); });
}

onAnswer((answer, action) => {
  const pane = $('pane');
  if (answer.pane !== undefined) {
    pane.value = answer.pane;
    if (action === 'copy_entry') pane.scrollTop = pane.scrollHeight;
  }
  $('undo').disabled = !answer.can_undo;
  $('redo').disabled = !answer.can_redo;
  // The status says what the last action has to tell, or nothing.
  if (action !== 'restore' || answer.notice) say(answer.notice);
  if (action !== 'restore') keepSoon();
});
