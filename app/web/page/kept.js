// @ts-check
// What the page keeps between visits: the session's kept state as one text
// in localStorage, and the pane on its own (so that a change of settings does
// not write megabytes): in localStorage while it fits, else in IndexedDB.
// Written after a pause, and at once when the page goes away. Tabs of the
// page share one pane: a stamp in localStorage changes with every write and
// names the write it was made on; the other tabs hear of it (a storage event)
// and take the change in, and a tab about to write reads first what another
// wrote meanwhile. A tab whose write another wrote over unseen (storage
// reaches the other tabs a moment late) puts its change back in: what a tab
// has not shown is never lost. Storage that is off or full costs the keeping,
// never the page; a pane that cannot be kept is said, with the way to keep
// it, at once and again after a reload.
import { act, core, state } from './state.js';
import { say } from './status.js';

const stateKey = 'tavrelo.state';  // index.html reads it too: whether an entry opens
const paneKey = 'tavrelo.pane';
const paneStoredKey = 'tavrelo.pane-in-database';  // present: the pane is in IndexedDB, not under paneKey
const stampKey = 'tavrelo.pane-stamp';  // "WRITE BASE": a new WRITE with every write of the pane, by any tab
const unkeptKey = 'tavrelo.pane-unkept';  // the size of a pane that could not be kept
const oldSettingsKey = 'tavrelo.settings';  // the settings as earlier pages kept them
const keepingPause = 1000;

/**
 * What storage holds, as this tab last read or wrote it: only changes are
 * written, and the pane's stamp tells another tab's writes; "before" is the
 * pane this tab's last write was made on, and its stamp (undefined: no write yet).
 * @type {{state: string | null, pane: string | null, stamp: string | null, before: string | null,
 *   beforeStamp: string | null | undefined}}
 */
const written = { state: null, pane: null, stamp: null, before: null, beforeStamp: undefined };
let keepTimer = 0;
/** @type {Promise<void>} the pane's writes and reads, one after another */
let paneWork = Promise.resolve();

/** @param {string} key @returns {string | null} */
function read(key) {
  try { return localStorage.getItem(key); } catch (_) { return null; }
}

/** @param {string} key @param {string | null} value null removes it */
function write(key, value) {
  try {
    if (value === null) localStorage.removeItem(key); else localStorage.setItem(key, value);
  } catch (_) { /* storage off or full: what it means is said where it matters */ }
}

// ---- IndexedDB: one store, one record (the pane) -------------------------------------------

/** @type {Promise<IDBDatabase> | null} */
let opened = null;

