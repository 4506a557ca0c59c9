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


def box_widget(i):
    """Box `i` as the keyboard has it: the list, or the pick list's box."""
    box = control(i)
    return box.find_element(By.TAG_NAME, "summary") if box.tag_name == "details" else box


def focus_at(place, i=0):
    """Puts the focus where the core's Focus names (a choice box: box `i`)."""
    if place == "push_button":
        js("document.getElementById('copy').focus()")
    elif place == "code_pane":
        js("document.getElementById('pane').focus()")
    elif place == "field":
        js("document.querySelector('#panel input[type=text]').focus()")
    elif place == "choice_box":
        js("arguments[0].focus()", box_widget(i))
    elif place == "tree":
        js("(document.querySelector('#tree-items [aria-selected]') || document.querySelector('#tree-items a')).focus()")
    elif place == "search_results":
        js("(document.querySelector('#results [aria-selected]') || document.querySelector('#results a')).focus()")
    elif place == "search_field":
        js("document.getElementById('search').focus()")
    else:
        js("document.activeElement.blur()")


keys = {"enter": Keys.ENTER, "escape": Keys.ESCAPE, "up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN, "f3": Keys.F3,
        "f6": Keys.F6, "home": Keys.HOME, "end": Keys.END, "page_up": Keys.PAGE_UP, "page_down": Keys.PAGE_DOWN,
        "left": Keys.ARROW_LEFT, "right": Keys.ARROW_RIGHT, "ctrl_z": (Keys.CONTROL, "z"),
        "ctrl_y": (Keys.CONTROL, "y"), "ctrl_f": (Keys.CONTROL, "f")}


def press_key(key, text="", i=0, turn=0):
    target = driver.switch_to.active_element
    if key == "wheel":  # over box i, towards the user for a positive turn
        js("arguments[0].dispatchEvent(new WheelEvent('wheel', {deltaY: 100 * arguments[1], bubbles: true,"
           " cancelable: true}))", box_widget(i), turn)
        return
    sequence = text if key == "printable" else keys[key]
    if isinstance(sequence, tuple):
        target.send_keys(*sequence)
    else:
        target.send_keys(sequence)


def search_for(text):
    """The search field made to read `text`, as typing leaves it."""
    js("const field = document.getElementById('search'); field.focus(); field.value = arguments[0];"
       "field.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText'}));", text)


def paste(text):
    """`text` pasted into the empty search field: the page's paste, else the field's own."""
    js("""const field = document.getElementById('search'); field.focus();
          const data = new DataTransfer(); data.setData('text/plain', arguments[0]);
          const event = new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true});
          if (field.dispatchEvent(event)) {
            field.value = arguments[0];
            field.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertFromPaste'}));
          }""", text)


def click_row(reference):
    """Clicks the tree's row of `reference`: an entry, a module, About ("")."""
    if ":" in reference:
        open_entry(reference)
    elif reference:
        driver.find_element(By.CSS_SELECTOR, f'details[data-module="{reference}"] > summary').click()
    else:
        driver.find_element(By.CSS_SELECTOR, '#tree-items a[href="#about"]').click()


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
        focus_at(step["focus"], i)
        press_key(step["key"], text, i, index)
    elif what == "query":
        search_for(text)
    elif what == "paste":
        paste(text)
    elif what == "row":
        click_row(text)
    elif what in ("edition", "chip"):
        show_settings()
        Select(driver.find_element(By.ID, "setting-" + ("edition" if what == "edition" else "device"))).select_by_value(text)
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


def rows_shown():
    """The tree, or the hits in its place: their list as shown."""
    return "#results" if js("return document.getElementById('tree-items').hidden") else "#tree-items"


def top_row():
    return js("const top = document.querySelector(arguments[0] + ' > *'); return top ? top.textContent : ''"
              if rows_shown() == "#tree-items" else
              "const top = document.querySelector(arguments[0] + ' > li'); return top ? top.textContent : ''",
              rows_shown())


def first_hit():
    return js("const hit = document.querySelector('#results a'); return hit ? hit.hash.slice(1) : ''")


def row_reference(item):
    """What a row names: an entry's reference, a module's name, "" for About."""
    return js("""const item = arguments[0];
                 if (!item) return '(none)';
                 if (item.tagName === 'SUMMARY') return item.parentElement.dataset.module;
                 const reference = decodeURIComponent(item.hash.slice(1));
                 return reference === 'about' ? '' : reference;""", item)


def selected():
    return row_reference(js("return document.querySelector(arguments[0] + ' [aria-selected=true]')", rows_shown()))


def then():
    """Where the last key left the focus, as the page shows it; what the
    session said where the page shows nothing of it."""
    said = js("return window.tavrelo.state.then")
    focus = js("""const f = document.activeElement;
                  if (f.id === 'search') return 'search';
                  if (document.getElementById('panel').contains(f)) return 'panel';
                  if (f.getAttribute('aria-selected') === 'true') return 'row';
                  return 'elsewhere';""")
    shown = {"focus_search": "search", "focus_search_end": "search", "focus_rows": "row", "focus_panel": "panel"}
    return said if shown.get(said, focus) == focus else f"{said}, but the focus is {focus}"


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
                          ("tip", lambda: tip(expect["box"])),
                          ("top_row", top_row),
                          ("first_hit", first_hit),
                          ("selected", selected),
                          ("then", then),
                          ("query", lambda: js("return document.getElementById('search').value"))):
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
