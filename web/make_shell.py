#!/usr/bin/env python3
"""Fills the page shell: the two fonts and the help document, each as base64 text."""
import base64
import sys

shell, serif, sans, help_document, out = sys.argv[1:6]


def encoded(path):
    with open(path, 'rb') as f:
        return base64.b64encode(f.read()).decode('ascii')


with open(shell, encoding='utf-8') as f:
    text = f.read()
for marker, path in (('@MV_FONT_SERIF@', serif), ('@MV_FONT_SANS@', sans), ('@MV_HELP@', help_document)):
    if marker not in text:
        sys.exit('make_shell: ' + marker + ' missing from the shell')
    text = text.replace(marker, encoded(path))
with open(out, 'w', encoding='utf-8') as f:
    f.write(text)
