#!/usr/bin/python3
"""The web page in headless Chromium, driven as a user drives it.

    /usr/bin/python3 browser_test.py SITE_DIR TAVRELO_CLI

Serves SITE_DIR on 127.0.0.1, opens it in Chromium (Debian's chromium and
chromium-driver, through python3-selenium) and checks the tree, every entry's
snippet against `tavrelo-cli snippet`, settings per control kind, deep links
and the back button, Copy-all, the pane across a reload, the drawer on a
narrow screen, and the page offline. Prints "N passed, N failed".
"""
import functools
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from page_server import Tally, chromium, serve

site, cli = sys.argv[1], sys.argv[2]
tally = Tally()
check = tally.check


@functools.lru_cache(maxsize=None)
def cli_out(*args):
    return subprocess.run([cli, *args], check=True, capture_output=True).stdout.decode("utf-8")


def cli_snippet(reference, *settings, options=()):
    # The pane holds LF line ends; the tool writes CR LF.
    return cli_out(*options, "snippet", reference, *settings).replace("\r\n", "\n")


# ---- server and browser --------------------------------------------------------

# A copy of the site: the offline check changes a file of it.
served = tempfile.mkdtemp(prefix="tavrelo-site-")
shutil.copytree(site, served, dirs_exist_ok=True)
base, server = serve(served)
# The walk through every entry navigates faster than Chromium lets a page
# (200 address changes in 10 s) unless its flooding protection is off.
driver = chromium("--disable-ipc-flooding-protection", capabilities={"goog:loggingPrefs": {"browser": "SEVERE"}})
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": base.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
wait = WebDriverWait(driver, 10, poll_frequency=0.01)
driver.set_script_timeout(120)


def js(script, *args):
    return driver.execute_script(script, *args)


def open_page(fragment="", showing=None):
    """Loads the page at `fragment`, or moves to it (a new fragment alone does
    not reload), and waits until the panel of `showing` (by default the
    fragment's entry) is up."""
    driver.get(base + fragment)
    wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true'"))
    if fragment:
        wait_shown(showing or fragment[1:].split("?")[0])


def shown():
    return js("return document.getElementById('panel').dataset.reference || ''")


def wait_shown(reference):
    wait.until(lambda d: shown() == reference)


def pane():
    return js("return document.getElementById('pane').value")


def clipboard():
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, (e) => done('<<' + e + '>>'));")


def press(element_id):
    driver.find_element(By.ID, element_id).click()


def copy_all():
    """Copy-all, until the clipboard has taken the text and the pane is empty."""
    press("copy-all")
    wait.until(lambda d: pane() == "")


def status_says_copied():
    return wait.until(lambda d: d.find_element(By.ID, "status").text.startswith("已复制"))


def open_module(module):
    node = driver.find_element(By.CSS_SELECTOR, f'details[data-module="{module}"]')
    if not node.get_attribute("open"):
        node.find_element(By.TAG_NAME, "summary").click()
    return node


def pick_entry(reference):
    module = reference.split(":")[0]
    open_module(module).find_element(By.CSS_SELECTOR, f'a[href="#{reference}"]').click()
    wait_shown(reference)


def show_settings():
    if not driver.find_element(By.ID, "settings").is_displayed():
        press("settings-toggle")
    wait.until(lambda d: d.find_element(By.ID, "settings").is_displayed())


def control(control_id):
    return driver.find_element(By.CSS_SELECTOR, f'#panel [data-id="{control_id}"]')


