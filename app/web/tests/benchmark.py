#!/usr/bin/python3
"""Size and speed of the web page, side by side with a trivial page in the
same headless Chromium. A benchmark, not a test: it prints figures.

    /usr/bin/python3 benchmark.py SITE_DIR [RUNS [ROUNDS]]     (default 9 runs a round, 3 rounds)

- size: the .wasm plus every script the page loads (index.html, which holds
  them, counted whole), uncompressed;
- load, in each round: from navigation to the tree and the About panel in
  the document (the page carries both; its mark follows them), against a page
  that loads a trivial WebAssembly module and fills a 530-item list;
  alternating runs, medians, with the cache and service worker bypassed and
  then from the browser's cache; besides, when the core is ready (the page
  interactive);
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
driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})


def mark_time(url, mark):
    """Loads url (None: stays on the page) and waits for the mark."""
    if url:
        driver.get("about:blank")
        driver.get(url)
    for _ in range(500):
        t = driver.execute_script(
            "const m = performance.getEntriesByName(arguments[0]); return m.length ? m[0].startTime : null", mark)
        if t is not None:
            return t
        driver.implicitly_wait(0)
    raise RuntimeError(f"{url}: no mark {mark}")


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

    # ---- load, alternating; first from the network, then from the browser's cache ----
    def load(label):
        mark_time(base + "site/", "first-view")
        mark_time(base + "trivial/", "list-filled")
        page, trivial, parsed, ready, fetched = [], [], [], [], []
        for _ in range(runs):
            page.append(mark_time(base + "site/", "first-view"))
            parsed.append(driver.execute_script(
                "return performance.getEntriesByType('navigation')[0].domContentLoadedEventStart"))
            fetched.append(driver.execute_script(
                "return performance.getEntriesByType('resource').find(r => r.name.endsWith('.wasm')).responseEnd"))
            ready.append(mark_time(None, "core-ready"))
            trivial.append(mark_time(base + "trivial/", "list-filled"))
        p, t = statistics.median(page), statistics.median(trivial)
        print(f"  {label} (median of {runs}): page {p:.1f} ms, trivial page {t:.1f} ms, ratio {p / t:.2f} (goal 1.2);"
              f" steps: .wasm fetched {statistics.median(fetched):.1f},"
              f" scripts run {statistics.median(parsed):.1f}, core compiled and started {statistics.median(ready):.1f} ms")
        return p / t

    ratios = {"cache off": [], "from the cache": []}
    for round in range(1, rounds + 1):
        print(f"load to the tree and About shown, round {round} of {rounds}:")
        for label, cached in (("cache off", False), ("from the cache", True)):
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": not cached})
            ratios[label].append(load(label))
    for label, values in ratios.items():
        print(f"load ratio {label} over {rounds} rounds: {', '.join(f'{r:.2f}' for r in values)}"
              f" (worst {max(values):.2f}, goal 1.2)")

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