/** @returns {Promise<IDBDatabase>} */
function database() {
  opened ??= new Promise((resolve, reject) => {
    const request = indexedDB.open('tavrelo', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('kept');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  opened.catch(() => { opened = null; });
  return opened;
}

/**
 * @param {IDBTransactionMode} mode @param {(store: IDBObjectStore) => IDBRequest} work
 * @returns {Promise<any>} the request's result once the transaction is done
 */
async function inDatabase(mode, work) {
  const db = await database();
  return new Promise((resolve, reject) => {
    const transaction = db.transaction('kept', mode);
    const request = work(transaction.objectStore('kept'));
    transaction.oncomplete = () => resolve(request.result);
    transaction.onerror = transaction.onabort = () => reject(transaction.error);
  });
}

// ---- reading -------------------------------------------------------------------------------

/**
 * @returns {Promise<{text: string | null, stamp: string | null, why: string}>} the stored pane (null: none,
 *   or unreadable, and why)
 */
async function storedPane() {
  const stamp = read(stampKey);
  if (read(paneStoredKey) === null) return { text: read(paneKey), stamp, why: '' };
  /** @type {any} */
  let text = null;
  let why = '';
  try {
    text = await inDatabase('readonly', (store) => store.get('pane'));
  } catch (error) {
    why = error instanceof Error ? error.message || error.name : String(error);
  }
  if (typeof text !== 'string' && !why) why = '浏览器的存储中没有它';
  return { text: typeof text === 'string' ? text : null, stamp, why };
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

/** @param {number} length @returns {string} a pane's size for people */
const sizeOf = (length) => `${(length / 1048576).toFixed(1)} MB`;

/** @param {string} size @returns {string} what to say of a pane that could not be kept */
const unkeptText = (size) => `代码区（${size}）太大，浏览器无法保存；请用 Ctrl+S 存为文件`;

/**
 * The kept state and pane, as restore() takes them; a pane storage cannot
 * give is null ("unreadable" says why), and is then never written over (the
 * session decides). "unkept": what to say of a pane the last visit could not
 * keep ('' when none).
 * @returns {Promise<{state: string, pane: string | null, unreadable: string, unkept: string}>}
 */
export async function loadKept() {
  const state = read(stateKey);
  written.state = state;
  const stored = await storedPane();
  written.pane = stored.text;
  written.stamp = stored.stamp;
  const size = read(unkeptKey);
  const unkept = size === null ? '' : `上次的${unkeptText(size)}。这里是此前保存的内容`;
  window.addEventListener('storage', (event) => {
    if (event.key === stampKey || event.key === null) queuePaneWork(takeOthers);
  });
  return { state: state ?? oldSettings(), pane: stored.text, unreadable: stored.text === null ? stored.why : '', unkept };
}

// ---- two tabs ------------------------------------------------------------------------------

// Changes are taken in whole lines: two tabs' texts never splice inside a line.
/** @param {string} a @param {string} b @returns {number} how many whole lines' characters they start with alike */
function commonStart(a, b) {
  let n = 0;
  while (n < a.length && n < b.length && a[n] === b[n]) ++n;
  while (n > 0 && a[n - 1] !== '\n') --n;
  return n;
}

/**
 * @param {string} a @param {string} b @param {number} limit
 * @returns {number} how many whole lines' characters they end with alike, at most limit
 */
function commonEnd(a, b, limit) {
  let n = 0;
  while (n < limit && a[a.length - 1 - n] === b[b.length - 1 - n]) ++n;
  while (n > 0 && n < a.length && a[a.length - 1 - n] !== '\n') --n;
  return n;
}

/**
 * The pane with both changes made to `base`: ours and theirs. Each change is
 * one stretch of `base`'s lines replaced; where the stretches do not meet, both are
 * made; where they do, theirs stands and what ours put in follows on a line
 * of its own, so nothing either tab added is lost.
 * @param {string} base @param {string} ours @param {string} theirs @returns {string}
 */
export function mergePanes(base, ours, theirs) {
  if (ours === base || ours === theirs) return theirs;
  if (theirs === base) return ours;
  const start = commonStart(base, ours);
  const end = commonEnd(base, ours, Math.min(base.length, ours.length) - start);
  const added = ours.slice(start, ours.length - end);
  const theirStart = commonStart(base, theirs);
  const theirEnd = commonEnd(base, theirs, Math.min(base.length, theirs.length) - theirStart);
  if (base.length - end <= theirStart)  // ours lies before theirs
    return base.slice(0, start) + added + theirs.slice(base.length - end);
  if (start >= base.length - theirEnd) {  // ours lies after theirs
    const at = theirs.length - (base.length - start);
    return theirs.slice(0, at) + added + theirs.slice(at + (base.length - start - end));
  }
  if (!added) return theirs;
  return theirs + (theirs === '' || theirs.endsWith('\n') ? '' : '\n') + added;
}

/** @param {string | null | undefined} stamp @returns {string} the write a stamp names */
const writeOf = (stamp) => (stamp ?? '').split(' ')[0];
/** @param {string | null} stamp @returns {string} the write it was made on */
const baseOf = (stamp) => (stamp ?? '').split(' ')[1] ?? '';

// Another tab wrote the pane: take its change in, beside this tab's own.
async function takeOthers() {
  if (read(stampKey) === written.stamp) return;
  const stored = await storedPane();
  // Their write was made on ours, or, unseen, over it (on what ours was made on).
  const overOurs = written.beforeStamp !== undefined && baseOf(stored.stamp) !== writeOf(written.stamp) &&
    baseOf(stored.stamp) === writeOf(written.beforeStamp);
  const base = (overOurs ? written.before : written.pane) ?? '';
  written.pane = stored.text;
  written.stamp = stored.stamp;
  if (stored.text === null || !state.core) return;
  state.flushPane?.();
  const ours = core().kept().pane ?? base;
  const merged = mergePanes(base, ours, stored.text);
  if (merged !== ours) act('take_pane', merged);
  if (ours !== base && stored.text !== base) say('代码区已并入另一个标签页的改动');
  if (merged !== stored.text) keepSoon();
}

// ---- writing -------------------------------------------------------------------------------

/** @param {() => Promise<void>} work */
function queuePaneWork(work) {
  paneWork = paneWork.then(work).catch(() => {});
}

const newStamp = () => `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;

/** @param {string} pane @param {string} stamp */
function wrote(pane, stamp) {
  write(stampKey, stamp);
  write(unkeptKey, null);
  written.before = written.pane;
  written.beforeStamp = written.stamp;
  written.pane = pane;
  written.stamp = stamp;
}

// The pane where it fits: localStorage (at once, so a page going away keeps
// it), else IndexedDB; else it stays where it was, and the user is told.
/** @param {string} pane */
function keepPane(pane) {
  if (pane === written.pane) return;
  const stamp = `${newStamp()} ${writeOf(written.stamp)}`;
  try {
    localStorage.setItem(paneKey, pane);
    write(paneStoredKey, null);
    wrote(pane, stamp);
    core().act('pane_saved', '1');
    return;
  } catch (_) { /* too large for localStorage */ }
  queuePaneWork(async () => {
    try {
      await inDatabase('readwrite', (store) => store.put(pane, 'pane'));
    } catch (_) {
      write(unkeptKey, sizeOf(pane.length));
      // The session says it once, and again only after a later success.
      const told = core().act('pane_saved', `代码区 ${sizeOf(pane.length)} 太大，浏览器无法保存`);
      if (told.notice) say(told.notice, true);
      return;
    }
    write(paneStoredKey, '1');
    write(paneKey, null);
    wrote(pane, stamp);
    core().act('pane_saved', '1');
  });
}

export function keepNow() {
  clearTimeout(keepTimer);
  keepTimer = 0;
  // Another tab's pane comes in first; this tab writes after it.
  if (read(stampKey) !== written.stamp) {
    queuePaneWork(takeOthers);
    paneWork.then(() => { if (!keepTimer) keepNow(); });
  }
  const kept = core().kept();
  try {
    if (kept.state !== written.state) localStorage.setItem(stateKey, kept.state);
    written.state = kept.state;
  } catch (_) {
    say('设置无法保存', true);
  }
  if (kept.pane !== null && read(stampKey) === written.stamp) keepPane(kept.pane);
}

export function keepSoon() {
  clearTimeout(keepTimer);
  keepTimer = window.setTimeout(keepNow, keepingPause);
}

export function keepIfDue() {
  if (keepTimer) keepNow();
}
