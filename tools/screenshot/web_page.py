#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""The README's picture of the web page: headless Chromium in Russian, segments b and c lit
and converted, segcode's answer and picture beside them. Usage: web_page.py PAGE PNG"""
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
    driver.get(pathlib.Path(sys.argv[1]).resolve().as_uri())
    deadline = time.monotonic() + 20
    while driver.execute_script("return document.body.dataset.ready === 'true' && "
                                "document.getElementById('segcode-form').dataset.busy === 'false'") is not True:
        if time.monotonic() > deadline:
            sys.exit("the page never became ready")
        time.sleep(0.02)
    for element_id in ("sb", "sc", "Button2"):
        driver.find_element(By.ID, element_id).click()
    driver.execute_script("document.activeElement.blur()")
    driver.save_screenshot(sys.argv[2])
finally:
    driver.quit()
