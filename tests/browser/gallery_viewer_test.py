#!/usr/bin/env python3
"""Galleries built by the headless command, opened in headless Chromium and used as a visitor would."""

import argparse
import contextlib
import os
import pathlib
import re
import shutil
import sys
import tempfile
import unittest
import urllib.parse
import wave
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser_support as support

ARGS = None
DRIVER = None
WORK = None
GALLERIES = {}

TITLE = 'Trip & "Friends"'
ALBUMS = [("1", "Holiday", "Summer 2006"), ("2", 'Trips & "Tours" <2006>', ""), ("3", "Later", "")]
# (caption, source size, album): sizes give a wide, an upright and a flat display picture.
PHOTOS = [
    ("Beach", (800, 600), "1"),
    ("", (600, 800), "1"),
    ("<b>bold</b> & more", (1200, 300), "2"),
    ("Caf\u00e9 Z\u00fcrich", (640, 480), "1"),
]
LARGE_COUNT = 200


def setUpModule():
    global DRIVER, WORK
    WORK = tempfile.TemporaryDirectory(prefix="pictavo-browser-")
    DRIVER = support.start_chromium(ARGS.chromium, ARGS.chromedriver, os.path.join(WORK.name, "profile"))
    photos = []
    for k, (caption, (width, height), album) in enumerate(PHOTOS):
        photos.append((caption, source_photo("photo%d.jpg" % k, width, height, str(k + 1), k * 70), album))
    GALLERIES["walk"] = build("walk", TITLE, ALBUMS, photos)
    large = source_photo("large.jpg", 800, 600, "L", 200)
    GALLERIES["large"] = build("large", "Large", [("1", "Two hundred", "")],
                               [("Photo %d" % (k + 1), large, "1") for k in range(LARGE_COUNT)])


def tearDownModule():
    DRIVER.quit()
    WORK.cleanup()


