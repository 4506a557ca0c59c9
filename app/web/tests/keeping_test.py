#!/usr/bin/python3
"""The page never loses the user's code or stops on damaged kept state, in
headless Chromium: tables of damaged states and the outcome each must have.

    /usr/bin/python3 keeping_test.py SITE_DIR TAVRELO_CLI

- a clipboard that refuses the text: Copy-all keeps the pane (and its kept
  copy), and says so;
- kept settings that are not an object of settings: the page starts with the
  defaults;
- a huge pane: typing does not save the whole pane on every key, and what was
  typed is kept all the same (after a pause, or when the page goes away);
- control characters (C0, C1) from a link or a pasted value never reach the
  pane or the clipboard;
- a pane too large for localStorage is kept in IndexedDB, and where that is
  refused too the page says so and how to keep it, also after a reload;
- two tabs: each takes in what the other wrote, and neither writes over what
  it has not shown;
- a typed value is kept while the field still has the focus.
Prints "N passed, N failed".
"""
import subprocess
import sys
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_server import Tally, chromium, serve

site, cli = sys.argv[1], sys.argv[2]
tally = Tally()
check = tally.check


def cli_snippet(reference, *settings):
    out = subprocess.run([cli, "snippet", reference, *settings], check=True, capture_output=True).stdout
    return out.decode("utf-8").replace("\r\n", "\n")


base, server = serve(site)
driver = chromium(capabilities={"goog:loggingPrefs": {"browser": "SEVERE"}})
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": base.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
wait = WebDriverWait(driver, 10, poll_frequency=0.01)


def js(script, *args):
    return driver.execute_script(script, *args)


def ready():
    return js("return document.documentElement.dataset.ready === 'true'")


def open_page(fragment=""):
    """Loads the page afresh (a new fragment alone would not reload it)."""
    driver.get("about:blank")
    driver.get(base + fragment)
    wait.until(lambda d: ready())


def pane():
    return js("return document.getElementById('pane').value")


def status():
    return driver.find_element(By.ID, "status").text


def clipboard():
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, (e) => done('<<' + e + '>>'));")


def set_clipboard(text):
    driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; navigator.clipboard.writeText(arguments[0]).then(done, done);",
        text)


def kept(key):
    return js("return localStorage.getItem(arguments[0])", key)


def fresh_storage(items):
    """The page's storage holds exactly `items` (None removes a key) at the next load."""
    driver.get("about:blank")
    driver.get(base)  # not waiting: the page may be stuck on what the last case left
    js("localStorage.clear(); for (const [k, v] of Object.entries(arguments[0])) if (v !== null) localStorage.setItem(k, v);",
       items)


