#!/usr/bin/python3
"""The session's behaviour cases, driven through the web page's own widgets in
headless Chromium: the same cases, with the same expected results, as the
core's test (tests/session_cases.h, here as the JSON session_cases_json.cpp
prints), then the damaged kept states of the same file.

    /usr/bin/python3 session_test.py SITE_DIR CASES_JSON

Each step is a click or a key: the tree's link, the list's item, the pick
list's box, the field typed into, the panel's and the pane's buttons, the
settings, a reload for a restart. Prints "N passed, N failed".
"""
import json
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from page_server import Tally, chromium, serve

site, cases_file = sys.argv[1], sys.argv[2]
with open(cases_file, encoding="utf-8", errors="replace") as f:
    table = json.load(f)
tally = Tally()
check = tally.check


base, server = serve(site)
driver = chromium()
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": base.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
wait = WebDriverWait(driver, 10, poll_frequency=0.01)


def js(script, *args):
    return driver.execute_script(script, *args)


def ready():
    return js("return document.documentElement.dataset.ready === 'true'")


def settled():
    """The page has answered: loaded, and no clipboard write under way."""
    wait.until(lambda d: ready() and js("return window.tavrelo.state.copying === 0"))


def fresh_page(storage=None):
    """The page as a first visit finds it, or with `storage` kept."""
    driver.get("about:blank")
    driver.get(base)
    js("localStorage.clear(); for (const [k, v] of Object.entries(arguments[0])) localStorage.setItem(k, v);",
       storage or {})
    driver.get("about:blank")
    driver.get(base)
    settled()


def clipboard():
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, (e) => done('<<' + e + '>>'));")


def control(i):
    return driver.find_element(By.CSS_SELECTOR, f'#panel [data-id="{i}"]')


def typed_field(i):
    return driver.find_element(By.CSS_SELECTOR, f'#panel [data-typed-for="{i}"]')


def enter_text(field, text):
    """Types `text` into `field` and leaves it; a text with control characters is pasted."""
    if all(" " <= c for c in text):
        field.clear()
        field.send_keys(text)
    else:
        js("arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input', {bubbles: true}));",
           field, text)
    js("arguments[0].dispatchEvent(new Event('change', {bubbles: true}))", field)


def open_entry(reference):
    module = reference.split(":")[0]
    node = driver.find_element(By.CSS_SELECTOR, f'details[data-module="{module}"]')
    if not node.get_attribute("open"):
        node.find_element(By.TAG_NAME, "summary").click()
    node.find_element(By.CSS_SELECTOR, f'a[href="#{reference}"]').click()
    wait.until(lambda d: js("return document.getElementById('panel').dataset.reference") == reference)


def toggle_pick(i, index):
    box = control(i)
    summary = box.find_element(By.TAG_NAME, "summary")
    summary.click()
    box.find_elements(By.CSS_SELECTOR, "input[type=checkbox]")[index].click()
    summary.click()


def show_settings():
    if not driver.find_element(By.ID, "settings").is_displayed():
        driver.find_element(By.ID, "settings-toggle").click()


def focus_at(place):
    """Puts the focus where the core's Focus names."""
    if place == "push_button":
        js("document.getElementById('copy').focus()")
    elif place == "code_pane":
        js("document.getElementById('pane').focus()")
    elif place == "field":
        js("document.querySelector('#panel input[type=text]').focus()")
    elif place == "tree":
        js("(document.querySelector('#tree-items a[aria-current]') || document.querySelector('#tree-items a')).focus()")
    elif place == "search_field":
        js("document.getElementById('search').focus()")
    else:
        js("document.activeElement.blur()")


keys = {"enter": Keys.ENTER, "escape": Keys.ESCAPE, "up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN, "f3": Keys.F3,
        "f6": Keys.F6, "ctrl_z": (Keys.CONTROL, "z"), "ctrl_y": (Keys.CONTROL, "y"), "ctrl_f": (Keys.CONTROL, "f")}


def press_key(key):
    sequence = keys[key]
    target = driver.switch_to.active_element
    if isinstance(sequence, tuple):
        target.send_keys(*sequence)
    else:
        target.send_keys(sequence)


refuse_clipboard = """
    window.keptClipboard = [navigator.clipboard.writeText, document.execCommand];
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
    document.execCommand = () => false;"""
restore_clipboard = "[navigator.clipboard.writeText, document.execCommand] = window.keptClipboard;"


