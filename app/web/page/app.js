// @ts-check
// The page: starts the core, restores what was kept, and wires the parts
// (tree, search, panel, pane, settings, address, keys) to the one session.
import { loadCore } from './core.js';
import { $ } from './dom.js';
import { loadKept } from './kept.js';
import { initKeys } from './keys.js';
import { copyAll, copyEntry, initPane } from './pane.js';
import { setAboutLabel } from './panel.js';
import { followHash, showAddress } from './routing.js';
import { initSearch } from './search.js';
import { renderSettings } from './settings.js';
import { act, state, take } from './state.js';
import { say } from './status.js';
import { adoptTree, initTree } from './tree.js';


const narrowScreen = matchMedia('(max-width: 43.75rem)');  // as style.css draws the tree as a drawer

// A closing drawer takes the focus off the screen with it: it goes to the panel.
/** @param {boolean} open */
function setDrawer(open) {
  $('tree').classList.toggle('open', open);
  $('scrim').hidden = !open;
  $('drawer-toggle').setAttribute('aria-expanded', String(open));
  if (!open && narrowScreen.matches && $('tree').contains(document.activeElement)) $('panel').focus();
}

// What the core answered at build time for a first visit (index.html carries
// it, and the tree and About it shows): About's label and the version of the
// rows drawn, or null.
/** @returns {{about: string, version: number} | null} */
function firstAnswers() {
  try { return JSON.parse($('first-answers').textContent); } catch (_) { return null; }
}

// Once the page's first view is on the screen: About's picture painted (it
// follows the tree in the page), or the first contentful paint where an entry
// is about to open (About unseen) or the browser tells no element's paint. At
// once where it tells neither or the page is hidden; a picture out of sight
// is waited for a moment only.
function firstViewShown() {
  return new Promise((resolve) => {
    const told = PerformanceObserver.supportedEntryTypes ?? [];
    const [type, name] = told.includes('element') && !('opening' in document.documentElement.dataset)
      ? ['element', 'about'] : ['paint', 'first-contentful-paint'];
    if (document.visibilityState === 'hidden' || !told.includes(type)) {
      resolve(undefined);
      return;
    }
    new PerformanceObserver((list, observer) => {
      if (!list.getEntries().some((entry) => (/** @type {any} */ (entry).identifier ?? entry.name) === name)) return;
      observer.disconnect();
      resolve(undefined);
    }).observe({ type, buffered: true });
    setTimeout(resolve, 500);
  });
}

async function start() {
  initTree();
  // The tree and About are in the page, and on the screen before the core
  // starts: a core compiled from the browser's cache is ready as the page is
  // parsed, and its start would hold the first view back (on a busy machine,
  // its drawing too).
  await firstViewShown();
  const first = firstAnswers();
  if (first && $('tree-items').firstElementChild) {
    adoptTree(first.version);
    setAboutLabel(first.about);
  }
  const core = await loadCore();
  state.core = core;
  performance.mark('core-ready');  // the benchmark reads this mark
  const info = core.settings();
  renderSettings(info);
  initPane(info.pane_typing_pause_ms);
  initSearch(setDrawer);
  initKeys(setDrawer);
  $('drawer-toggle').addEventListener('click', () => setDrawer(!$('tree').classList.contains('open')));
  $('scrim').addEventListener('click', () => setDrawer(false));
  const kept = await loadKept();
  const restored = core.restore(kept.state, kept.pane, kept.unreadable);
  if (!first) setAboutLabel(restored.rows?.[0]?.label ?? '');
  take(restored, 'restore');
  // An address opens its entry over the kept one.
  if (location.hash) followHash();
  else if (state.answer) showAddress(state.answer);
  // What the kept state had to tell outlasts the address's entry opening, unless the address had its own.
  if (restored.notice && !$('status').textContent) say(restored.notice);
  if (kept.unkept) say(kept.unkept, true);
  delete document.documentElement.dataset.opening;
  window.addEventListener('hashchange', () => { followHash(); setDrawer(false); });
  if (narrowScreen.matches) setDrawer(false);
  document.documentElement.dataset.ready = 'true';
  // The offline copy is made once the page has settled.
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    if (document.readyState === 'complete') setTimeout(register);
    else window.addEventListener('load', register, { once: true });
  }
}

// For the browser tests and the benchmark: the calls a click makes.
/** @type {any} */ (window).tavrelo = { open: (/** @type {string} */ reference) => act('open', reference), copyEntry, copyAll, state };

start();
