// @ts-check
// The two helpers every part of the page uses to find and make elements.

/** @param {string} id @returns {any} the element (the page's markup guarantees it) */
export const $ = (id) => document.getElementById(id);

/**
 * @param {string} tag @param {string} [className] @param {string} [text]
 * @returns {any} the new element
 */
export function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}
