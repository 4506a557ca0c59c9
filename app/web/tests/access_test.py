#!/usr/bin/python3
"""The page as keyboard and screen-reader users and the browser's own
settings meet it, in headless Chromium:

- the light and the dark theme follow prefers-color-scheme, with readable
  contrast in both; the browser's font size scales the page;
- Escape closes the open pick list, then the drawer; Ctrl+F and F3 focus the
  search (pressed again there, they are the browser's find); a letter typed
  in the tree goes on in the search; Ctrl+Z undoes anywhere outside a text
  field;
- the status says what was copied, how many lines, what was undone, and what
  an address names that does not exist;
- a check of names and focus, written here: every field, button and link has
  a name of its own, and every stop of the Tab key shows a focus ring at
  least 2 px thick with 3:1 contrast.

    /usr/bin/python3 access_test.py SITE_DIR

Prints "N passed, N failed".
"""
import sys
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from page_server import Tally, chromium, serve

site = sys.argv[1]
tally = Tally()
check = tally.check


base, server = serve(site)
driver = chromium(capabilities={"goog:loggingPrefs": {"browser": "SEVERE"}})
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": base.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
wait = WebDriverWait(driver, 10, poll_frequency=0.01)


def js(script, *args):
    return driver.execute_script(script, *args)


def open_page(fragment=""):
    driver.get("about:blank")
    driver.get(base + fragment)
    wait.until(lambda d: js("return document.documentElement.dataset.ready === 'true' && window.tavrelo.state.copying === 0"))


def status():
    return driver.find_element(By.ID, "status").text


def focused():
    """The focused element: its id, else its tag and text."""
    return js("""const e = document.activeElement;
                 return e.id || `${e.tagName.toLowerCase()} ${(e.textContent || '').trim().slice(0, 20)}`""")


def press(*keys):
    driver.switch_to.active_element.send_keys(*keys)


def scheme(value):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": value}]})


# Colours and contrast as WCAG 2 reckons them, in the page.
colour_script = """
const rgb = (text) => (text.match(/[\\d.]+/g) || []).map(Number);
const luminance = ([r, g, b]) => {
  const channel = (c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
};
const contrast = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };
const backdrop = (e) => {
  for (; e; e = e.parentElement) {
    const c = rgb(getComputedStyle(e).backgroundColor);
    if (c.length === 3 || c[3] > 0) return c.slice(0, 3);
  }
  return rgb(getComputedStyle(document.documentElement).backgroundColor || 'rgb(255,255,255)');
};
"""

