#!/usr/bin/env python3
"""Makes the web page into one self-contained HTML file, as an ad network's playable ad needs:
the style, the icon, the page's script and the game (whose code and data the single-file build
already holds) inlined; it loads nothing else.

    python3 tools/make_single_page.py PAGE_FOLDER GAME_JS OUTPUT_HTML
"""

import base64
import os
import re
import sys


def script(text):
    # A script's text ends at the first "</script", whatever the JavaScript around it means.
    return "<script>" + text.replace("</script", "<\\/script") + "</script>"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    page, game, output = sys.argv[1:]

    def read(name):
        with open(os.path.join(page, name), encoding="utf-8") as f:
            return f.read()

    with open(os.path.join(page, "icon-192.png"), "rb") as f:
        icon = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")
    with open(game, encoding="utf-8") as f:
        game_js = f.read()

    html = read("index.html")
    html = re.sub(r'<link rel="manifest"[^>]*>\n', "", html)
    html = html.replace('<link rel="stylesheet" href="page.css">', "<style>" + read("page.css") + "</style>")
    html = html.replace('"icon-192.png"', '"' + icon + '"')
    inlined = script("window.wallsmashInline = true;") + script(read("page.js")) + script(game_js)
    html = html.replace('<script src="page.js"></script>', inlined)
    if "page.js" in html or "page.css" in html:
        sys.exit("make_single_page: the page still refers to a file of its folder")
    with open(output, "w", encoding="utf-8") as f:
        f.write(html)
    print(output)


if __name__ == "__main__":
    main()
