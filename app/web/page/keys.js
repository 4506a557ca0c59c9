// @ts-check
// The keys: each key press is named, with where the focus is, in the core's
// terms, and the core's key table says what it does (catalogue/keys.h). What
// the page adds is the web's own: Escape first closes an open pick list,
// then the drawer, and Return closes an open pick list with its picks; a link
// is pressed by Return as a button is.
import { $ } from './dom.js';
import { showHelp } from './help.js';
import { copyAll, readCode, saveCode } from './pane.js';
import { commitFocusedField } from './panel.js';
import { clearSearch, focusSearch, intoHits, openHit, typeIntoSearch } from './search.js';
import { act, core } from './state.js';
import { focusTree } from './tree.js';

/** @param {KeyboardEvent} event @returns {string} the key's name in the core's table */
function keyName(event) {
  const ctrl = event.ctrlKey || event.metaKey;
  if (event.altKey) return 'other';
  if (ctrl) {
    const letter = event.key.toLowerCase();
    if (letter === 'f' && !event.shiftKey) return 'ctrl_f';
    if (letter === 's' && !event.shiftKey) return 'ctrl_s';
    if (letter === 'z') return event.shiftKey ? 'ctrl_y' : 'ctrl_z';
    if (letter === 'y' && !event.shiftKey) return 'ctrl_y';
    return 'other';
  }
  switch (event.key) {
  case 'Enter': return 'enter';
  case 'Escape': return 'escape';
  case 'ArrowUp': return event.shiftKey ? 'other' : 'up';
  case 'ArrowDown': return event.shiftKey ? 'other' : 'down';
  case 'F3': return 'f3';
  case 'F6': return 'f6';
  default: return event.key.length === 1 && event.key !== ' ' ? 'printable' : 'other';
  }
}

/** @param {Element | null} focus @param {string} key @returns {string} where the focus is, in the core's terms */
function focusName(focus, key) {
  if (!(focus instanceof HTMLElement)) return 'elsewhere';
  if (focus.id === 'search') return 'search_field';
  if (focus.id === 'pane') return 'code_pane';
  if ($('results').contains(focus)) return focus === $('results').querySelector('a') ? 'first_search_result' : 'search_results';
  // A link or a disclosure is the web's button: Return presses it.
  if (focus.tagName === 'BUTTON' || focus.tagName === 'SUMMARY' || (key === 'enter' && focus.tagName === 'A')) return 'push_button';
  if ($('tree-items').contains(focus)) return 'tree';
  if (focus.tagName === 'SELECT' || (focus instanceof HTMLInputElement && focus.type === 'text')) return 'field';
  return 'elsewhere';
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

/** @param {KeyboardEvent} event */
function onKey(event) {
  if (event.defaultPrevented || event.isComposing) return;
  // The help page is a dialog: its keys are its own (Escape closes it).
  if (document.querySelector('dialog[open]')) return;
  // Beside the key table: F1 shows the help page, Ctrl+Shift+V reads a call in.
  if (event.key === 'F1' && !event.ctrlKey && !event.altKey && !event.shiftKey) {
    event.preventDefault();
    showHelp();
    return;
  }
  if ((event.ctrlKey || event.metaKey) && event.shiftKey && !event.altKey && event.key.toLowerCase() === 'v') {
    event.preventDefault();
    readCode();
    return;
  }
  const key = keyName(event);
  if (key === 'other') return;
  const focus = document.activeElement;
  // An arrow key on a pick list's closed summary steps its pick, as on a choice box.
  if ((key === 'up' || key === 'down') && focus instanceof HTMLElement && focus.tagName === 'SUMMARY' &&
      focus.parentElement?.dataset.kind === 'picks') {
    event.preventDefault();
    act('step', `${focus.parentElement.dataset.id}=${key === 'down' ? 1 : -1}`);
    return;
  }
  if (key === 'escape' && closeSomething()) { event.preventDefault(); return; }
  // Return among a pick list's items ends the picking, as in a drop-down list.
  if (key === 'enter' && focus instanceof HTMLElement && focus.tagName !== 'SUMMARY' &&
      closePickList(focus.closest('details.picks[open]'))) {
    event.preventDefault();
    return;
  }
  // A second Ctrl+F or F3, with the search field already focused, is the
  // browser's own find.
  if ((key === 'ctrl_f' || key === 'f3') && focus === $('search')) return;
  const where = focusName(focus, key);
  if (key === 'ctrl_z' || key === 'ctrl_y' || key === 'enter') commitFocusedField();
  const action = core().key(key, where);
  if (action === 'none') return;
  event.preventDefault();
  switch (action) {
  case 'press_button': /** @type {HTMLElement} */ (focus).click(); break;
  case 'copy_all': copyAll(); break;
  case 'open_hit': openHit(); break;
  case 'into_hits': intoHits(); break;
  case 'back_to_search': focusSearch(); break;
  case 'clear_search': clearSearch(); focusTree(); break;
  case 'focus_search': focusSearch(); break;
  case 'type_into_search': typeIntoSearch(event.key); break;
  case 'focus_tree': focusTree(); break;
  case 'undo': act('undo'); break;
  case 'redo': act('redo'); break;
  case 'save_code': saveCode(); break;
  default: break;
  }
}

/** @param {(open: boolean) => void} setDrawer */
export function initKeys(setDrawer) {
  setDrawerHook = setDrawer;
  document.addEventListener('keydown', onKey);
}
