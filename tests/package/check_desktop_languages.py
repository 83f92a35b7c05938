#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""Every language the window speaks (translations/quendrill_LL.ts) is also the language of the
desktop entry and the AppStream metainfo, which menus and software centres show before the
program starts: the entry's Name, GenericName, Comment and Keywords, the metainfo's name, summary
and each paragraph of its description, in that language and not the English text copied.

Usage: check_desktop_languages.py DESKTOP_FILE METAINFO_FILE TRANSLATIONS_FOLDER
"""

import configparser
import pathlib
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The program's name is the same in every language; the rest is worded in each.
SAME_IN_EVERY_LANGUAGE = {"Name", "name"}


def main():
    desktop, metainfo, translations = sys.argv[1:4]
    languages = sorted(path.stem.split("_", 1)[1]
                       for path in pathlib.Path(translations).glob("quendrill_*.ts"))
    if not languages:
        raise SystemExit("FAIL no translations in " + translations)

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys keep their case: Name, Name[de]
    entry.read(desktop, encoding="utf-8")
    entry = entry["Desktop Entry"]
    component = ET.parse(metainfo).getroot()

    def english(tag):
        return [e.text.strip() for e in component.iter(tag) if LANG not in e.attrib]

    def worded(tag, language):
        return [e.text.strip() for e in component.iter(tag) if e.get(LANG) == language]

    failures = []
    for language in languages:
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            text = entry.get("%s[%s]" % (key, language), "").strip()
            if not text or (key not in SAME_IN_EVERY_LANGUAGE and text == entry[key]):
                failures.append("%s: the desktop entry has no %s[%s]" % (language, key, language))
        for tag in ("name", "summary", "p"):
            texts = worded(tag, language)
            if len(texts) != len(english(tag)) or any(
                    not t or (tag not in SAME_IN_EVERY_LANGUAGE and t in english(tag))
                    for t in texts):
                failures.append("%s: the metainfo has %d of %d <%s> in it" % (
                    language, len(texts), len(english(tag)), tag))
    if failures:
        raise SystemExit("FAIL\n" + "\n".join(failures))
    print("the desktop entry and the metainfo speak " + ", ".join(languages))


main()
