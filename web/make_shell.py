#!/usr/bin/env python3
"""Fills the page shell: the two fonts and the help document, each as base64 text, and the
version and commit the page is built from (the help document shows the version too)."""
import base64
import sys

shell, serif, sans, help_document, version, commit, out = sys.argv[1:8]


def encoded(path):
    with open(path, 'rb') as f:
        data = f.read()
    if path == help_document:
        data = data.replace(b'@MAROVELIN_VERSION@', version.encode('ascii'))
    return base64.b64encode(data).decode('ascii')


with open(shell, encoding='utf-8') as f:
    text = f.read()
for marker, path in (('@MV_FONT_SERIF@', serif), ('@MV_FONT_SANS@', sans), ('@MV_HELP@', help_document)):
    if marker not in text:
        sys.exit('make_shell: ' + marker + ' missing from the shell')
    text = text.replace(marker, encoded(path))
for marker, value in (('@MV_VERSION@', version), ('@MV_COMMIT@', commit)):
    if marker not in text:
        sys.exit('make_shell: ' + marker + ' missing from the shell')
    text = text.replace(marker, value)
with open(out, 'w', encoding='utf-8') as f:
    f.write(text)
