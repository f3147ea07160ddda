"""Headless Chromium, a local web server, source photos and projects for the browser tests."""

import base64
import contextlib
import functools
import http.server
import json
import os
import subprocess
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


def descriptor_script(xml_text):
    """An images.xml.js that carries xml_text, for galleries changed by a test."""
    return "window.pictavoGalleryXml = " + json.dumps(xml_text, ensure_ascii=True) + ";\n"


def write_project(file_name, title, albums, photos):
    """A project file: albums [(id, title, desc)], photos [(title, file name, albumId)]."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<PictavoBuilder>", "  <Project>",
             "    <tabTheme>", "      <themeIndex>1</themeIndex>", "    </tabTheme>",
             "    <tabBuild>", "      <galleryTitle>%s</galleryTitle>" % escape(title),
             "      <outputPath></outputPath>", "      <previewAfterBuild>False</previewAfterBuild>",
             "    </tabBuild>", "    <tabEditAlbums>", "      <albums>"]
    for album_id, album_title, desc in albums:
        amount = sum(1 for photo in photos if photo[2] == album_id)
        lines.append('        <Album id="%s" title="%s" amount="%d" desc="%s"/>'
                     % (album_id, attr(album_title), amount, attr(desc)))
    lines += ["      </albums>", "      <photos>"]
    for photo_id, (photo_title, photo_file, album_id) in enumerate(photos, start=1):
        lines.append('        <photo id="%d" title="%s" fileName="%s" albumId="%s"/>'
                     % (photo_id, attr(photo_title), attr(photo_file), album_id))
    lines += ["      </photos>", "    </tabEditAlbums>", "  </Project>", "</PictavoBuilder>"]
    with open(file_name, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def build_gallery(pictavo, project_file, output_folder):
    """Runs the headless build; returns the gallery folder and the page's file name."""
    result = subprocess.run([pictavo, "build", project_file, "--output", output_folder, "--yes"],
                            capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        raise AssertionError("pictavo build failed (%d): %s" % (result.returncode, result.stderr))
    page = next(line[len("Page: "):] for line in result.stdout.splitlines() if line.startswith("Page: "))
    return os.path.dirname(page), os.path.basename(page)
