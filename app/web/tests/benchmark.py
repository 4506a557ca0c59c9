#!/usr/bin/python3
"""Size and speed of the web page, side by side with a trivial page in the
same headless Chromium. A benchmark, not a test: it prints figures.

    /usr/bin/python3 benchmark.py SITE_DIR [RUNS [ROUNDS]]     (default 9 runs a round, 3 rounds)

- size: the .wasm plus every script the page loads (index.html, which holds
  them, counted whole), uncompressed;
- load, in each round: from navigation to the tree and the About panel
  painted (the frame that shows About's picture, which follows the tree in
  the page), against a page that loads a trivial WebAssembly module and fills
  a 530-item list (the frame that shows the list); both read from the
  browser's largest-contentful-paint entries, which carry the time the frame
  was presented. Alternating runs, medians, with the cache and service worker
  bypassed, then from the browser's cache, then from the cache through the
  page's service worker (as a returning visitor has it); the ratio of the
  medians, and the median of each run's ratio (its two loads side by side
  share the machine's load of the moment); besides, when the core is ready
  (the page interactive);
- switch: showing each of the 505 entries in turn, up to the laid-out panel.
"""
import os
import statistics
import sys
import tempfile

from page_server import chromium, serve


site = os.path.abspath(sys.argv[1])
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3

# A module exporting answer() -> 42, the smallest that does something.
trivial_wasm = bytes.fromhex(
    "0061736d01000000"            # magic, version
    "010501600001 7f"             # type: () -> i32
    "03020100"                    # function 0 has type 0
    "070a0106616e7377657200 00"   # export "answer" = function 0
    "0a060104 00412a0b".replace(" ", ""))  # body: i32.const 42
trivial_html = """<!doctype html><meta charset="utf-8"><title>trivial</title>
<ul id="list"></ul>
<script type="module">
const { instance } = await WebAssembly.instantiateStreaming(fetch('trivial.wasm'));
const list = document.getElementById('list');
const items = document.createDocumentFragment();
for (let i = 0; i < 530; ++i) {
  const li = document.createElement('li');
  li.textContent = `条目 ${i} ${instance.exports.answer()}`;
  items.append(li);
}
list.append(items);
performance.mark('list-filled');
</script>"""

root = tempfile.mkdtemp(prefix="tavrelo-bench-")
os.symlink(site, os.path.join(root, "site"))
os.mkdir(os.path.join(root, "trivial"))
with open(os.path.join(root, "trivial", "trivial.wasm"), "wb") as f:
    f.write(trivial_wasm)
with open(os.path.join(root, "trivial", "index.html"), "w", encoding="utf-8") as f:
    f.write(trivial_html)


base, server = serve(root, keep_alive=True)
driver = chromium()
driver.execute_cdp_cmd("Network.enable", {})


# Waits in the page for the paint of what it shows (a picture, by its file:
# its entry outlives the element; or the first element matching a selector)
# and for the mark; returns both times and the steps of the load, in ms from
# navigation. No polling from outside: each call would take the page's main thread.
SHOWN = """
const [picture, selector, mark] = arguments, done = arguments[arguments.length - 1];
const painted = [];
new PerformanceObserver((list) => painted.push(...list.getEntries()))
  .observe({ type: 'largest-contentful-paint', buffered: true });
const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
const wait = (tries) => {
  const shown = painted.find((entry) => picture ? entry.url.endsWith('/' + picture) : entry.element?.matches(selector));
  if (!(shown && at(mark) !== null) && tries) return setTimeout(wait, 20, tries - 1);
  const wasm = performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'));
  done({ shown: shown ? shown.startTime : null, mark: at(mark), fetched: wasm ? wasm.responseEnd : null,
         parsed: performance.getEntriesByType('navigation')[0].domContentLoadedEventStart });
};
wait(500);
"""


def shown(url, picture, selector, mark):
    """Loads url and returns the times of its load (SHOWN)."""
    driver.get("about:blank")
    driver.get(url)
    times = driver.execute_async_script(SHOWN, picture, selector, mark)
    if times["shown"] is None or times["mark"] is None:
        raise RuntimeError(f"{url}: no paint of {picture or selector} or no mark {mark}: {times}")
    return times


