# Reads an RTF calculation book with unrtf (an independent reader) and
# prints every verdict text with the colour it is shown in:
# "VERDICT <#rrggbb or none> <text>".
import html.parser
import os
import subprocess
import sys
import tempfile

path = os.path.abspath(sys.argv[1])
with tempfile.TemporaryDirectory() as work:
    page = subprocess.run(["unrtf", "--html", path], cwd=work, capture_output=True,
                          check=True).stdout.decode("utf-8")


class Verdicts(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.colours = []

    def handle_starttag(self, tag, attrs):
        if tag == "font":
            self.colours.append(dict(attrs).get("color"))

    def handle_endtag(self, tag):
        if tag == "font" and self.colours:
            self.colours.pop()

    def handle_data(self, data):
        if "满足" in data:
            given = [c for c in self.colours if c]
            colour = given[-1] if given else "none"
            print("VERDICT", colour.lower(), data.strip())


Verdicts().feed(page)
