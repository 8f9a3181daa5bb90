#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""The README's pictures of the web page: headless Chromium in Russian, segments b and c lit
and converted, segcode's answer and picture beside them; or with --frames, the animation
panel: HELLO scrolled across a TM1637 board, its fifth frame shown.
Usage: web_page.py PAGE PNG [--frames]"""
import pathlib
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--lang=ru",
                 "--window-size=1100,1400"):
    options.add_argument(argument)
options.add_experimental_option("prefs", {"intl.accept_languages": "ru"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
try:
    frames = sys.argv[3:] == ["--frames"]
    driver.get(pathlib.Path(sys.argv[1]).resolve().as_uri() + ("#command=frames&module=TM1637-4" if frames else ""))

    def wait_for(condition, what):
        deadline = time.monotonic() + 20
        while driver.execute_script("return " + condition) is not True:
            if time.monotonic() > deadline:
                sys.exit(f"the page never showed {what}")
            time.sleep(0.02)

    wait_for("document.body.dataset.ready === 'true' && document.getElementById('segcode-form').dataset.busy === 'false'",
             "itself ready")
    if frames:
        driver.find_element(By.ID, "fr-scroll").click()
        wait_for("document.getElementById('fr-list').options.length === 10", "the frames")
        driver.execute_script("const l = document.getElementById('fr-list'); l.selectedIndex = 4;"
                              "l.dispatchEvent(new Event('change'))")
        driver.execute_script("document.activeElement.blur()")
        driver.find_element(By.ID, "fr-panel").screenshot(sys.argv[2])
    else:
        for element_id in ("sb", "sc", "Button2"):
            driver.find_element(By.ID, element_id).click()
        driver.execute_script("document.activeElement.blur()")
        driver.save_screenshot(sys.argv[2])
finally:
    driver.quit()
