#!/usr/bin/env python3
"""How fast a built gallery of many photos becomes usable in headless Chromium, and what it loads.

Builds a one-album gallery of COUNT photos with the headless command, opens its
page RUNS times over file:// in a fresh Chromium, and prints the median time from
navigation to the viewer being ready (albums shown, keys and clicks wired), the
time to open the album, and how many pictures the page requested against how
many thumbnails are visible.
"""

import argparse
import os
import pathlib
import statistics
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

import browser_support as support


def measure_once(driver, url):
    driver.get_log("performance")
    driver.get(url)
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return document.documentElement.dataset.state") == "ready")
    ready = driver.execute_script("return performance.getEntriesByName('gallery-ready')[0].startTime")
    opening = driver.execute_script(
        "const start = performance.now();"
        "document.querySelector('.album').click();"
        "return performance.now() - start")
    WebDriverWait(driver, 10).until(lambda d: d.execute_script(
        "const p = document.querySelector('.photo'); return p && p.complete && p.naturalWidth > 0"))
    requested = set()
    WebDriverWait(driver, 10).until(lambda d: requested.update(
        u for u in support.requested_urls(d) if "/images/" in u) or any(u.endswith("/1.jpg") for u in requested))
    visible = driver.execute_script(
        "const strip = document.getElementById('strip').getBoundingClientRect();"
        "return [...document.querySelectorAll('.thumb img')].filter(i => {"
        "  const r = i.getBoundingClientRect(); return r.right > strip.left && r.left < strip.right; }).length")
    return ready, opening, len(requested), visible


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--chromedriver", default="/usr/bin/chromedriver")
    parser.add_argument("--pictavo", required=True)
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="pictavo-measure-") as work:
        driver = support.start_chromium(args.chromium, args.chromedriver, os.path.join(work, "profile"))
        try:
            photo = os.path.join(work, "photo.jpg")
            pathlib.Path(photo).write_bytes(support.render_jpeg(driver, 800, 600, "P", 200))
            project = os.path.join(work, "large.pvj")
            support.write_project(project, "Large", [("1", "Many photos", "")],
                                  [("Photo %d" % (k + 1), photo, "1") for k in range(args.count)])
            folder, page = support.build_gallery(args.pictavo, project, os.path.join(work, "out"))
            url = pathlib.Path(folder, page).as_uri()
            results = [measure_once(driver, url) for _ in range(args.runs)]
        finally:
            driver.quit()

    ready = [r[0] for r in results]
    opening = [r[1] for r in results]
    print("photos: %d, runs: %d" % (args.count, args.runs))
    print("navigation to ready: median %.0f ms (first %.0f ms, slowest %.0f ms)"
          % (statistics.median(ready), ready[0], max(ready)))
    print("opening the album: median %.1f ms (slowest %.1f ms)" % (statistics.median(opening), max(opening)))
    print("pictures requested on the first visit: %d (visible thumbnails: %d, the album card's among them;"
          " plus the background, the current picture and the next one)" % (results[0][2], results[0][3]))


if __name__ == "__main__":
    main()