def source_photo(name, width, height, label, hue):
    path = os.path.join(WORK.name, "photos", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(support.render_jpeg(DRIVER, width, height, label, hue))
    return path


def build(name, title, albums, photos):
    project = os.path.join(WORK.name, name + ".pvj")
    support.write_project(project, title, albums, photos)
    return support.build_gallery(ARGS.pictavo, project, os.path.join(WORK.name, name))


def variant(name, source, descriptor):
    """A copy of a built gallery whose descriptor (in both files) becomes descriptor(text)."""
    folder, page = GALLERIES[source]
    copy = os.path.join(WORK.name, "variants", name)
    shutil.copytree(folder, copy)
    text = descriptor(pathlib.Path(folder, "images.xml").read_text(encoding="utf-8"))
    pathlib.Path(copy, "images.xml").write_text(text, encoding="utf-8")
    script = pathlib.Path(copy, "images.xml.js")
    if text:
        script.write_text(support.descriptor_script(text), encoding="ascii")
    else:
        script.unlink()
    return copy, page


def theme_of(folder):
    return ElementTree.parse(os.path.join(folder, "images.xml")).getroot().find("Theme").attrib


def rgb(hex_colour):
    value = hex_colour[-6:]
    return "rgb(%d, %d, %d)" % tuple(int(value[i:i + 2], 16) for i in (0, 2, 4))


def file_url(folder, page):
    return contextlib.nullcontext(pathlib.Path(folder, page).as_uri())


@contextlib.contextmanager
def http_url(folder, page):
    with support.serve_folder(folder) as base:
        yield base + urllib.parse.quote(page)


class Page:
    """What a visitor sees and does, in terms of the page's elements."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get_log("browser")
        self.driver.get_log("performance")
        self.driver.get(url)
        return self.wait(lambda d: d.execute_script("return document.documentElement.dataset.state"))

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

    def photo_size(self):
        return self.driver.execute_script(
            "const p = document.querySelector('.photo'); return [p.naturalWidth, p.naturalHeight]")

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def requested_images(self):
        """Pictures requested since the last call, as paths relative to the page."""
        return [url[url.rindex("/images/") + 1:] for url in support.requested_urls(self.driver)
                if "/images/" in url]

    def swipe(self, selector, dx):
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        box = self.one(selector).rect
        x, y = int(box["x"] + box["width"] / 2), int(box["y"] + box["height"] / 2)
        actions.pointer_action.move_to_location(x - dx // 2, y).pointer_down()
        actions.pointer_action.move_to_location(x + dx // 2, y).pointer_up()
        actions.perform()


class VisitorWalk:
    """The same visit over file:// and over http://127.0.0.1."""

    origin = None
    url = None

    def test_visitor_walks_through_the_gallery(self):
        folder, page_name = GALLERIES["walk"]
        theme = theme_of(folder)
        with type(self).url(folder, page_name) as url:
            page = Page(DRIVER)
            self.assertEqual(page.open(url), "ready")
            self.assertEqual(DRIVER.title, TITLE)

            titles = page.css(".album-title")
            self.assertEqual([t.text for t in titles], [a[1] for a in ALBUMS])
            self.assertTrue(all(t.is_displayed() for t in titles))
            self.assertEqual(page.style(".bar", "background-color"), rgb(theme["menuBackColor"]))
            self.assertEqual(page.style(".album-title", "color"), rgb(theme["menuForeFontColor"]))
            empty = page.css(".album")[2]
            self.assertFalse(empty.is_enabled())
            self.assertIn("No photos yet", empty.text)

            page.css(".album")[0].click()
            page.wait(lambda d: len(page.css(".thumb")) == 3)
            self.assertTrue(all(t.is_displayed() for t in page.css(".thumb")))
            page.wait(lambda d: d.execute_script(
                "return [...document.querySelectorAll('.thumb img')].every(i => i.complete && i.naturalWidth === 70)"))
            self.assertEqual(page.text("#heading"), "Holiday")
            self.assertEqual(page.style("#back", "color"), rgb(theme["menuForeColor"]))

            page.css(".thumb")[1].click()
            page.wait_number("2 / 3")
            self.assertEqual(page.wait(lambda d: page.photo_loaded()), "images/1.jpg")
            self.assertEqual(page.photo_size(), [360, 480])
            page.wait(lambda d: "busy" not in page.one("#picture").get_attribute("class"))
            self.assertEqual(page.one(".photo").get_attribute("alt"), "Photo 2 of 3, Holiday")
            self.assertEqual(page.text("#caption"), "")

            page.press(Keys.ARROW_RIGHT)
            page.wait_number("3 / 3")
            self.assertEqual(page.wait(lambda d: page.photo_loaded()), "images/3.jpg")
            self.assertEqual(page.text("#caption"), "Caf\u00e9 Z\u00fcrich")
            self.assertEqual(page.one(".photo").get_attribute("alt"), "Caf\u00e9 Z\u00fcrich")
            self.assertEqual(page.style("#number", "color"), rgb(theme["imageNORangeColor"]))
            self.assertEqual(page.style("#caption", "color"), rgb(theme["generalFontForeColor"]))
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
            self.assertEqual(page.text("#caption"), PHOTOS[2][0])
            self.assertEqual(page.wait(lambda d: page.photo_loaded()), "images/2.jpg")

            self.assertEqual(page.console_errors(), [])
            self.assertNotIn("images/_s.jpg", page.requested_images())

    def test_large_album_loads_only_what_is_shown(self):
        folder, page_name = GALLERIES["large"]
        with type(self).url(folder, page_name) as url:
            page = Page(DRIVER)
            self.assertEqual(page.open(url), "ready")
            requested = set()
            page.wait(lambda d: requested.update(page.requested_images()) or "images/0_s.jpg" in requested)
            on_card = DRIVER.execute_script(
                "return [...document.querySelectorAll('.album img')].map(i => i.dataset.src)")
            self.assertEqual(on_card, ["images/%d_s.jpg" % k for k in range(4)])
            page.css(".album")[0].click()
            page.wait(lambda d: page.photo_loaded())
            page.wait(lambda d: requested.update(page.requested_images()) or "images/1.jpg" in requested)
            visible = DRIVER.execute_script(
                "const strip = document.getElementById('strip').getBoundingClientRect();"
                "return [...document.querySelectorAll('.thumb img')].filter(i => {"
                "  const r = i.getBoundingClientRect();"
                "  return r.right > strip.left && r.left < strip.right; }).map(i => i.dataset.src)")
            self.assertLess(len(visible), 20)
            expected = set(visible) | set(on_card) | {"images/0.jpg", "images/1.jpg", "images/background.jpg"}
            self.assertEqual(requested - expected, set())

            page.press(Keys.END)
            page.wait_number("%d / %d" % (LARGE_COUNT, LARGE_COUNT))
            self.assertEqual(page.wait(lambda d: page.photo_loaded()), "images/%d.jpg" % (LARGE_COUNT - 1))
            self.assertIn("images/%d_s.jpg" % (LARGE_COUNT - 1), page.requested_images())
            self.assertEqual(page.console_errors(), [])


class FileVisitorTest(VisitorWalk, unittest.TestCase):
    origin = "file"
    url = staticmethod(file_url)


class HttpVisitorTest(VisitorWalk, unittest.TestCase):
    origin = "http"
    url = staticmethod(http_url)


class PageOnDiskTest(unittest.TestCase):
    """Cases that need no web server: colours, damaged data, slideshow, swipes."""

    def open(self, folder, page_name):
        page = Page(DRIVER)
        return page, page.open(pathlib.Path(folder, page_name).as_uri())

    def test_unusable_theme_colours_give_readable_defaults(self):
        names = ["menuForeColor", "menuBackColor", "generalFontForeColor", "imageNORangeColor", "menuForeFontColor"]
        cases = [
            ("all white, as without a colour file", ["0xFFFFFF"] * 5,
             {"back": "#000000", "bar": "#FFFFFF", "caption": "#FFFFFF", "number": "#FFFFFF", "title": "#000000"}),
            ("malformed and empty", ["", "0x12", "white", "0xFF88001", "0xGG0000"],
             {"back": "#FFFFFF", "bar": "#1F2329", "caption": "#F2F2F2", "number": "#FFCC4D", "title": "#FFFFFF"}),
            ("lower case and hash forms", ["#ffd700", "0x0a0b0c", "0xabcdef", "0x00ff00", "0xfafafa"],
             {"back": "#FFD700", "bar": "#0A0B0C", "caption": "#ABCDEF", "number": "#00FF00", "title": "#FAFAFA"}),
        ]
        for index, (name, colours, expected) in enumerate(cases):
            with self.subTest(name):
                theme = "<Theme " + " ".join('%s="%s"' % pair for pair in zip(names, colours)) + " />"
                folder, page_name = variant("theme-%d" % index, "walk",
                                            lambda text: re.sub(r"<Theme [^>]*/>", theme, text))
                page, state = self.open(folder, page_name)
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
            ("not well-formed", lambda text: text.replace("</Gallery>", "")),
            ("another root element", lambda text: "<Other/>"),
            ("script file missing", lambda text: ""),
        ]
        for index, (name, damage) in enumerate(cases):
            with self.subTest(name):
                page, state = self.open(*variant("damaged-%d" % index, "walk", damage))
                self.assertEqual(state, "failed")
                self.assertIn("images.xml is missing or damaged", page.text("#message"))
                self.assertEqual(page.css(".album"), [])

    def test_slideshow_advances_until_paused(self):
        page, _ = self.open(*GALLERIES["walk"])
        page.css(".album")[0].click()
        page.wait_number("1 / 3")
        page.one("#play").click()
        self.assertEqual(page.one("#play").get_attribute("aria-pressed"), "true")
        page.wait_number("2 / 3")
        page.one("#play").click()
        self.assertEqual(page.one("#play").get_attribute("aria-pressed"), "false")
        self.assertEqual(page.text("#number"), "2 / 3")

    def test_swipes_and_back_button_move_through_the_gallery(self):
        page, _ = self.open(*GALLERIES["walk"])
        page.css(".album")[0].click()
        page.wait_number("1 / 3")
        page.swipe("#picture", -150)
        page.wait_number("2 / 3")
        page.swipe("#picture", 150)
        page.wait_number("1 / 3")
        DRIVER.back()
        page.wait(lambda d: page.one("#albums").is_displayed())
        DRIVER.forward()
        page.wait(lambda d: page.one("#viewer").is_displayed())
        self.assertEqual(page.text("#heading"), "Holiday")


    def test_music_plays_only_when_asked_for_and_present(self):
        for present in (False, True):
            with self.subTest(music_file=present):
                folder, page_name = variant("music-%s" % present, "walk", lambda text: text)
                if present:
                    write_silence(os.path.join(folder, "loop.mp3"))
                page, _ = self.open(folder, page_name)
                page.css(".album")[0].click()
                page.wait_number("1 / 3")
                self.assertFalse(any(u.endswith("/loop.mp3") for u in support.requested_urls(DRIVER)))
                page.one("#sound").click()
                if present:
                    page.wait(lambda d: d.execute_script("return document.getElementById('sound')"
                                                         ".getAttribute('aria-pressed') === 'true'"))
                    page.one("#sound").click()
                    self.assertEqual(page.one("#sound").get_attribute("aria-pressed"), "false")
                else:
                    page.wait(lambda d: page.text("#status") == "This gallery has no music.")
                    self.assertFalse(page.one("#sound").is_enabled())


def write_silence(file_name):
    """A second of silence as WAV; the browser plays it whatever its name says."""
    with wave.open(file_name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(8000)
        out.writeframes(b"\0\0" * 8000)


class TemplateTest(unittest.TestCase):
    def test_each_placeholder_appears_once(self):
        text = pathlib.Path(ARGS.template).read_text(encoding="utf-8")
        for placeholder in ("{swfFileName}", "{width}", "{height}"):
            with self.subTest(placeholder):
                self.assertEqual(text.count(placeholder), 1)


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--chromedriver", required=True)
    parser.add_argument("--pictavo", required=True, help="the program that builds the galleries")
    parser.add_argument("--template", required=True, help="the page template")
    parser.add_argument("--output", required=True, help="folder for the screenshots")
    ARGS, rest = parser.parse_known_args()
    os.makedirs(ARGS.output, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
