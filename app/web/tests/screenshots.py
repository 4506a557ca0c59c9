#!/usr/bin/python3
"""Pictures of the web page in headless Chromium: the clock-switch panel with
two snippets in the code pane, at 1280x800 in the light and the dark theme
and on a 400x800 phone screen (drawer closed, and drawer open); GPIO_Init
with two pins picked; a search with the matched letters marked.

    /usr/bin/python3 screenshots.py SITE_DIR OUT_DIR
"""
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_server import chromium, serve

site, out = sys.argv[1], sys.argv[2]


base, server = serve(site)
driver = chromium("--hide-scrollbars")
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": base.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def fresh(fragment, dark=False):
    """The page at `fragment` as a first visit sees it (nothing kept)."""
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
    driver.get(base)
    driver.execute_script("localStorage.clear()")
    driver.get("about:blank")
    driver.get(base + fragment)
    for _ in range(200):
        if driver.execute_script("return document.documentElement.dataset.ready === 'true'"):
            break


def viewport(width=1280, height=800):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 700})


def settle(ms):
    driver.execute_script(f"return new Promise((r) => setTimeout(r, {ms}))")


def save(name):
    path = os.path.join(out, name)
    with open(path, "wb") as f:
        f.write(driver.get_screenshot_as_png())
    print(path)


def shot(width, height, name, fragment, drawer=False, dark=False):
    viewport(width, height)
    fresh(fragment, dark)
    driver.find_element(By.CSS_SELECTOR, '#panel [data-id="1008"]').click()
    driver.find_element(By.ID, "copy").click()
    driver.execute_script("location.hash = '#CLK:4'")
    driver.find_element(By.CSS_SELECTOR, '#panel [data-id="1002"]').click()
    driver.find_element(By.ID, "copy").click()
    driver.execute_script("history.back()")
    driver.execute_script("return 0")
    if drawer:
        driver.find_element(By.ID, "drawer-toggle").click()
    settle(400)  # the status and the drawer settle
    driver.execute_script("document.getElementById('status').textContent = ''")
    save(name)


def picks_shot(name):
    viewport()
    fresh("#GPIO:2?1005=4|5")
    driver.execute_script("window.tavrelo.copyEntry();"
                          "document.querySelector('#panel [data-id=\"1005\"]').open = true;")
    settle(400)
    driver.execute_script("document.getElementById('status').textContent = ''")  # no user gesture, no clipboard
    save(name)


def search_shot(name, query):
    viewport()
    fresh("#TIM4:2")
    field = driver.find_element(By.ID, "search")
    field.send_keys(query)
    driver.execute_script("document.querySelector('#results a').focus()")
    settle(300)
    save(name)


def paste_shot(name, code):
    """A call pasted into the search: its panel with the values read, the status saying so."""
    viewport()
    fresh("#CLK:1")
    driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; navigator.clipboard.writeText(arguments[0]).then(done, done);", code)
    field = driver.find_element(By.ID, "search")
    field.click()
    field.send_keys(Keys.CONTROL, "v")
    settle(300)
    save(name)


def help_shot(name):
    viewport()
    fresh("#GPIO:2")
    driver.switch_to.active_element.send_keys(Keys.F1)
    settle(300)
    save(name)


try:
    search_shot("web-search.png", "timebase")
    search_shot("web-search-task.png", "看门狗 刷新")
    paste_shot("web-paste.png", "  /* LED */ GPIO_Init(GPIOB,\n      GPIO_PIN_5 | GPIO_PIN_2,\n      GPIO_MODE_OUT_PP_LOW_FAST);")
    help_shot("web-help.png")
    picks_shot("web-gpio-picks.png")
    shot(1280, 800, "web-clk-switch.png", "#CLK:10")
    shot(1280, 800, "web-dark.png", "#CLK:10", dark=True)
    shot(400, 800, "web-clk-switch-400.png", "#CLK:10")
    shot(400, 800, "web-drawer-400.png", "#CLK:10", drawer=True)
finally:
    driver.quit()
    server.shutdown()
