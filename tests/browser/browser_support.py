"""Headless Chromium, a local web server and hand-made galleries for the browser tests."""

import base64
import contextlib
import functools
import http.server
import json
import os
import shutil
import tempfile
import threading
from xml.sax.saxutils import escape

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM_FLAGS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--window-size=1000,760",
]


def requested_urls(driver):
    """URLs the page asked for since the last call, from the browser's network log."""
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def start_chromium(chromium, chromedriver, profile_folder):
    """A fresh headless Chromium with its own profile that keeps the console and network logs."""
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in CHROMIUM_FLAGS:
        options.add_argument(flag)
    options.add_argument("--user-data-dir=" + profile_folder)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service(executable_path=chromedriver), options=options)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve_folder(folder):
    """Serves folder on a free port of 127.0.0.1; yields the base URL ending in '/'."""
    handler = functools.partial(_QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


_JPEG_SCRIPT = """
const [width, height, label, hue] = arguments;
const canvas = document.createElement('canvas');
canvas.width = width;
canvas.height = height;
const g = canvas.getContext('2d');
const gradient = g.createLinearGradient(0, 0, width, height);
gradient.addColorStop(0, 'hsl(' + hue + ', 65%, 60%)');
gradient.addColorStop(1, 'hsl(' + (hue + 50) + ', 65%, 28%)');
g.fillStyle = gradient;
g.fillRect(0, 0, width, height);
g.fillStyle = 'rgba(255, 255, 255, 0.85)';
g.font = 'bold ' + Math.round(Math.min(width, height) / 3) + 'px sans-serif';
g.textAlign = 'center';
g.textBaseline = 'middle';
g.fillText(label, width / 2, height / 2);
return canvas.toDataURL('image/jpeg', 0.9).split(',')[1];
"""


def render_jpeg(driver, width, height, label, hue):
    """JPEG bytes of a labelled gradient, drawn by the browser's own canvas."""
    driver.get("about:blank")
    return base64.b64decode(driver.execute_script(_JPEG_SCRIPT, width, height, label, hue))


def attr(value):
    return escape(value, {'"': "&quot;"})


def descriptor_text(pics, albums, theme):
    """images.xml for pics [(albumId, caption)] and albums [(id, title, desc)]."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Gallery>", "  <images>"]
    for k, (album_id, caption) in enumerate(pics):
        lines += [
            "    <pic>",
            '      <image url="images/%d.jpg" albumId="%s"/>' % (k, album_id),
            '      <thumbImage url="images/%d_s.jpg"/>' % k,
            '      <caption content="%s"/>' % attr(caption),
            "    </pic>",
        ]
    lines.append("  </images>")
    lines.append("  <Albums>")
    for album_id, title, desc in albums:
        first = next((str(k) for k, pic in enumerate(pics) if pic[0] == album_id), "")
        lines.append(
            '    <Album id="%s" thumbImage="images/%s_s.jpg" backgroundMusic="loop.mp3" title="%s" desc="%s"/>'
            % (album_id, first, attr(title), attr(desc)))
    lines.append("  </Albums>")
    names = ["menuForeColor", "menuBackColor", "generalFontForeColor", "imageNORangeColor", "menuForeFontColor"]
    lines.append("  <Theme " + " ".join('%s="%s"' % (n, attr(theme.get(n, ""))) for n in names) + "/>")
    lines.append("</Gallery>")
    return "\n".join(lines) + "\n"


def descriptor_script(xml_text):
    """images.xml.js as the build writes it: the descriptor text in one global."""
    return "window.pictavoGalleryXml = " + json.dumps(xml_text, ensure_ascii=True) + ";\n"


def fill_template(template_text, title):
    """The page as the build fills it, placeholder after placeholder."""
    return (template_text.replace("{swfFileName}", title + ".swf")
            .replace("{width}", "800").replace("{height}", "600"))


class PictureCache:
    """Renders each distinct fixture picture once per run."""

    def __init__(self, driver):
        self.driver = driver
        self.cache = {}

    def get(self, width, height, label, hue):
        key = (width, height, label, hue)
        if key not in self.cache:
            self.cache[key] = render_jpeg(self.driver, width, height, label, hue)
        return self.cache[key]


def write_fixture_gallery(folder, template_text, title, pics, albums, theme, pictures,
                          descriptor_js=None):
    """A gallery folder as a build leaves it, made by hand.

    pics: [(albumId, caption, (width, height))] in photo-sequence order.
    descriptor_js: the text of images.xml.js; by default the descriptor's.
    """
    images = os.path.join(folder, "images")
    os.makedirs(images, exist_ok=True)
    for k, (_, _, (width, height)) in enumerate(pics):
        hue = (k * 47) % 360
        with open(os.path.join(images, "%d.jpg" % k), "wb") as out:
            out.write(pictures.get(width, height, str(k + 1), hue))
        with open(os.path.join(images, "%d_s.jpg" % k), "wb") as out:
            out.write(pictures.get(70, 70, str(k + 1), hue))
    with open(os.path.join(images, "background.jpg"), "wb") as out:
        out.write(pictures.get(1024, 768, "", 200))
    xml_text = descriptor_text([(a, c) for a, c, _ in pics], albums, theme)
    with open(os.path.join(folder, "images.xml"), "w", encoding="utf-8", newline="\n") as out:
        out.write(xml_text)
    with open(os.path.join(folder, "images.xml.js"), "w", encoding="ascii", newline="\n") as out:
        out.write(descriptor_js if descriptor_js is not None else descriptor_script(xml_text))
    page = os.path.join(folder, title + ".html")
    with open(page, "w", encoding="utf-8", newline="") as out:
        out.write(fill_template(template_text, title).replace("\r\n", "\n").replace("\n", "\r\n"))
    return page


@contextlib.contextmanager
def temporary_folder(prefix):
    folder = tempfile.mkdtemp(prefix=prefix)
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)