# The page: About's picture, which follows the tree in the page; the static page: its list.
page_load = (base + "site/", "about.png", None, "core-ready")
trivial_load = (base + "trivial/", None, "#list li", "list-filled")


try:
    # ---- size ----
    # index.html holds the scripts (with the style sheet and the first answers): counted whole.
    scripts = [n for n in os.listdir(site) if n.endswith(".js") or n == "index.html"]
    wasm = os.path.getsize(os.path.join(site, "tavrelo-core.wasm"))
    script_bytes = sum(os.path.getsize(os.path.join(site, n)) for n in scripts)
    everything = sum(os.path.getsize(os.path.join(site, n)) for n in os.listdir(site))
    print(f"size: tavrelo-core.wasm {wasm / 1024:.1f} KB + scripts ({', '.join(sorted(scripts))})"
          f" {script_bytes / 1024:.1f} KB = {(wasm + script_bytes) / 1024:.1f} KB (limit 1024 KB);"
          f" whole folder {everything / 1024:.1f} KB")

    # ---- load, alternating: from the network; from the browser's cache; and as
    # a returning visitor has it, from the cache through the page's service worker ----
    def load(label, worker):
        shown(*page_load)
        if worker:  # installed and in charge of the visits that follow
            driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        shown(*trivial_load)
        page, trivial = [], []
        for run in range(runs):  # each first in turn, so that neither has the quieter moments
            for times, what in ((page, page_load), (trivial, trivial_load))[::1 if run % 2 == 0 else -1]:
                times.append(shown(*what))
        median = lambda loads, name: statistics.median(load[name] for load in loads)
        p, t = median(page, "shown"), median(trivial, "shown")
        step = lambda name: median(page, name)
        # Each run's two loads, side by side, share the machine's load of the moment.
        paired = statistics.median(a["shown"] / b["shown"] for a, b in zip(page, trivial))
        print(f"  {label} (median of {runs}): page {p:.1f} ms, trivial page {t:.1f} ms, ratio {p / t:.2f},"
              f" run by run {paired:.2f} (goal 1.2); steps: .wasm fetched {step('fetched'):.1f},"
              f" page parsed {step('parsed'):.1f}, core compiled and started (interactive) {step('mark'):.1f} ms")
        return p / t, paired

    kinds = (("cache off", False, False), ("from the cache", True, False), ("from the cache, service worker", True, True))
    ratios = {label: [] for label, _, _ in kinds}
    for round in range(1, rounds + 1):
        print(f"load to the tree and About painted, round {round} of {rounds}:")
        for label, cached, worker in kinds:
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": not cached})
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": not worker})
            ratios[label].append(load(label, worker))
    for label, values in ratios.items():
        for way, index in (("of the medians", 0), ("run by run", 1)):
            these = [value[index] for value in values]
            print(f"load ratio {label}, {way}, over {rounds} rounds: {', '.join(f'{r:.2f}' for r in these)}"
                  f" (median {statistics.median(these):.2f}, worst {max(these):.2f}, goal 1.2)")

    # ---- entry switch ----
    driver.get(base + "site/")
    times = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const wait = () => document.documentElement.dataset.ready === 'true' ? go() : setTimeout(wait, 10);
        const go = () => {
          const references = [...document.querySelectorAll('#tree details > a')].map(a => a.hash.slice(1));
          const times = [];
          for (const pass of [0, 1]) {
            for (const reference of references) {
              const start = performance.now();
              window.tavrelo.open(reference);
              document.body.getBoundingClientRect();  // style and layout done
              if (pass) times.push(performance.now() - start);
            }
          }
          done(times);
        };
        wait();""")
    times.sort()
    print(f"entry switch over {len(times)} entries (show and lay out the panel): median {statistics.median(times):.2f} ms,"
          f" 95th percentile {times[int(len(times) * 0.95)]:.2f} ms, slowest {times[-1]:.2f} ms (limit 16 ms)")
finally:
    driver.quit()
    server.shutdown()