try:
    open_page()

    # ---- the tree ----------------------------------------------------------------
    top = js("return [...document.getElementById('tree-items').children].map(e => e.tagName)")
    leaves = js("return document.querySelectorAll('#tree details > a').length")
    check("tree: 25 top-level items, About first", len(top) == 25 and top[0] == "A", str(top[:3]))
    check("tree: 505 entries", leaves == 505, str(leaves))
    check("tree: modules start collapsed", js("return document.querySelectorAll('#tree details[open]').length") == 0)
    # Labels and order as the command-line tool lists them.
    listed = [line.split("  ") for line in cli_out("list").splitlines()]
    expected = [row[1] for row in listed]
    ours = js("""return [...document.querySelectorAll('#tree-items > a, #tree summary, #tree details > a')]
                 .map(e => e.textContent)""")
    check("tree: labels in the tool's order", ours == expected,
          next((f"{a!r} != {b!r}" for a, b in zip(ours, expected) if a != b), f"{len(ours)} != {len(expected)}"))
    references = [row[0] for row in listed if ":" in row[0]]

    # ---- the first view: on the screen before the core starts, and kept ------------------
    # Visits from the cache (where the core is compiled before the page is
    # parsed): the core waits for the first contentful paint, and About's
    # picture as the page was parsed is the one still shown (not drawn,
    # fetched and decoded again when the core starts).
    watch = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        new MutationObserver((changes, observer) => {
          window.parsedPicture = document.querySelector('#panel img');
          if (window.parsedPicture) observer.disconnect();
        }).observe(document, { childList: true, subtree: true });"""})["identifier"]
    for visit in (1, 2):
        driver.get("about:blank")
        open_page()
        order, kept = js("""
            const paint = performance.getEntriesByName('first-contentful-paint')[0];
            const ready = performance.getEntriesByName('core-ready')[0];
            return [paint && ready ? paint.startTime <= ready.startTime : null,
                    !!window.parsedPicture && window.parsedPicture === document.querySelector('#panel img')];""")
        check(f"first view (visit {visit}): painted before the core starts", order is True, str(order))
        check(f"first view (visit {visit}): About's picture is the one parsed", kept)
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": watch})

    # ---- the tree by keys ------------------------------------------------------------
    focus = lambda: js("""const e = document.activeElement;
        return e.tagName === 'SUMMARY' ? e.parentElement.dataset.module : (e.hash || '').slice(1)""")
    opened = lambda: js("return [...document.querySelectorAll('#tree details[open]')].map(d => d.dataset.module)")
    modules = js("return [...document.querySelectorAll('#tree details')].map(d => d.dataset.module)")
    first = [r for r in references if r.startswith(modules[0] + ":")]
    js("document.querySelector('#tree-items > a').focus()")
    # keys pressed, then: the item with the focus, the open modules, the entry shown
    steps = [
        ("", "about", [], "about"),
        (Keys.ARROW_UP, "about", [], "about"),  # nothing above the first
        (Keys.ARROW_DOWN, modules[0], [], "about"),
        (Keys.ARROW_RIGHT, modules[0], modules[:1], "about"),  # opens
        (Keys.ARROW_RIGHT, first[0], modules[:1], first[0]),  # steps in, opening the entry it reaches
        (Keys.ARROW_DOWN, first[1], modules[:1], first[1]),  # so does Down
        (Keys.ARROW_UP, first[0], modules[:1], first[0]),  # and Up
        (Keys.ARROW_UP, modules[0], modules[:1], first[0]),
        (Keys.ARROW_DOWN * 2, first[1], modules[:1], first[1]),
        (Keys.ARROW_LEFT, modules[0], modules[:1], first[1]),  # from an entry to its module
        (Keys.ARROW_LEFT, modules[0], [], first[1]),  # closes the module
        (Keys.ARROW_DOWN, modules[1], [], first[1]),  # past the closed module's entries
        (Keys.ARROW_LEFT, modules[1], [], first[1]),  # a closed module stays closed
        (Keys.END, modules[-1], [], first[1]),
        (Keys.HOME, "about", [], "about"),  # About opens too
    ]
    for keys, to, open_now, showing in steps:
        if keys:
            driver.switch_to.active_element.send_keys(keys)
        if showing != "about":
            wait_shown(showing)
        names = {Keys.ARROW_UP: "Up", Keys.ARROW_DOWN: "Down", Keys.ARROW_LEFT: "Left", Keys.ARROW_RIGHT: "Right",
                 Keys.ENTER: "Return", Keys.HOME: "Home", Keys.END: "End"}
        check(f"tree keys {' '.join(names[k] for k in keys) or '(none)'}: focus on {to}, open {open_now}, showing {showing}",
              (focus(), opened(), shown()) == (to, open_now, showing), str((focus(), opened(), shown())))

    # ---- every entry: open it, press Copy, compare the pane --------------------------
    # A few by WebDriver's own clicks, then all of them by clicks sent from the
    # page (a WebDriver click costs about 0.1 s).
    copy_all()
    for reference in references[:5]:
        pick_entry(reference)
        before = len(pane())
        press("copy")
        check(f"clicked {reference}: Copy appends the tool's snippet", pane()[before:] == cli_snippet(reference))
    walk = """
        const [references, done] = [arguments[0], arguments[arguments.length - 1]];
        const panel = document.getElementById('panel'), pane = document.getElementById('pane');
        window.addEventListener('error', (e) => done([`error: ${e.message}`]));
        (async () => {
          const added = [];
          for (const reference of references) {
            const link = document.querySelector(`#tree a[href="#${reference}"]`);
            if (!link.parentElement.open) link.parentElement.querySelector('summary').click();
            // The page answers the address change first: it listened first.
            const changed = new Promise((resolve) => addEventListener('hashchange', resolve, { once: true }));
            link.click();
            await changed;
            if (panel.dataset.reference !== reference) { added.push('<not shown>'); continue; }
            const before = pane.value.length;
            document.getElementById('copy').click();
            added.push(pane.value.slice(before));
          }
          done(added);
        })().catch((e) => done([`error: ${e}`]));"""
    expected_snippets = [cli_snippet(r) for r in references]
    started = time.monotonic()
    added = driver.execute_async_script(walk, references)
    status_says_copied()
    if added and added[0].startswith("error:"):
        print(added[0], flush=True)
    bad = [r for r, text, want in zip(references, added, expected_snippets) if text != want]
    check(f"all {len(references)} entries: Copy appends the tool's snippet",
          len(added) == len(references) and not bad, ", ".join(bad[:10]))
    print(f"walked {len(references)} entries in {time.monotonic() - started:.1f} s", flush=True)
    wait.until(lambda d: clipboard() == cli_snippet(references[-1]))
    check("Copy puts the snippet on the clipboard", clipboard() == cli_snippet(references[-1]), repr(clipboard()))

    # ---- Copy-all (the behaviour cases themselves are session_test.py's) -----------
    before = pane()
    copy_all()
    wait.until(lambda d: clipboard() == before)
    check("Copy-all puts the whole pane on the clipboard", clipboard() == before)
    lines = before.count("\n")
    check("Copy-all: the status says how many lines", driver.find_element(By.ID, "status").text == f"已复制全部 {lines} 行",
          driver.find_element(By.ID, "status").text)
    press("undo")
    check("Undo puts the emptied pane back", pane() == before)
    check("the status says what was undone", driver.find_element(By.ID, "status").text == "已撤销：复制全部",
          driver.find_element(By.ID, "status").text)

    # Without the asynchronous clipboard (an old browser, a page not served
    # securely) Copy falls back to the older copy command.
    open_page("#CLK:6")
    js("Object.defineProperty(navigator, 'clipboard', { value: undefined, configurable: true });"
       "document.getElementById('status').textContent = '';")
    press("copy")
    status_says_copied()
    check("Copy without the clipboard API still copies", pane().endswith(cli_snippet("CLK:6")))
    driver.refresh()
    wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true'"))

    # ---- settings per control kind ------------------------------------------------------
    def click_radio(i):
        return lambda: control(i).click()

    def choose(i, index):
        return lambda: Select(control(i)).select_by_index(index)

    def type_text(i, text):
        def act():
            field = control(i)
            field.clear()
            field.send_keys(text)
        return act

    def pick(i, *indices):
        def act():
            box = control(i)
            box.find_element(By.TAG_NAME, "summary").click()
            checks = box.find_elements(By.CSS_SELECTOR, "input[type=checkbox]")
            for index in indices:  # check the new ones first: the last check cannot go
                if not checks[index].is_selected():
                    checks[index].click()
            for index, check in enumerate(checks):
                if check.is_selected() and index not in indices:
                    check.click()
            box.find_element(By.TAG_NAME, "summary").click()
        return act

    def type_value(i, text):
        def act():
            field = driver.find_element(By.CSS_SELECTOR, f'#panel [data-typed-for="{i}"]')
            field.clear()
            field.send_keys(text)
        return act

    def setting(element_id):
        return lambda: press(element_id)

    long_field = "0123456789abcdefghijKLMNOPQRSTUVWXYZ"
    cases = [
        # entry, what the user does, the same as settings of the tool, and its options
        ("CLK:4", [click_radio(1002)], ["1002"], ()),                                 # radio, on
        ("CLK:10", [click_radio(1008), click_radio(1011)], ["1008", "1011"], ()),     # two pairs
        ("CLK:10", [click_radio(1008), click_radio(1007)], ["1007"], ()),             # back to the default
        ("CLK:10", [choose(1004, 2)], ["1004=2"], ()),                                # choice, last item
        ("GPIO:2", [choose(1004, 3), choose(1006, 11)], ["1004=3", "1006=11"], ()),
        ("GPIO:2", [pick(1005, 4, 5)], ["1005=4|5"], ()),                             # several items
        ("GPIO:2", [pick(1005, 10)], ["1005=10"], ()),                                # one, not the first
        ("GPIO:2", [type_value(1005, "LED_PIN")], ["1005:=LED_PIN"], ()),             # a value of one's own
        ("GPIO:2", [type_value(1004, "GPIOD")], ["1004=3"], ()),                      # typed, an item's text
        ("GPIO:2", [type_value(1006, "  x " + "很" * 70)], ["1006:=  x " + "很" * 60], ()),  # clipped at 64
        ("GPIO:2", [pick(1005, 4, 5), setting("setting-casts")], ["1005=4|5"], ("--casts",)),  # casts
        ("FLASH:5", [type_text(1005, "0x12345678")], ["1005=0x12345678"], ()),        # text field
        ("FLASH:6", [type_text(1005, "addr"), type_text(1014, "数据")], ["1005=addr", "1014=数据"], ()),
        ("FLASH:5", [type_text(1005, long_field)], ["1005=" + long_field[:24]], ()),    # clipped at 24
        ("FLASH:5", [type_text(1005, "")], ["1005="], ()),                             # emptied
        ("FLASH:18", [type_text(1005, "0x4000"), choose(1004, 1)], ["1005=0x4000", "1004=1"], ()),
    ]
    for reference, actions, settings, options in cases:
        open_page("#" + reference)
        show_settings()
        copy_all()
        for act in actions:
            act()
        press("copy")
        want = cli_snippet(reference, *settings, options=options)
        check(f"settings {' '.join(options)} {reference} {' '.join(settings)}", pane() == want,
              f"{pane()!r} != {want!r}")
        if js("return document.getElementById('setting-casts').checked"):
            press("setting-casts")
    # Leaving an entry and coming back opens its defaults again.
    open_page("#CLK:10")
    copy_all()
    click_radio(1008)()
    pick_entry("CLK:9")
    pick_entry("CLK:10")
    press("copy")
    check("a panel opens with its defaults again", pane() == cli_snippet("CLK:10"), pane())

    # ---- deep links and the back button --------------------------------------------------
    open_page("#GPIO:2?1005=3")
    check("deep link opens the entry", shown() == "GPIO:2")
    picked = lambda: control(1005).find_element(By.TAG_NAME, "summary").text
    check("deep link sets the choice", picked() == "GPIO_PIN_3", picked())
    copy_all()
    press("copy")
    check("deep link: Copy writes its settings", pane() == cli_snippet("GPIO:2", "1005=3"), pane())
    choose(1006, 2)()
    fragment = urllib.parse.unquote(urllib.parse.urlsplit(driver.current_url).fragment)
    check("a changed control shows in the address", fragment == "GPIO:2?1005=GPIO_PIN_3&1006=GPIO_MODE_IN_FL_IT",
          fragment)
    open_page("#CLK:10?1008&1004=2&1005=text")
    check("deep link: a bad setting is left out",
          js("return document.querySelector('#panel [data-id=\"1008\"]').checked") and
          Select(control(1004)).first_selected_option.text == "外部高速振荡器")
    open_page("#GPIO:2?1005=99")
    check("deep link: an item outside the list is left out", picked() == "GPIO_PIN_0", picked())
    open_page("#GPIO:2?1005=4|5&1004:=LED_PORT")
    copy_all()
    press("copy")
    check("deep link: several items and a typed value",
          pane() == cli_snippet("GPIO:2", "1005=4|5", "1004:=LED_PORT"), pane())
    open_page("#GPIO:2?1005=%E0&1006=2")
    check("deep link: a mangled setting does not stop the others", Select(control(1006)).first_selected_option.text ==
          Select(control(1006)).options[2].text)
    open_page("#NOPE:1", showing="about")
    check("unknown entry shows the About panel", shown() == "about" and
          len(driver.find_elements(By.CSS_SELECTOR, "#panel img")) == 1)
    check("the About panel has no Copy", len(driver.find_elements(By.ID, "copy")) == 0)
    open_page("#CLK:1")
    pick_entry("CLK:2")
    pick_entry("GPIO:1")
    driver.back()
    wait_shown("CLK:2")
    driver.back()
    wait_shown("CLK:1")
    driver.forward()
    wait_shown("CLK:2")
    check("back and forward move between entries", shown() == "CLK:2")

    # ---- search -------------------------------------------------------------------------
    open_page("#CLK:1")
    search = driver.find_element(By.ID, "search")
    results = lambda: js("return [...document.querySelectorAll('#results .function')].map(e => e.textContent)")
    search.send_keys("timebase")
    wait.until(lambda d: len(results()) > 0)
    found = results()
    check("search: timebase finds the six time-base calls, TIM1 first",
          [f for f in found if f.endswith("_TimeBaseInit")] == [f"TIM{i}_TimeBaseInit" for i in range(1, 7)]
          and found[0] == "TIM1_TimeBaseInit", str(found))
    check("search: the tree gives way to the results", not driver.find_element(By.ID, "tree-items").is_displayed())
    search.send_keys(Keys.ENTER)
    wait_shown("TIM1:2")
    check("search: Return opens the first", shown() == "TIM1:2")
    search.clear()
    search.send_keys("GPIO_MODE_OUT_PP_LOW_FAST")
    wait.until(lambda d: "GPIO_Init" in results())
    check("search: a token finds the entry that writes it", "GPIO_Init" in results(), str(results()))
    search.send_keys(Keys.ARROW_DOWN)
    focused = js("return document.activeElement.closest('#results') !== null")
    check("search: Down moves into the results", focused)
    search.send_keys(Keys.ESCAPE)
    check("search: Escape gives the tree back", driver.find_element(By.ID, "tree-items").is_displayed() and
          search.get_attribute("value") == "")
    # What developers type, their own words for the task too: Return opens the
    # first hit, whose function name has the letters marked, and which names
    # the vocabulary words that carried it.
    typed = [
        # query, the entry Return opens, the letters marked in its function name, the hit's vocabulary note
        ("tim4 timebase", "TIM4:2", ["TIM4", "TimeBase"], None),
        ("tim4tbi", "TIM4:2", ["TIM4", "T", "B", "I"], None),
        ("推挽", "GPIO:2", [], None),
        ("invert pin", "GPIO:6", ["GPIO", "Reverse"], "invert → Reverse，pin → GPIO"),
        ("看门狗 刷新", "IWDG:4", ["IWDG", "ReloadCounter"], "看门狗 → IWDG，刷新 → ReloadCounter"),
    ]
    for query, reference, marks, why in typed:
        open_page("#CLK:1")
        search = driver.find_element(By.ID, "search")
        search.clear()
        search.send_keys(query)
        wait.until(lambda d: len(results()) > 0)
        # The first hit (the hits stand under their modules).
        marked = js("return [...document.querySelectorAll('#results a')[0].querySelectorAll('.function mark')]"
                    ".map(m => m.textContent)")
        note = js("const w = document.querySelector('#results a .why'); return w ? w.textContent : null")
        search.send_keys(Keys.ENTER)
        wait_shown(reference)
        check(f"search {query!r}: Return opens {reference}, marked {marks}, why {why}",
              (shown(), marked, note) == (reference, marks, why), str((shown(), marked, note)))
    # A query of a megabyte (a page pasted) is cut, said so, and the page stays responsive.
    open_page("#CLK:1")
    spent = js("""const search = document.getElementById('search');
                    search.value = 'timebase '.repeat(120000);
                    const started = performance.now();
                    search.dispatchEvent(new Event('input'));
                    return performance.now() - started;""")
    said = driver.find_element(By.ID, "status").text
    check("a 1 MB query: answered at once and said to be cut", spent < 250 and said.startswith("搜索词过长"),
          f"{spent:.0f} ms, {said!r}")
    open_page("#CLK:1")
    search = driver.find_element(By.ID, "search")
    search.clear()
    search.send_keys("没有这个函数")
    wait.until(lambda d: js("return !!document.querySelector('#results .none')"))
    check("search: nothing found says so", js("return document.querySelector('#results .none').textContent") ==
          "没有找到“没有这个函数”")
    search.clear()
    search.send_keys(Keys.ESCAPE)

    # ---- a call read back: pasted into the search, Ctrl+Shift+V, 读入代码 ------------------------
    def set_clipboard(text):
        driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; navigator.clipboard.writeText(arguments[0]).then(done, done);",
            text)

    def paste_into_search():
        search = driver.find_element(By.ID, "search")
        search.click()
        search.send_keys(Keys.CONTROL, "v")

    def ctrl_shift_v():
        js("document.activeElement.blur()")
        driver.switch_to.active_element.send_keys(Keys.CONTROL, Keys.SHIFT, "v")

    def read_in_selection():
        js("""const pane = document.getElementById('pane'); const at = pane.value.indexOf('GPIO_');
              pane.setSelectionRange(at, pane.value.indexOf(';', at) + 1);""")
        press("read-in")

    gpio_call = "  /* LED */ GPIO_Init(GPIOB,\n      GPIO_PIN_5 | GPIO_PIN_2, // two\n      GPIO_MODE_OUT_PP_LOW_FAST);"
    reads = [
        # how the code comes in, the code, the entry shown, the tool's settings for it, the status
        ("pasted into the search", paste_into_search, gpio_call, "GPIO:2",
         ["1004=GPIOB", "1005=GPIO_PIN_2|GPIO_PIN_5", "1006=GPIO_MODE_OUT_PP_LOW_FAST"], "已读入 GPIO_Init 的参数"),
        ("two calls pasted", paste_into_search, "TIM4_TimeBaseInit(TIM4_PRESCALER_16, 0x7C);\nTIM4_Cmd(ENABLE);",
         "TIM4:2", ["1004=TIM4_PRESCALER_16", "1005=0x7C"], "读入 2 个调用，已打开第一个：TIM4_TimeBaseInit"),
        ("Ctrl+Shift+V", ctrl_shift_v, "CLK_PeripheralClockConfig(CLK_PERIPHERAL_TIMER4, ENABLE);", "CLK:9",
         ["1004=CLK_PERIPHERAL_TIMER4"], None),
        ("读入代码 on a call selected in the pane", read_in_selection, None, "GPIO:2",
         ["1004=GPIOB", "1005=GPIO_PIN_2|GPIO_PIN_5", "1006=GPIO_MODE_OUT_PP_LOW_FAST"], None),
    ]
    for name, how, code, reference, settings, said in reads:
        open_page("#CLK:1")
        if code is None:
            js("const pane = document.getElementById('pane'); pane.value = arguments[0];"
               "pane.dispatchEvent(new InputEvent('input', { bubbles: true }));", "// 旧代码\n" + gpio_call + "\n")
        else:
            set_clipboard(code)
        how()
        wait.until(lambda d: shown() == reference)
        status_now = driver.find_element(By.ID, "status").text
        before = len(pane())
        press("copy")
        check(f"a call read in, {name}: its panel with its values", pane()[before:] == cli_snippet(reference, *settings),
              repr(pane()[before:]))
        if said is not None:
            check(f"a call read in, {name}: the status says what was read", status_now == said, status_now)
    # What cannot be read is said, and the rest is set; a paste without a call is a search.
    open_page("#CLK:1")
    set_clipboard("TIM4_TimeBaseInit(TIM4_PRESCALER_64, 300);")
    paste_into_search()
    wait.until(lambda d: shown() == "TIM4:2")
    said = driver.find_element(By.ID, "status").text
    check("a value the parameter does not take: said, the rest set", "300" in said and
          control(1004).get_attribute("value") != "" and
          js("return document.querySelector('#panel [data-id=\"1004\"]').selectedOptions[0].title") == "TIM4_PRESCALER_64",
          said)
    open_page("#CLK:1")
    set_clipboard("timebase")
    paste_into_search()
    wait.until(lambda d: len(results()) > 0)
    check("a paste without a call is a search", (shown(), driver.find_element(By.ID, "search").get_attribute("value")) ==
          ("CLK:1", "timebase"))

    # ---- library edition --------------------------------------------------------------------
    open_page("#UART3:2")
    show_settings()
    Select(driver.find_element(By.ID, "setting-edition")).select_by_value("2.3")
    wait.until(lambda d: "uint32_t" in js("return document.querySelector('#panel .prototype').textContent") or
               js("return document.querySelector('#panel .prototype').textContent") ==
               cli_out("--library=2.3", "show", "UART3:2").split("prototype:\n")[1].split("\n")[0].strip())
    copy_all()
    press("copy")
    check("edition V2.3: the open panel writes for V2.3", pane() == cli_snippet("UART3:2", options=("--library=2.3",)),
          pane())
    Select(driver.find_element(By.ID, "setting-edition")).select_by_value("classic")
    copy_all()
    press("copy")
    check("edition back to classic", pane() == cli_snippet("UART3:2"), pane())
    show_settings()

    # ---- device: the tree and the lists narrow to what it has ------------------------------------
    open_page("#ITC:4")
    driver.find_element(By.ID, "search").send_keys(Keys.ESCAPE)  # the tree back from the search above
    show_settings()
    entries_shown = lambda: js("return document.querySelectorAll('#tree details > a').length")
    items = lambda: len(Select(driver.find_element(By.CSS_SELECTOR, "#panel select")).options)
    # The line under the description that names the chip, or None.
    chip_line = lambda: js("const p = document.querySelector('#panel .description').nextElementSibling;"
                           "return p && p.id === 'written-for' ? p.textContent : null")
    Select(driver.find_element(By.ID, "setting-edition")).select_by_value("2.3")
    whole = (entries_shown(), items(), chip_line())  # every device, in the edition the device's facts are of
    Select(driver.find_element(By.ID, "setting-edition")).select_by_value("classic")
    Select(driver.find_element(By.ID, "setting-device")).select_by_value("STM8S003")
    wait.until(lambda d: entries_shown() < whole[0])
    narrowed = (entries_shown(), items(), driver.find_element(By.ID, "setting-edition").get_attribute("value"),
                driver.find_element(By.ID, "status").text, chip_line())
    check("device STM8S003: a smaller tree, a shorter list, its edition, and the status says why",
          narrowed[0] < whole[0] and narrowed[1] < whole[1] and narrowed[2] == "2.3" and
          narrowed[3].startswith("已改用 V2.3 写法"), f"{whole} -> {narrowed}")
    search = driver.find_element(By.ID, "search")
    search.clear()
    search.send_keys("CAN_FilterInit")
    wait.until(lambda d: js("return !!document.querySelector('#results .none')"))
    check("device STM8S003: a search for what the chip lacks says so",
          js("return document.querySelector('#results .none').textContent") == "STM8S003 没有 CAN",
          js("return document.querySelector('#results .none').textContent"))
    search.clear()
    search.send_keys(Keys.ESCAPE)
    check("device STM8S003: the panel says under the description which chip it writes for, 全部 says none",
          whole[2] is None and narrowed[4] == "芯片：STM8S003", f"{whole[2]!r} -> {narrowed[4]!r}")
    driver.refresh()
    wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true'"))
    show_settings()
    kept_device = (driver.find_element(By.ID, "setting-device").get_attribute("value"), entries_shown(), chip_line())
    check("device STM8S003: kept across a reload", kept_device == ("STM8S003", narrowed[0], "芯片：STM8S003"),
          str(kept_device))
    Select(driver.find_element(By.ID, "setting-device")).select_by_value("all")
    Select(driver.find_element(By.ID, "setting-edition")).select_by_value("classic")
    wait.until(lambda d: entries_shown() == 505)
    check("device back to 全部: the chip line is gone", chip_line() is None, repr(chip_line()))
    show_settings()

    # ---- the pane across a reload -------------------------------------------------------
    open_page("#CLK:3")
    copy_all()
    press("copy")
    driver.find_element(By.ID, "pane").send_keys("// 手写")
    kept = pane()
    driver.refresh()
    wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true'"))
    check("reload keeps the pane, typing included", pane() == kept and kept.endswith("// 手写"), repr(pane()))
    show_settings()
    press("setting-casts")
    driver.refresh()
    wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true'"))
    open_page("#GPIO:2")
    copy_all()
    press("copy")
    check("reload keeps the settings", js("return document.getElementById('setting-casts').checked") and
          pane() == cli_snippet("GPIO:2", options=("--casts",)), pane())
    show_settings()
    press("setting-casts")
    # The page carries the tree of the default settings; another edition's comes from the core.
    tree_labels = lambda: js("""return [...document.querySelectorAll('#tree-items > a, #tree summary, #tree details > a')]
                                .map(e => e.textContent)""")
    for edition, options in (("2.3", ("--library=2.3",)), ("classic", ())):
        Select(driver.find_element(By.ID, "setting-edition")).select_by_value(edition)
        driver.refresh()
        wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true'"))
        listed = [line.split("  ")[1] for line in cli_out(*options, "list").splitlines()]
        check(f"reload in edition {edition}: the edition's tree", tree_labels() == listed,
              f"{len(tree_labels())} items, {len(listed)} listed")
        show_settings()

    # ---- narrow screen: the tree is a drawer -------------------------------------------------
    driver.set_window_size(400, 800)
    open_page("#CLK:3")
    tree_right = lambda: js("return document.getElementById('tree').getBoundingClientRect().right")
    time.sleep(0.3)  # the drawer slides away after the resize
    check("narrow: the tree starts hidden", tree_right() <= 0, str(tree_right()))
    press("drawer-toggle")
    wait.until(lambda d: tree_right() > 200)
    pick_entry("CLK:4")
    wait.until(lambda d: tree_right() <= 0)
    check("narrow: picking an entry closes the drawer", shown() == "CLK:4")
    overflow = js("return document.documentElement.scrollWidth - document.documentElement.clientWidth")
    check("narrow: nothing wider than the screen", overflow <= 0, str(overflow))
    driver.set_window_size(1280, 800)

    errors = [e["message"] for e in driver.get_log("browser")]
    check("no errors in the browser's console", not errors, "; ".join(errors[:3]))

    # ---- offline once loaded -------------------------------------------------------------
    open_page("#CLK:3")
    wait.until(lambda d: js("return !!navigator.serviceWorker.controller"))
    # A new build is what the offline copy keeps once a visit has seen it.
    with open(os.path.join(served, "index.html"), "a", encoding="utf-8") as f:
        f.write("<!-- a new build -->\n")
    driver.refresh()
    wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true'"))
    copy_has = """const done = arguments[arguments.length - 1];
        caches.match(location.pathname).then((r) => r ? r.text() : '').then((text) => done(text.includes('a new build')));"""
    for _ in range(100):
        if driver.execute_async_script(copy_has):
            break
        time.sleep(0.05)
    check("offline copy: a changed file is kept anew", driver.execute_async_script(copy_has))
    server.shutdown()
    server.server_close()
    open_page("#CLK:5")
    copy_all()
    press("copy")
    check("offline: the page still loads and copies", pane() == cli_snippet("CLK:5"), pane())
finally:
    driver.quit()
    shutil.rmtree(served, ignore_errors=True)

tally.finish()
