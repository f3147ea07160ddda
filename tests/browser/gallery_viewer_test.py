#!/usr/bin/env python3
"""The built gallery page, opened in headless Chromium and used as a visitor would."""

import argparse
import os
import pathlib
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser_support as support

ARGS = None
DRIVER = None
PICTURES = None
WORK = None

THEME = {
    "menuForeColor": "0xFFD700",
    "menuBackColor": "0x123456",
    "generalFontForeColor": "0xF0F0F0",
    "imageNORangeColor": "0xFF8800",
    "menuForeFontColor": "0xE0FFE0",
}
ALBUMS = [("1", "Holiday", "Summer 2006"), ("2", 'Trips & "Tours" <2006>', ""), ("3", "Later", "")]
PICS = [
    ("1", "Beach", (480, 360)),
    ("1", "", (360, 480)),
    ("2", "<b>bold</b> & more", (480, 120)),
    ("1", "Caf\u00e9 Z\u00fcrich", (480, 360)),
]


def rgb(hex_colour):
    value = hex_colour[-6:]
    return "rgb(%d, %d, %d)" % tuple(int(value[i:i + 2], 16) for i in (0, 2, 4))


def setUpModule():
    global DRIVER, PICTURES, WORK
    WORK = tempfile.TemporaryDirectory(prefix="pictavo-browser-")
    profile = os.path.join(WORK.name, "profile")
    DRIVER = support.start_chromium(ARGS.chromium, ARGS.chromedriver, profile)
    PICTURES = support.PictureCache(DRIVER)


def tearDownModule():
    DRIVER.quit()
    WORK.cleanup()


def template_text():
    return pathlib.Path(ARGS.template).read_text(encoding="utf-8")


def make_gallery(name, pics=PICS, albums=ALBUMS, theme=THEME, descriptor_js=None):
    folder = os.path.join(WORK.name, name)
    page = support.write_fixture_gallery(folder, template_text(), "Trip", pics, albums, theme,
                                         PICTURES, descriptor_js)
    return folder, os.path.basename(page)


