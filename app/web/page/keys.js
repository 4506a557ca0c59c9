// @ts-check
// The keys: each key press is named, with where the focus is, in the core's
// terms (app/web/key_names.h), and handed to the session (Session::press),
// which makes every change; its answer says what is left to do here. What
// the page adds is the web's own: Escape first
// closes an open pick list, then the drawer, and Return closes an open pick
// list with its picks; a second Ctrl+F or F3 in the search field, Alt+Left
// and Alt+Right are the browser's (its find, its history).
import { $ } from './dom.js';
import { showHelp } from './help.js';
import { copyAll, readCode, saveCode } from './pane.js';
import { commitFocusedField } from './panel.js';
import { focusSearch } from './search.js';
import { paste, press } from './state.js';
import { focusInRows, focusRow } from './tree.js';

/** @type {Object<string, string>} keys named alike with or without Shift */
const named = { Enter: 'enter', Escape: 'escape', F3: 'f3', F6: 'f6' };
/** @type {Object<string, string>} keys named only without Shift */
const unshifted = { ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right', Home: 'home',
  End: 'end', PageUp: 'page_up', PageDown: 'page_down', F1: 'f1' };

/** @param {KeyboardEvent} event @returns {string} the key's name in the core's table */
function keyName(event) {
  if (event.altKey) return 'other';
  if (event.ctrlKey || event.metaKey) {
    const letter = event.key.toLowerCase();
    if (letter === 'f' && !event.shiftKey) return 'ctrl_f';
    if (letter === 's' && !event.shiftKey) return 'ctrl_s';
    if (letter === 'z') return event.shiftKey ? 'ctrl_y' : 'ctrl_z';
    if (letter === 'y' && !event.shiftKey) return 'ctrl_y';
    if (letter === 'v' && event.shiftKey) return 'ctrl_shift_v';
    return 'other';
  }
  if (named[event.key]) return named[event.key];
  if (unshifted[event.key]) return event.shiftKey ? 'other' : unshifted[event.key];
  return event.key.length === 1 && event.key !== ' ' ? 'printable' : 'other';
}

/**
 * Where the focus is, in the core's terms, and the box it is on.
 * @param {Element | null} focus @param {string} key @returns {{focus: string, box?: string}}
 */
function focusName(focus, key) {
  if (!(focus instanceof HTMLElement)) return { focus: 'elsewhere' };
  if (focus.id === 'search') return { focus: 'search_field' };
  if (focus.id === 'pane') return { focus: 'code_pane' };
  if ($('results').contains(focus)) return { focus: 'search_results' };
  if ($('tree-items').contains(focus)) return { focus: 'tree' };
  // A pick list's box is also its "…" button: Return opens it.
  const picks = focus.tagName === 'SUMMARY' ? focus.closest('details.picks') : null;
  if (focus.tagName === 'BUTTON' || (picks && key === 'enter')) return { focus: 'push_button' };
  if (picks instanceof HTMLElement) return { focus: 'choice_box', box: picks.dataset.id };
  if (focus.tagName === 'SELECT') return { focus: 'choice_box', box: focus.dataset.id };
  if (focus instanceof HTMLInputElement && focus.type === 'text')
    return focus.dataset.typedFor ? { focus: 'choice_box', box: focus.dataset.typedFor } : { focus: 'field' };
  return { focus: 'elsewhere' };
}

// An open pick list closes with its picks as they are; the focus goes back to its box.
/** @param {HTMLDetailsElement | null} list @returns {boolean} whether it closed */
function closePickList(list) {
  if (!list) return false;
  list.open = false;
  list.querySelector('summary')?.focus();
  return true;
}

// The web's own Escape: the innermost open thing closes first.
/** @returns {boolean} whether something closed */
function closeSomething() {
  if (closePickList($('panel').querySelector('details.picks[open]'))) return true;
  if ($('tree').classList.contains('open')) {
    setDrawerHook(false);
    $('drawer-toggle').focus();
    return true;
  }
  return false;
}

/** @type {(open: boolean) => void} */
let setDrawerHook = () => {};

// The open panel's first control, for a hit opened to be filled in.
function focusPanel() {
  setDrawerHook(false);
  const control = $('panel').querySelector('select, input, summary, button');
  (control instanceof HTMLElement ? control : $('panel')).focus();
}

/**
 * Does what the session left to the page after a key or a paste.
 * @param {import('./core.js').Answer} answer @param {Element | null} focus
 * @returns {boolean} whether the key or paste was taken (false: the widget's own)
 */
function follow(answer, focus) {
  switch (answer.then) {
  case 'widget': return false;
  case 'focus_search': focusSearch(); break;
  case 'focus_search_end': focusSearch(true); break;
  case 'focus_rows': focusRow(answer.then_row ?? -1); break;
  case 'show_row': if (focusInRows()) focusRow(answer.then_row ?? -1); break;
  case 'focus_panel': focusPanel(); break;
  case 'press_button': if (focus instanceof HTMLElement) focus.click(); break;
  case 'copy_all': copyAll(); break;
  case 'save_code': saveCode(); break;
  case 'show_help': showHelp(); break;
  case 'read_code': readCode(); break;
  default: break;  // done, or refused with a notice
  }
  return true;
}

/** @param {KeyboardEvent} event */
function onKey(event) {
  if (event.defaultPrevented || event.isComposing) return;
  // The help page is a dialog: its keys are its own (Escape closes it).
  if (document.querySelector('dialog[open]')) return;
  const key = keyName(event);
  const focus = document.activeElement;
  // What is typed into a text is the text's own: the session hears of the text.
  if (key === 'other' || (key === 'printable' && (focus instanceof HTMLTextAreaElement ||
      (focus instanceof HTMLInputElement && (focus.type === 'text' || focus.type === 'search'))))) return;
  if (key === 'escape' && closeSomething()) { event.preventDefault(); return; }
  // Return among a pick list's items ends the picking, as in a drop-down list.
  if (key === 'enter' && focus instanceof HTMLElement && focus.tagName !== 'SUMMARY' &&
      closePickList(focus.closest('details.picks[open]'))) {
    event.preventDefault();
    return;
  }
  if ((key === 'ctrl_f' || key === 'f3') && focus === $('search')) return;
  if (key === 'ctrl_z' || key === 'ctrl_y' || key === 'enter') commitFocusedField();
  const where = focusName(focus, key);
  if (follow(press(key, where.focus, { box: where.box, typed: key === 'printable' ? event.key : undefined }), focus))
    event.preventDefault();
}

// Text pasted into the search field: a call in it is read in, never searched for.
/** @param {ClipboardEvent} event */
function onPaste(event) {
  if (follow(paste(event.clipboardData?.getData('text/plain') ?? ''), $('search'))) event.preventDefault();
}

/** @param {(open: boolean) => void} setDrawer */
export function initKeys(setDrawer) {
  setDrawerHook = setDrawer;
  document.addEventListener('keydown', onKey);
  $('search').addEventListener('paste', onPaste);
}