try:
    # ---- themes: each follows prefers-color-scheme and stays readable --------------------------------
    texts = [
        # what, a selector for it, the contrast it needs
        ("body text", "#panel .description", 4.5),
        ("a tree entry", "#tree-items details > a:not(.absent)", 4.5),
        ("an entry the edition lacks", "#tree-items a.absent", 4.5),
        ("a function name", "#panel h2 .function", 4.5),
        ("the open entry in the tree", "#tree-items a[aria-current]", 4.5),
        ("the status", "#status", 4.5),
        ("a marked search hit", "#results mark", 4.5),
    ]
    for theme in ("light", "dark"):
        scheme(theme)
        open_page("#GPIO:2")
        js("document.getElementById('status').textContent = '已复制全部 1 行'")
        js("document.querySelector('#tree-items a').classList.add('absent')")  # an entry to measure
        js("const s = document.getElementById('search'); s.value = 'gpio init'; s.dispatchEvent(new Event('input'))")
        js("document.getElementById('results').hidden = false; document.getElementById('tree-items').hidden = false")
        background = js(colour_script + "return luminance(backdrop(document.body))")
        check(f"{theme} theme: the page's background", background > 0.8 if theme == "light" else background < 0.05,
              str(background))
        for name, selector, needed in texts:
            ratio = js(colour_script + """const e = document.querySelector(arguments[0]);
                       return e ? contrast(rgb(getComputedStyle(e).color), backdrop(e)) : 0""", selector)
            check(f"{theme} theme: {name} readable ({needed}:1)", ratio >= needed, f"{ratio:.2f}")
        shot = f"/tmp/tavrelo-web-{theme}.png"
        driver.save_screenshot(shot)
    scheme("light")

    # ---- the browser's font size scales the page ----------------------------------------------
    sizes = []
    for standard in (16, 24):
        driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": standard, "fixed": standard - 3}})
        open_page("#GPIO:2")
        sizes.append(js("""return ['#title', '#panel h2', '#tree-items a', '#pane'].map(
                          (s) => parseFloat(getComputedStyle(document.querySelector(s)).fontSize))
                          .concat([document.getElementById('tree').getBoundingClientRect().width])"""))
    driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": 16, "fixed": 13}})
    ratios = [round(b / a, 2) for a, b in zip(*sizes)]
    check("font size 24 instead of 16: text and tree grow by half", all(r == 1.5 for r in ratios), str(ratios))

    # ---- Escape: the pick list, then the drawer --------------------------------------------------
    driver.set_window_size(400, 800)
    open_page("#GPIO:2")
    driver.find_element(By.ID, "drawer-toggle").click()
    wait.until(lambda d: js("return document.getElementById('tree').getBoundingClientRect().right") > 200)
    js("document.querySelector('#panel details.picks summary').click()")
    js("document.querySelector('#panel details.picks input').focus()")
    escapes = []
    for _ in range(2):
        press(Keys.ESCAPE)
        escapes.append((js("return !!document.querySelector('#panel details.picks[open]')"),
                        js("return document.getElementById('tree').classList.contains('open')"), focused()))
    check("Escape closes the pick list first, then the drawer",
          escapes == [(False, True, "picks-1005"), (False, False, "drawer-toggle")], str(escapes))
    driver.set_window_size(1280, 800)

    # ---- Return in an open pick list closes it with its picks; Escape after a search --------------
    open_page("#GPIO:2")
    driver.find_element(By.ID, "copy").click()
    wait.until(lambda d: status().startswith("已复制"))
    pane_before = js("return document.getElementById('pane').value")
    js("document.querySelector('#panel details.picks summary').click()")
    checks = driver.find_elements(By.CSS_SELECTOR, "#panel details.picks input[type=checkbox]")
    checks[4].click()
    checks[5].send_keys(" ")
    press(Keys.ENTER)
    outcome = (js("return !!document.querySelector('#panel details.picks[open]')"), focused(),
               js("return document.querySelector('#panel details.picks summary').textContent"),
               js("return document.getElementById('pane').value") == pane_before)
    check("Return in an open pick list closes it, its picks kept, nothing copied",
          outcome == (False, "picks-1005", "GPIO_PIN_0 | GPIO_PIN_4 | GPIO_PIN_5", True), str(outcome))
    for where in ("the search field", "a hit"):
        open_page("#CLK:4")
        driver.find_element(By.ID, "search").send_keys("gpio")
        if where == "a hit":
            press(Keys.DOWN)
        press(Keys.ESCAPE)
        outcome = (js("return document.activeElement === document.querySelector('#tree-items a[aria-current]')"),
                   js("return document.activeElement.getAttribute('href')"),
                   js("return document.getElementById('tree-items').hidden"))
        # Down goes into the hits and opens the first.
        check(f"Escape in {where} brings the tree back, the focus on the open entry",
              outcome == (True, "#GPIO:1" if where == "a hit" else "#CLK:4", False), str(outcome))

    # ---- 400 px: a hit chosen in the drawer leaves the focus on the screen -------------------------
    driver.set_window_size(400, 800)
    open_page("#CLK:4")
    driver.find_element(By.ID, "search").send_keys("tim4 timebase")
    wait.until(lambda d: js("return document.getElementById('tree').getBoundingClientRect().right") > 200)
    press(Keys.DOWN)
    press(Keys.ENTER)
    wait.until(lambda d: js("return document.getElementById('panel').dataset.reference") == "TIM4:2")
    wait.until(lambda d: js("return document.getElementById('tree').getBoundingClientRect().right") <= 0)
    where = js("""const r = document.activeElement.getBoundingClientRect();
                  return [document.getElementById('panel').contains(document.activeElement), r.left, r.right]""")
    check("400 px: after a hit is chosen, the focus is on the panel's first control, on the screen",
          where[0] is True and where[1] >= 0 and where[2] <= 400, str(where))
    driver.set_window_size(1280, 800)

    # ---- the tree is one Tab stop -----------------------------------------------------------------
    open_page("#GPIO:2")
    js("document.getElementById('settings-toggle').focus()")
    stops = []
    for _ in range(2):
        press(Keys.TAB)
        stops.append(js("""const e = document.activeElement;
                           return e.closest('#tree') ? [e.getAttribute('role'), e.getAttribute('aria-current')] : e.id || e.tagName"""))
    roles = js("""const tree = document.getElementById('tree-items');
                  return [tree.getAttribute('role'), tree.querySelectorAll('[role=treeitem]').length,
                          tree.querySelectorAll('[tabindex="0"]').length]""")
    check("the tree is one Tab stop, the open entry's", stops[0] == ["treeitem", "page"] and isinstance(stops[1], str),
          str(stops))
    check("the tree is a tree of items, one of them reached by Tab", roles == ["tree", 530, 1], str(roles))

    # ---- the prototype's last line shows its underscores -------------------------------------------
    # The box's picture against the same box drawn with room to spare: what
    # the box clips (the underscores under the last line) is missing in the first.
    def ink(selector):
        return driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const picture = new Image();
            picture.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = picture.width; canvas.height = picture.height;
              const context = canvas.getContext('2d');
              context.drawImage(picture, 0, 0);
              const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
              let dark = 0;
              for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] < 300) ++dark;
              done(dark);
            };
            picture.src = 'data:image/png;base64,' + arguments[0];""",
            driver.find_element(By.CSS_SELECTOR, selector).screenshot_as_base64)

    # In each fixed-width font installed here (a Chinese desktop's ui-monospace is the second).
    for reference, font in (("GPIO:2", "DejaVu Sans Mono"), ("GPIO:2", "WenQuanYi Micro Hei Mono"),
                            ("TIM1:9", "WenQuanYi Micro Hei Mono")):
        open_page("#" + reference)
        js("document.documentElement.style.setProperty('--code-font', arguments[0])", f'"{font}"')
        as_drawn = ink("#panel .prototype")
        js("""const p = document.querySelector('#panel .prototype');
              p.style.overflow = 'visible'; p.style.paddingBottom = '1em'; p.style.lineHeight = '2'""")
        with_room = ink("#panel .prototype")
        check(f"{reference}, {font}: the prototype box shows every stroke of its text", as_drawn == with_room,
              f"{as_drawn} dark pixels, {with_room} with room")

    # ---- F1: the help page, from the core's text; Escape closes it, the focus back ----------------------
    open_page("#GPIO:2")
    js("document.querySelector('#panel select').focus()")
    press(Keys.F1)
    help_page = js("""const h = document.getElementById('help');
                      return h ? [h.open, h.querySelector('h2').textContent, h.querySelectorAll('th').length,
                                  h.textContent.includes('Ctrl+Shift+Z')] : null""")
    check("F1 shows the help page: its title, a row a key line", help_page is not None and help_page[:2] == [True, "快捷键与用法"] and
          help_page[2] >= 8 and help_page[3], str(help_page))
    press(Keys.ESCAPE)
    check("Escape closes the help page, the focus back where it was",
          (js("return document.getElementById('help').open"), js("return document.activeElement.dataset.id")) == (False, "1004"))

    # ---- the wheel scrolls the panel; it steps only a box with the focus ------------------------------
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
    driver.set_window_size(1280, 500)
    for where in ("unfocused", "focused"):
        open_page("#CAN:3")
        box = driver.find_element(By.CSS_SELECTOR, "#panel select")
        if where == "focused":
            js("arguments[0].focus()", box)
        else:
            js("document.getElementById('search').focus()")
        before = (js("return arguments[0].selectedIndex", box), js("return document.querySelector('.work').scrollTop"))
        ActionChains(driver).scroll_from_origin(ScrollOrigin.from_element(box), 0, 120).perform()
        time.sleep(0.3)
        after = (js("return arguments[0].selectedIndex", box), js("return document.querySelector('.work').scrollTop"))
        if where == "unfocused":
            check("the wheel over a box without the focus scrolls the panel, the box unchanged",
                  after[0] == before[0] and after[1] > before[1], f"{before} -> {after}")
        else:
            check("the wheel over the focused box steps it", after[0] == before[0] + 1, f"{before} -> {after}")
    driver.set_window_size(1280, 800)

    # ---- Ctrl+F and F3 focus the search; again there, they are the browser's ------------------------
    open_page("#GPIO:2")
    js("""window.lastKeyHandled = null;
          window.addEventListener('keydown', (e) => { window.lastKeyHandled = e.defaultPrevented; });""")
    for keys, name in (((Keys.CONTROL, "f"), "Ctrl+F"), ((Keys.F3,), "F3")):
        js("document.querySelector('#panel select').focus()")
        press(*keys)
        check(f"{name} from the panel focuses the search", focused() == "search" and js("return window.lastKeyHandled"))
        press(*keys)
        check(f"{name} in the search field is the browser's find", js("return window.lastKeyHandled") is False)

    # ---- a letter typed in the tree goes on in the search --------------------------------------------
    open_page("#CLK:1")
    js("document.querySelector('#tree-items a[aria-current]').focus()")
    press("t")
    press("i")
    press("m", "4")
    typed = (focused(), js("return document.getElementById('search').value"),
             js("return document.getElementById('results').hidden"))
    check("typing in the tree goes to the search", typed == ("search", "tim4", False), str(typed))
    press(Keys.ESCAPE)

    # ---- the status, and undo from anywhere but a text field ---------------------------------------------
    open_page("#CLK:1")
    driver.find_element(By.ID, "copy-all").click()
    driver.find_element(By.ID, "copy").click()
    wait.until(lambda d: status() == "已复制：CLK_DeInit(…)")
    driver.find_element(By.ID, "copy").click()
    driver.find_element(By.ID, "copy-all").click()
    wait.until(lambda d: status() != "已复制：CLK_DeInit(…)")
    check("Copy-all says how many lines it copied", status() == "已复制全部 2 行", status())
    places = [
        # where the focus is, and how it gets there
        ("the tree", "document.querySelector('#tree-items a[aria-current]').focus()"),
        ("the panel's Copy", "document.getElementById('copy').focus()"),
        ("a radio button", "document.querySelector('#panel input[type=radio]').focus()"),
        ("the page", "document.activeElement.blur()"),
        ("the code pane", "document.getElementById('pane').focus()"),
    ]
    for where, focus in places:
        open_page("#CLK:4")
        driver.find_element(By.ID, "copy-all").click()
        driver.find_element(By.ID, "copy").click()
        wait.until(lambda d: status().startswith("已复制："))
        js(focus)
        press(Keys.CONTROL, "z")
        outcome = (js("return document.getElementById('pane').value"), status())
        check(f"Ctrl+Z in {where} undoes, and says what", outcome == ("", "已撤销：复制 CLK_LSICmd(…)"), str(outcome))
    # In a text field Ctrl+Z is the field's own, unless Copy-all came just before.
    open_page("#FLASH:5")
    driver.find_element(By.ID, "copy").click()
    wait.until(lambda d: status().startswith("已复制"))
    field = driver.find_element(By.CSS_SELECTOR, '#panel [data-id="1005"]')
    field.send_keys("12")
    field.send_keys(Keys.CONTROL, "z")
    check("Ctrl+Z in a text field is the field's own", js("return document.getElementById('pane').value") != "")

    # ---- addresses: a function name in any case; names of nothing say so --------------------------------
    links = [
        # address, the entry shown, the status
        ("#gpio_init", "GPIO:2", ""),
        ("#Gpio_Init?1005=GPIO_PIN_4|GPIO_PIN_5", "GPIO:2", ""),
        ("#GPIO:99", "about", "链接中的“GPIO:99”不是任何函数，已显示关于页面"),
        ("#GPIO:2?1004=GPIOZ", "GPIO:2", "链接中的设置“1004=GPIOZ”无效，已忽略"),
        ("#GPIO:2?1004=GPIOZ&9999=1", "GPIO:2", "链接中的设置“1004=GPIOZ”“9999=1”无效，已忽略"),
    ]
    for fragment, entry, said in links:
        open_page(fragment)
        outcome = (js("return document.getElementById('panel').dataset.reference"), status())
        check(f"address {fragment}", outcome == (entry, said), str(outcome))

    # ---- each item's identifier in its tooltip, and beside it in a pick list ------------------------------
    open_page("#GPIO:2")
    titles = js("""return [...document.querySelectorAll('#panel select[data-id="1006"] option')]
                   .map((o) => [o.textContent, o.title])""")
    check("every item of a list has its identifier as its tooltip",
          len(titles) > 5 and all(t.startswith("GPIO_MODE_") for _, t in titles), str(titles[:2]))
    beside = js("""return [...document.querySelectorAll('#panel details.picks label')].map((l) => [l.title, l.textContent])""")
    check("a pick list's items have their identifier as tooltip", all(t and t in text for t, text in beside), str(beside[:2]))

    # ---- names and focus: an axe-style check of the page in several states ---------------------------------
    name_script = """
      const text = (e) => (e ? e.textContent.replace(/\\s+/g, ' ').trim() : '');
      const nameOf = (e) => {
        if (e.getAttribute('aria-labelledby'))
          return e.getAttribute('aria-labelledby').split(/\\s+/).map((id) => text(document.getElementById(id))).join(' ').trim();
        if (e.getAttribute('aria-label')) return e.getAttribute('aria-label').trim();
        if (e.labels && e.labels.length) return [...e.labels].map(text).join(' ').trim();
        if (['A', 'BUTTON', 'SUMMARY'].includes(e.tagName)) return text(e) || (e.getAttribute('title') || '').trim();
        if (e.tagName === 'IMG') return (e.getAttribute('alt') || '').trim();
        return (e.getAttribute('title') || '').trim();
      };
      const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
      const controls = [...document.querySelectorAll('input, select, textarea, button, summary, a[href], img, nav, section[aria-label]')]
        .filter(visible);
      const problems = [];
      for (const e of controls) if (!nameOf(e)) problems.push(`no name: ${e.outerHTML.slice(0, 80)}`);
      // Fields of one panel are told apart by their names.
      const names = new Map();
      for (const e of document.querySelectorAll('#panel input[type=text], #panel select, #panel summary')) {
        const name = nameOf(e);
        if (names.has(name)) problems.push(`two fields named "${name}"`);
        names.set(name, e);
      }
      return problems;"""
    states = [
        ("About", "", None),
        ("GPIO_Init", "#GPIO:2", None),
        ("GPIO_Init, pick list open", "#GPIO:2", "document.querySelector('#panel details.picks summary').click()"),
        ("CLK_ClockSwitchConfig", "#CLK:10", None),
        ("FLASH_ProgramByte", "#FLASH:6", None),
        ("settings open", "#TIM1:9", "document.getElementById('settings-toggle').click()"),
        ("search hits", "#CLK:1", "const s = document.getElementById('search'); s.value = 'timebase';"
                                  "s.dispatchEvent(new Event('input'))"),
    ]
    for name, fragment, action in states:
        open_page(fragment)
        if action:
            js(action)
        problems = js(name_script)
        check(f"names: {name}", not problems, "; ".join(problems[:4]))

    # The ring against what it touches: drawn inside the element (a negative
    # offset), the element's own background; outside, the page around it and
    # the halo between ring and element.
    focus_script = colour_script + """
      const e = document.activeElement, style = getComputedStyle(e);
      const width = style.outlineStyle === 'none' ? 0 : parseFloat(style.outlineWidth);
      const ring = rgb(style.outlineColor);
      if (parseFloat(style.outlineOffset) < 0) return [width, contrast(ring, backdrop(e)), 99];
      const halo = style.boxShadow.startsWith('rgb') ? contrast(ring, rgb(style.boxShadow).slice(0, 3)) : 99;
      return [width, contrast(ring, backdrop(e.parentElement || e)), halo];"""
    for theme in ("light", "dark"):
        scheme(theme)
        for name, fragment, action in states[1:3] + states[5:]:
            open_page(fragment)
            if action:
                js(action)
            js("document.activeElement.blur()")
            bad = []
            seen = set()
            for _ in range(45):
                press(Keys.TAB)
                here = js("const e = document.activeElement; return e === document.body ? '' : e.outerHTML.slice(0, 60)")
                if not here or here in seen:
                    break
                seen.add(here)
                width, around, halo = js(focus_script)
                if width < 2 or min(around, halo) < 3:
                    bad.append(f"{here} ({width}px, {around:.1f}:1, {halo:.1f}:1)")
            check(f"{theme} theme, {name}: every Tab stop shows a focus ring of 2 px at 3:1", not bad and len(seen) > 5,
                  f"{len(seen)} stops; " + "; ".join(bad[:3]))
    scheme("light")

    errors = [e["message"] for e in driver.get_log("browser")]
    check("no errors in the browser's console", not errors, "; ".join(errors[:3]))
finally:
    driver.quit()
    server.shutdown()

tally.finish()