class Page:
    """What a visitor sees and does, in terms of the page's elements."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get_log("browser")
        self.driver.get_log("performance")
        self.driver.get(url)
        self.wait(lambda d: d.execute_script("return document.documentElement.dataset.state"))
        return self.driver.execute_script("return document.documentElement.dataset.state")

    def wait(self, condition, timeout=10):
        return WebDriverWait(self.driver, timeout).until(condition)

    def css(self, selector):
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def one(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def style(self, selector, prop):
        return self.driver.execute_script(
            "return getComputedStyle(document.querySelector(arguments[0])).getPropertyValue(arguments[1])",
            selector, prop)

    def text(self, selector):
        return self.one(selector).text

    def press(self, key):
        self.driver.switch_to.active_element.send_keys(key)

    def wait_number(self, number):
        self.wait(lambda d: self.text("#number") == number)

    def photo_loaded(self):
        return self.driver.execute_script(
            "const p = document.querySelector('.photo');"
            "return p && p.complete && p.naturalWidth > 0 && !p.classList.contains('loading')"
            " ? p.getAttribute('src') : null")

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def requested_images(self):
        """Pictures requested since the last call, as paths relative to the page."""
        return [url[url.rindex("/images/") + 1:] for url in support.requested_urls(self.driver)
                if "/images/" in url]


class VisitorWalk:
    """One walk through the gallery: albums, thumbnails, pictures, keys, colours."""

    origin = None

    def url(self, folder, page):
        raise NotImplementedError

    def test_visitor_walks_through_the_gallery(self):
        folder, page_name = make_gallery("walk-" + self.origin)
        with self.url(folder, page_name) as url:
            page = Page(DRIVER)
            self.assertEqual(page.open(url), "ready")
            self.assertEqual(DRIVER.title, "Trip")

            titles = page.css(".album-title")
            self.assertEqual([t.text for t in titles], [a[1] for a in ALBUMS])
            self.assertTrue(all(t.is_displayed() for t in titles))
            self.assertEqual(page.style(".bar", "background-color"), rgb(THEME["menuBackColor"]))
            self.assertEqual(page.style(".album-title", "color"), rgb(THEME["menuForeFontColor"]))
            empty = page.css(".album")[2]
            self.assertFalse(empty.is_enabled())
            self.assertIn("No photos yet", empty.text)

            page.css(".album")[0].click()
            page.wait(lambda d: len(page.css(".thumb")) == 3)
            self.assertTrue(all(t.is_displayed() for t in page.css(".thumb")))
            page.wait(lambda d: d.execute_script(
                "return [...document.querySelectorAll('.thumb img')].every(i => i.complete && i.naturalWidth === 70)"))
            self.assertEqual(page.text("#heading"), "Holiday")
            self.assertEqual(page.style("#back", "color"), rgb(THEME["menuForeColor"]))

            page.css(".thumb")[1].click()
            page.wait_number("2 / 3")
            self.assertEqual(page.wait(lambda d: page.photo_loaded()), "images/1.jpg")
            self.assertEqual(page.one(".photo").get_attribute("alt"), "Photo 2 of 3, Holiday")
            self.assertEqual(page.text("#caption"), "")

            page.press(Keys.ARROW_RIGHT)
            page.wait_number("3 / 3")
            self.assertEqual(page.wait(lambda d: page.photo_loaded()), "images/3.jpg")
            self.assertEqual(page.text("#caption"), "Caf\u00e9 Z\u00fcrich")
            self.assertEqual(page.one(".photo").get_attribute("alt"), "Caf\u00e9 Z\u00fcrich")
            self.assertEqual(page.style("#number", "color"), rgb(THEME["imageNORangeColor"]))
            self.assertEqual(page.style("#caption", "color"), rgb(THEME["generalFontForeColor"]))
            self.assertEqual(DRIVER.switch_to.active_element.get_attribute("aria-current"), "true")
            DRIVER.save_screenshot(os.path.join(ARGS.output, "viewer-%s-picture.png" % self.origin))

            page.press(Keys.ARROW_LEFT)
            page.wait_number("2 / 3")
            page.press(Keys.HOME)
            page.wait_number("1 / 3")
            self.assertEqual(page.text("#caption"), "Beach")
            page.press(Keys.END)
            page.wait_number("3 / 3")

            page.press(Keys.ESCAPE)
            page.wait(lambda d: page.one("#albums").is_displayed())
            self.assertEqual(DRIVER.switch_to.active_element.text.splitlines()[0], "Holiday")
            DRIVER.save_screenshot(os.path.join(ARGS.output, "viewer-%s-albums.png" % self.origin))

            page.css(".album")[1].click()
            page.wait_number("1 / 1")
            self.assertEqual(page.text("#heading"), ALBUMS[1][1])
            self.assertEqual(page.text("#caption"), PICS[2][1])

            self.assertEqual(page.console_errors(), [])
            self.assertNotIn("images/_s.jpg", page.requested_images())


    def test_large_album_loads_only_what_is_shown(self):
        pics = [("1", "Photo %d" % (k + 1), (480, 360)) for k in range(200)]
        folder, page_name = make_gallery("large-" + self.origin, pics=pics,
                                         albums=[("1", "Two hundred", "")])
        with self.url(folder, page_name) as url:
            page = Page(DRIVER)
            self.assertEqual(page.open(url), "ready")
            requested = set(page.wait(lambda d: page.requested_images()))
            page.css(".album")[0].click()
            page.wait(lambda d: page.photo_loaded())
            page.wait(lambda d: requested.update(page.requested_images()) or "images/1.jpg" in requested)
            visible = DRIVER.execute_script(
                "const strip = document.getElementById('strip').getBoundingClientRect();"
                "return [...document.querySelectorAll('.thumb img')].filter(i => {"
                "  const r = i.getBoundingClientRect();"
                "  return r.right > strip.left && r.left < strip.right; }).map(i => i.dataset.src)")
            self.assertLess(len(visible), 20)
            expected = set(visible) | {"images/0.jpg", "images/1.jpg", "images/0_s.jpg", "images/background.jpg"}
            self.assertEqual(requested - expected, set())

            page.press(Keys.END)
            page.wait_number("200 / 200")
            self.assertEqual(page.wait(lambda d: page.photo_loaded()), "images/199.jpg")
            self.assertIn("images/199_s.jpg", page.requested_images())
            self.assertEqual(page.console_errors(), [])


class FileVisitorTest(VisitorWalk, unittest.TestCase):
    origin = "file"

    def url(self, folder, page):
        return _nullcontext(pathlib.Path(folder, page).as_uri())


class HttpVisitorTest(VisitorWalk, unittest.TestCase):
    origin = "http"

    def url(self, folder, page):
        return _served(folder, page)


class PageOnDiskTest(unittest.TestCase):
    """Cases that need no web server: colours, damaged data, the slideshow."""

    def open(self, name, **gallery):
        folder, page_name = make_gallery(name, **gallery)
        page = Page(DRIVER)
        return page, page.open(pathlib.Path(folder, page_name).as_uri())

    def test_unusable_theme_colours_give_readable_defaults(self):
        cases = [
            ("all white, as without a colour file",
             dict.fromkeys(THEME, "0xFFFFFF"),
             {"bar": "#FFFFFF", "title": "#000000", "back": "#000000", "number": "#FFFFFF", "caption": "#FFFFFF"}),
            ("malformed and empty",
             {"menuForeColor": "", "menuBackColor": "0x12", "generalFontForeColor": "white",
              "imageNORangeColor": "0xFF88001", "menuForeFontColor": "0xGG0000"},
             {"bar": "#1F2329", "title": "#FFFFFF", "back": "#FFFFFF", "number": "#FFCC4D", "caption": "#F2F2F2"}),
            ("lower case and hash forms",
             {"menuForeColor": "#ffd700", "menuBackColor": "0x0a0b0c", "generalFontForeColor": "0xabcdef",
              "imageNORangeColor": "0x00ff00", "menuForeFontColor": "0xfafafa"},
             {"bar": "#0A0B0C", "title": "#FAFAFA", "back": "#FFD700", "number": "#00FF00", "caption": "#ABCDEF"}),
        ]
        for index, (name, theme, expected) in enumerate(cases):
            with self.subTest(name):
                page, state = self.open("theme-%d" % index, theme=theme)
                self.assertEqual(state, "ready")
                self.assertEqual(page.style(".bar", "background-color"), rgb(expected["bar"]))
                self.assertEqual(page.style(".album-title", "color"), rgb(expected["title"]))
                page.css(".album")[0].click()
                page.wait_number("1 / 3")
                self.assertEqual(page.style("#back", "color"), rgb(expected["back"]))
                self.assertEqual(page.style("#number", "color"), rgb(expected["number"]))
                self.assertEqual(page.style("#caption", "color"), rgb(expected["caption"]))

    def test_damaged_or_missing_descriptor_is_explained(self):
        cases = [
            ("not well-formed", support.descriptor_script("<Gallery><images><pic></Gallery>")),
            ("another root element", support.descriptor_script("<Other/>")),
            ("script file missing", ""),
        ]
        for index, (name, script) in enumerate(cases):
            with self.subTest(name):
                folder, page_name = make_gallery("damaged-%d" % index, descriptor_js=script)
                if not script:
                    os.remove(os.path.join(folder, "images.xml.js"))
                page = Page(DRIVER)
                self.assertEqual(page.open(pathlib.Path(folder, page_name).as_uri()), "failed")
                self.assertIn("images.xml is missing or damaged", page.text("#message"))
                self.assertEqual(page.css(".album"), [])

    def test_slideshow_advances_until_paused(self):
        page, _ = self.open("slideshow")
        page.css(".album")[0].click()
        page.wait_number("1 / 3")
        page.one("#play").click()
        self.assertEqual(page.one("#play").get_attribute("aria-pressed"), "true")
        page.wait_number("2 / 3")
        page.one("#play").click()
        self.assertEqual(page.one("#play").get_attribute("aria-pressed"), "false")
        self.assertEqual(page.text("#number"), "2 / 3")

    def test_swipe_moves_between_pictures(self):
        page, _ = self.open("swipe")
        page.css(".album")[0].click()
        page.wait_number("1 / 3")
        self.swipe(page.one("#picture"), -150)
        page.wait_number("2 / 3")
        self.swipe(page.one("#picture"), 150)
        page.wait_number("1 / 3")

    def swipe(self, target, dx):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        from selenium.webdriver.common.actions import interaction
        actions = ActionBuilder(DRIVER, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        box = target.rect
        x, y = int(box["x"] + box["width"] / 2), int(box["y"] + box["height"] / 2)
        actions.pointer_action.move_to_location(x - dx // 2, y).pointer_down()
        actions.pointer_action.move_to_location(x + dx // 2, y).pointer_up()
        actions.perform()


class TemplateTest(unittest.TestCase):
    def test_each_placeholder_appears_once(self):
        text = template_text()
        for placeholder in ("{swfFileName}", "{width}", "{height}"):
            with self.subTest(placeholder):
                self.assertEqual(text.count(placeholder), 1)


def _nullcontext(value):
    import contextlib
    return contextlib.nullcontext(value)


def _served(folder, page):
    import contextlib
    import urllib.parse

    @contextlib.contextmanager
    def served():
        with support.serve_folder(folder) as base:
            yield base + urllib.parse.quote(page)
    return served()


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--chromedriver", required=True)
    parser.add_argument("--template", required=True, help="the page template")
    parser.add_argument("--output", required=True, help="folder for the screenshots")
    ARGS, rest = parser.parse_known_args()
    os.makedirs(ARGS.output, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
