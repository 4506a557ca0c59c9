// @ts-check
// The status line: what the last action has to tell, for a few seconds.
import { $ } from './dom.js';

let timer = 0;

/** @param {string} text @param {boolean} [failed] */
export function say(text, failed = false) {
  const status = $('status');
  status.textContent = text;
  status.classList.toggle('failed', failed);
  clearTimeout(timer);
  timer = window.setTimeout(() => { status.textContent = ''; }, 4000);
}