def run(step):
    what, i, index, text = step["do"], step["id"], step["index"], step["text"]
    if what == "open":
        open_entry(text)
    elif what == "select":
        Select(control(i)).select_by_index(index)
    elif what == "toggle_pick":
        toggle_pick(i, index)
    elif what == "step":
        target = control(i)
        if target.tag_name == "details":
            target = target.find_element(By.TAG_NAME, "summary")
        js("arguments[0].focus()", target)
        target.send_keys(Keys.ARROW_DOWN if index > 0 else Keys.ARROW_UP)
    elif what == "type":
        enter_text(typed_field(i), text)
    elif what == "set_text":
        enter_text(control(i), text)
    elif what == "check":
        control(i).click()
    elif what == "reset":
        driver.find_element(By.ID, "reset").click()
    elif what in ("copy_entry", "copy_entry_refused", "copy_all", "copy_all_refused"):
        refused = what.endswith("_refused")
        if refused:
            js(refuse_clipboard)
        driver.find_element(By.ID, "copy-all" if what.startswith("copy_all") else "copy").click()
        settled()
        if refused:
            js(restore_clipboard)
    elif what == "clear":
        driver.find_element(By.ID, "clear").click()
    elif what == "edit_pane":
        js("const pane = document.getElementById('pane'); pane.focus(); pane.value = arguments[0];"
           "pane.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText'}));", text)
    elif what in ("undo", "redo"):
        focus_at("code_pane")
        press_key("ctrl_z" if what == "undo" else "ctrl_y")
    elif what == "key":
        focus_at(step["focus"])
        press_key(step["key"])
    elif what == "edition":
        show_settings()
        Select(driver.find_element(By.ID, "setting-edition")).select_by_value(text)
    elif what == "casts":
        show_settings()
        box = driver.find_element(By.ID, "setting-casts")
        if box.is_selected() != (index == 1):
            box.click()
    elif what == "restart":
        driver.refresh()
    else:
        raise ValueError(f"no widget for the step {what}")
    settled()


def shown(i):
    """What box `i` shows closed: the typed value where there is one, else its picks."""
    typed = typed_field(i).get_attribute("value")
    if typed.strip():
        return typed
    box = control(i)
    if box.tag_name == "details":
        return box.find_element(By.TAG_NAME, "summary").text
    return Select(box).first_selected_option.text


def tip(i):
    box = control(i)
    return (box.find_element(By.TAG_NAME, "summary") if box.tag_name == "details" else box).get_attribute("title")


try:
    for case in table["cases"]:
        fresh_page()
        js("return navigator.clipboard.writeText('')")  # "": nothing was ever put there
        try:
            for step in case["steps"]:
                run(step)
        except Exception as error:  # noqa: BLE001 - a step the page cannot take fails the case
            check(case["name"], False, f"{type(error).__name__}: {error}".splitlines()[0])
            continue
        expect = case["expect"]
        js("window.tavrelo.state.flushPane && window.tavrelo.state.flushPane()")
        ours, theirs = {}, {}
        for key, read in (("pane", lambda: js("return document.getElementById('pane').value")),
                          ("clipboard", clipboard),
                          ("notice", lambda: driver.find_element(By.ID, "status").text),
                          ("snippet", lambda: js("return window.tavrelo.state.answer.snippet")),
                          ("entry", lambda: js("return document.getElementById('panel').dataset.reference")
                           .replace("about", "")),
                          ("shown", lambda: shown(expect["box"])),
                          ("tip", lambda: tip(expect["box"]))):
            if key in expect:
                ours[key], theirs[key] = read(), expect[key]
        check(case["name"], ours == theirs, f"{ours} != {theirs}")

    # ---- kept states that cannot be read whole --------------------------------------------
    for case in table["damaged"]:
        if "\x00" in case["kept"] or "\ufffd" in case["kept"]:
            continue  # bytes no browser storage holds
        fresh_page({"tavrelo.state": case["kept"]})
        outcome = (js("return document.getElementById('pane').value"),
                   js("return document.getElementById('panel').dataset.reference").replace("about", ""),
                   driver.find_element(By.ID, "status").text)
        check(f"kept state, {case['name']}: pane, entry and notice",
              outcome == (case["pane"], case["entry"], case["notice"]), str(outcome))
        if case["pane_withheld"]:
            # An action later, the stored pane is still not written.
            js("window.tavrelo.state.core && document.getElementById('clear').click()")
            driver.execute_script("window.dispatchEvent(new Event('pagehide'))")
            check(f"kept state, {case['name']}: the stored pane is not written over",
                  js("return localStorage.getItem('tavrelo.pane')") is None)
finally:
    driver.quit()
    server.shutdown()

tally.finish()
