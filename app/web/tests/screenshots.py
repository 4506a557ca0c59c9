#!/usr/bin/python3
"""Pictures of the web page in headless Chromium: the clock-switch panel with
two snippets in the code pane, at 1280x800 and on a 400x800 phone screen
(drawer closed, and drawer open); and GPIO_Init with two pins picked.

    /usr/bin/python3 screenshots.py SITE_DIR OUT_DIR
"""
import os
import sys

from selenium.webdriver.common.by import By

from page_server import chromium, serve

site, out = sys.argv[1], sys.argv[2]


base, server = serve(site)
driver = chromium("--hide-scrollbars")

def shot(width, height, name, fragment, drawer=False):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 700})
    driver.get(base + fragment)
    driver.execute_script("return document.documentElement.dataset.ready")
    for _ in range(200):
        if driver.execute_script("return document.documentElement.dataset.ready === 'true'"):
            break
    driver.execute_script("window.tavrelo.copyAll()")
    driver.execute_script("document.getElementById('status').textContent = ''")
    driver.find_element(By.CSS_SELECTOR, '#panel [data-id="1008"]').click()
    driver.find_element(By.ID, "copy").click()
    driver.execute_script("location.hash = '#CLK:4'")
    driver.find_element(By.CSS_SELECTOR, '#panel [data-id="1002"]').click()
    driver.find_element(By.ID, "copy").click()
    driver.execute_script("history.back()")
    driver.execute_script("return 0")
    if drawer:
        driver.find_element(By.ID, "drawer-toggle").click()
    driver.execute_script("return new Promise((r) => setTimeout(r, 400))")  # the status and the drawer settle
    path = os.path.join(out, name)
    with open(path, "wb") as f:
        f.write(driver.get_screenshot_as_png())
    print(path)


def picks_shot(name):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    driver.get(base + "#GPIO:2?1005=4|5")
    for _ in range(200):
        if driver.execute_script("return document.documentElement.dataset.ready === 'true'"):
            break
    driver.execute_script("window.tavrelo.copyAll(); window.tavrelo.copyEntry();"
                          "document.querySelector('#panel [data-id=\"1005\"]').open = true;")
    driver.execute_script("return new Promise((r) => setTimeout(r, 400))")
    driver.execute_script("document.getElementById('status').textContent = ''")  # no user gesture, no clipboard
    path = os.path.join(out, name)
    with open(path, "wb") as f:
        f.write(driver.get_screenshot_as_png())
    print(path)


try:
    picks_shot("web-gpio-picks.png")
    shot(1280, 800, "web-clk-switch.png", "#CLK:10")
    shot(400, 800, "web-clk-switch-400.png", "#CLK:10")
    shot(400, 800, "web-drawer-400.png", "#CLK:10", drawer=True)
finally:
    driver.quit()
    server.shutdown()