try:
    # ---- a clipboard that refuses: Copy-all keeps the pane ------------------------------
    refusals = [
        # name, what breaks the clipboard
        ("writeText refused, copy command refused",
         "navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));"
         "document.execCommand = () => false;"),
        ("no clipboard API, copy command throws",
         "Object.defineProperty(navigator, 'clipboard', { value: undefined, configurable: true });"
         "document.execCommand = () => { throw new Error('refused'); };"),
    ]
    for name, breaking in refusals:
        fresh_storage({"tavrelo.pane": "// 保留的代码\nGPIO_Init(GPIOD, GPIO_PIN_4, GPIO_MODE_OUT_PP_LOW_FAST);\n"})
        open_page("#CLK:6")
        before = pane()
        set_clipboard("something else")
        js(breaking)
        driver.find_element(By.ID, "copy-all").click()
        wait.until(lambda d: status() != "")
        check(f"Copy-all, {name}: pane kept, said so",
              (pane(), status(), kept("tavrelo.pane")) == (before, "复制失败：剪贴板没有接受，代码窗格保持不变", before),
              repr((pane()[:30], status(), (kept("tavrelo.pane") or "")[:30])))
        check(f"Copy-all, {name}: nothing to undo", not driver.find_element(By.ID, "undo").is_enabled())
        driver.refresh()
        wait.until(lambda d: ready())
        check(f"Copy-all, {name}: the pane is there after a reload", pane() == before, repr(pane()[:40]))
    # The clipboard taking the text still empties the pane.
    driver.find_element(By.ID, "copy-all").click()
    wait.until(lambda d: status() != "")
    wait.until(lambda d: kept("tavrelo.pane") == "")  # kept after a pause
    check("Copy-all, clipboard takes it: pane and its kept copy emptied",
          (pane(), kept("tavrelo.pane"), clipboard()) == ("", "", before), repr((pane(), kept("tavrelo.pane"))))

    # ---- kept settings that are no settings ------------------------------------------------
    damaged = ["null", "42", '"2.3"', "[]", '["2.3", true]', "true", "{", "", '{"edition": 5, "casts": "yes"}',
               '{"edition": "9.9"}', '{"__proto__": {"edition": "2.3"}}']
    for text in damaged:
        fresh_storage({"tavrelo.settings": text})
        driver.get("about:blank")
        driver.get(base + "#GPIO:2")
        started = ready_in = None
        try:
            started = time.monotonic()
            wait.until(lambda d: ready() and js("return document.getElementById('panel').dataset.reference") == "GPIO:2")
            ready_in = time.monotonic() - started
        except Exception:  # noqa: BLE001 - the check below says what is wrong
            pass
        settings = js("""const e = document.getElementById('setting-edition'), c = document.getElementById('setting-casts');
                         return e && c ? [e.value, c.checked] : null""")
        panel_text = js("return document.getElementById('panel').textContent")[:30]
        check(f"kept settings {text!r}: the page starts with the defaults",
              ready_in is not None and settings == ["classic", False],
              f"ready: {ready_in}, settings: {settings}, panel: {panel_text!r}")
    errors = [e["message"] for e in driver.get_log("browser")]
    check("damaged settings: no errors in the console", not errors, "; ".join(errors[:3]))

    # ---- a huge pane: typing does not save it on every key ---------------------------------------
    big = ("GPIO_Init(GPIOD, GPIO_PIN_4, GPIO_MODE_OUT_PP_LOW_FAST);\n" * 70000)[:4 * 1024 * 1024]
    fresh_storage({"tavrelo.pane": big})
    open_page("#CLK:6")
    check("huge pane: loaded whole", js("return document.getElementById('pane').value.length") == len(big))
    # Each key as the browser delivers it: the text changes, then "input". The
    # page's own work per key is what the timing measures.
    per_key = js("""
        const pane = document.getElementById('pane');
        let saves = 0;
        const setItem = Storage.prototype.setItem;
        Storage.prototype.setItem = function (key, value) {
          if (key === 'tavrelo.pane') saves += 1;
          return setItem.call(this, key, value);
        };
        window.countedSaves = () => saves;
        pane.focus();
        pane.setSelectionRange(pane.value.length, pane.value.length);
        let spent = 0;
        for (let i = 0; i < 20; ++i) {
          pane.setRangeText('x', pane.value.length, pane.value.length, 'end');
          const started = performance.now();
          pane.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'x', bubbles: true }));
          spent += performance.now() - started;
        }
        window.savedWhileTyping = saves;
        return spent / 20;""")
    print(f"huge pane: {per_key:.2f} ms of the page's work per key", flush=True)
    check("huge pane: no save while typing", js("return window.savedWhileTyping") == 0, str(js("return window.savedWhileTyping")))
    wait.until(lambda d: js("return window.countedSaves()") > 0)
    check("huge pane: one save after a pause", js("return window.countedSaves()") == 1, str(js("return window.countedSaves()")))
    check("huge pane: the typed keys kept", kept("tavrelo.pane") == big + "x" * 20)
    # A key and then at once away from the page: the pane is saved on the way out.
    js("""const pane = document.getElementById('pane');
          pane.setRangeText('y', pane.value.length, pane.value.length, 'end');
          pane.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'y', bubbles: true }));""")
    driver.refresh()
    wait.until(lambda d: ready())
    check("huge pane: a key just before leaving is kept", pane().endswith("x" * 20 + "y") and len(pane()) == len(big) + 21,
          str(len(pane())))
    js("localStorage.clear()")
    driver.refresh()
    wait.until(lambda d: ready())

    # ---- control characters: never in a snippet, the pane or the clipboard ---------------------
    def paste(selector, text):
        return lambda: js("""const field = document.querySelector(arguments[0]); field.focus(); field.value = arguments[1];
                             field.dispatchEvent(new Event('input', {bubbles: true}));
                             field.dispatchEvent(new Event('change', {bubbles: true}));""", selector, text)

    controls = [
        # how they come in, what the tool writes for the same value without them
        ("a deep link, C0", "#ADC1:14?1004=a%01b%1Bc", None, ("ADC1:14", "1004=abc")),
        ("a deep link, C1", "#ADC1:14?1004=a%C2%85b%C2%9Bc", None, ("ADC1:14", "1004=abc")),
        ("a value pasted into a text field", "#TIM4:2", paste('#panel [data-id="1005"]', "a\x01b\x1b[31mc"),
         ("TIM4:2", "1005=ab[31mc")),
        ("a value pasted into a box's own field", "#GPIO:2", paste('#panel [data-typed-for="1005"]', "a\x01b\x1b[31mc"),
         ("GPIO:2", "1005:=ab[31mc")),
    ]
    for name, fragment, action, (reference, setting) in controls:
        open_page(fragment)
        if action:
            action()
        before = len(pane())
        driver.find_element(By.ID, "copy").click()
        wait.until(lambda d: status().startswith("已复制"))
        want = cli_snippet(reference, setting)
        check(f"control characters from {name}: neither in the pane nor on the clipboard",
              (pane()[before:], clipboard()) == (want, want), repr((pane()[before:], clipboard())))

    # ---- a pane too large for localStorage -------------------------------------------------
    def set_pane(text):
        js("""const pane = document.getElementById('pane'); pane.value = arguments[0];
              pane.dispatchEvent(new InputEvent('input', { bubbles: true }));""", text)

    large = ("TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);\n" * 200000)[:6 * 1024 * 1024]
    fresh_storage({"tavrelo.pane": "// 早先保存的\n"})
    open_page("#CLK:6")
    set_pane(large)
    wait.until(lambda d: kept("tavrelo.pane-in-database") is not None or "无法" in status())
    check("6 MB pane: kept in IndexedDB, nothing said", (kept("tavrelo.pane"), status()) == (None, ""),
          repr(((kept("tavrelo.pane") or "")[:20], status())))
    driver.refresh()
    wait.until(lambda d: ready())
    check("6 MB pane: whole after a reload", js("return document.getElementById('pane').value.length") == len(large),
          str(js("return document.getElementById('pane').value.length")))
    set_pane("// 又小了\n")
    wait.until(lambda d: kept("tavrelo.pane") == "// 又小了\n")
    check("a small pane again: back in localStorage", kept("tavrelo.pane-in-database") is None)
    # Where IndexedDB is refused too (a private window, a policy), the page says
    # why and how to keep the pane, now and after a reload.
    refuse_database = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
        "source": "IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); };"})
    driver.refresh()
    wait.until(lambda d: ready())
    set_pane(large)
    wait.until(lambda d: status() != "")
    check("6 MB pane, no IndexedDB: the status says why and how to keep it",
          status() == "无法保存代码窗格（代码区 6.0 MB 太大，浏览器无法保存）：关闭程序前请另存代码", status())
    # The session tells a failure once, and again only after a later success.
    set_pane(large + "// 还是太大\n")
    time.sleep(1.5)  # past the keeping pause
    check("6 MB pane, no IndexedDB: a second failure is not told again", status() == "", status())
    driver.refresh()
    wait.until(lambda d: ready())
    check("6 MB pane, no IndexedDB: said again after a reload, with the older copy shown",
          (status(), pane()) == ("上次的代码区（6.0 MB）太大，浏览器无法保存；请用 Ctrl+S 存为文件。这里是此前保存的内容",
                                 "// 又小了\n"), repr((status(), pane()[:20])))
    # A pane kept in IndexedDB that cannot be read now: said in the session's
    # words, and never written over in this visit.
    fresh_storage({"tavrelo.pane-in-database": "1"})
    open_page("#CLK:6")
    check("a kept pane IndexedDB cannot give: said so",
          status() == "无法读取上次的代码窗格文件（refused）；为免覆盖它，本次运行不保存代码窗格", status())
    set_pane("// 新的\n")
    time.sleep(1.5)  # past the keeping pause
    check("a kept pane IndexedDB cannot give: not written over",
          (kept("tavrelo.pane"), kept("tavrelo.pane-in-database")) == (None, "1"),
          str((kept("tavrelo.pane"), kept("tavrelo.pane-in-database"))))
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", refuse_database)

    # ---- two tabs share the pane --------------------------------------------------------------
    fresh_storage({})
    open_page("#CLK:6")
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    second = driver.current_window_handle
    open_page("#CLK:3")

    def in_tab(handle):
        driver.switch_to.window(handle)

    def copy_in(handle):
        in_tab(handle)
        driver.find_element(By.ID, "copy").click()
        wait.until(lambda d: status().startswith("已复制"))
        js("document.getElementById('status').textContent = ''")

    def settled(*expected):
        """Both tabs show one of `expected`, the same, and storage holds it."""
        outcome = []
        def same():
            outcome[:] = []
            for handle in (first, second):
                in_tab(handle)
                outcome.append(pane())
            outcome.append(kept("tavrelo.pane"))
            return outcome[0] in expected and len(set(outcome)) == 1
        try:
            WebDriverWait(driver, 6, poll_frequency=0.2).until(lambda d: same())
        except Exception:  # noqa: BLE001 - the check says what differs
            pass
        return outcome

    clk3 = cli_snippet("CLK:3")
    copy_in(second)
    outcome = settled(clk3)
    check("two tabs: one tab's copy shows in the other", outcome == [clk3] * 3, repr(outcome))
    # Both change the pane before either has written: both changes stay.
    # (Each types at its end of the pane, into what it shows then.)
    in_tab(first)
    set_pane(clk3 + "// 第一个标签页\n")
    in_tab(second)
    js("""const pane = document.getElementById('pane'); pane.value = '// 第二个标签页\\n' + pane.value;
          pane.dispatchEvent(new InputEvent('input', { bubbles: true }));""")
    outcome = settled("// 第二个标签页\n" + clk3 + "// 第一个标签页\n")
    check("two tabs changing at once: neither drops the other's change", len(set(outcome)) == 1 and
          outcome[0] == "// 第二个标签页\n" + clk3 + "// 第一个标签页\n", repr(outcome))
    # Another tab's write that this tab's storage shows only when it writes
    # itself (storage reaches tabs a moment late): the same lines changed by
    # both, the other's text stands and this one's follows it.
    in_tab(first)
    set_pane("// 甲\n")
    js("""localStorage.setItem('tavrelo.pane', '// 乙\\n');
          localStorage.setItem('tavrelo.pane-stamp', 'another-tab ' + localStorage.getItem('tavrelo.pane-stamp').split(' ')[0]);""")
    outcome = settled("// 乙\n// 甲\n")
    check("a write another tab made unseen: both texts kept", outcome == ["// 乙\n// 甲\n"] * 3, repr(outcome))
    driver.close()
    in_tab(first)

    # ---- a typed value is kept before the field is left ------------------------------------------
    fresh_storage({})
    open_page("#GPIO:2")
    field = driver.find_element(By.CSS_SELECTOR, '#panel [data-typed-for="1005"]')
    field.send_keys("LED_PIN")
    wait.until(lambda d: "LED_PIN" in (kept("tavrelo.state") or ""))
    driver.get("about:blank")
    driver.get(base)
    wait.until(lambda d: ready())
    typed = js("const f = document.querySelector('#panel [data-typed-for=\"1005\"]'); return f ? f.value : null")
    check("a typed value is kept as it is typed, the field never left", typed == "LED_PIN", repr(typed))
finally:
    driver.quit()
    server.shutdown()

tally.finish()
