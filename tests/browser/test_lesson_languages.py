#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page in another language, read in headless Chromium at every step, in both
orderings and in predict mode: in Spanish, Spanish words, no English sentence, numbers with a
decimal comma; and in a made-up language that the test makes from the English table (every text
in brackets and 40 % longer), no visible text outside the brackets and nothing wider than the
window.

Usage: test_lesson_languages.py QUENDRILL_MAZE MAZE_FILE FROM TO
"""

import base64
import hashlib
import os
import pathlib
import re
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from lessonpage import cli  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]

# Everything the page shows or says at every step: its text, titles, labels and the picture's
# description, with both orderings, predict mode on and the answer open.
EVERY_TEXT = """(() => {
    const lesson = window.quendrillLesson;
    const texts = [document.title];
    const take = () => {
        texts.push(document.body.innerText);
        for (const node of document.querySelectorAll('[title], [aria-label], [alt]')) {
            texts.push(node.title || '', node.getAttribute('aria-label') || '',
                       node.getAttribute('alt') || '');
        }
    };
    document.getElementById('how').open = true;
    document.getElementById('answer').open = true;
    for (const ordering of ['nearest', 'fixed']) {
        document.getElementById('ordering-' + ordering).click();
        for (let n = 1; n <= lesson.stepCount; n++) {
            lesson.show(n);
            take();
        }
    }
    document.getElementById('predict-switch').click();
    lesson.show(1);
    for (let n = 1; n <= 12 && n <= lesson.stepCount; n++) {
        lesson.show(n);
        take();
    }
    return texts.filter((t) => t).join('\\n');
})()"""

# Words of English sentences that no German or Spanish text of the page holds.
ENGLISH = re.compile(r"\b(the|and|of|is|search|cells?|steps?|route|stack|dead|back|forward|"
                     r"play|first|last|destination|loop|entered|moves?|away|order)\b",
                     re.IGNORECASE)

# The made-up language: each string of the table, and each string a function of it returns,
# bracketed and 40 % longer.
PSEUDO = """
function pseudoTable(table) {
    const word = (s) => "[" + s + "~".repeat(Math.ceil(s.length * 0.4)) + "]";
    const wrap = (v) => typeof v === "string" ? word(v)
        : Array.isArray(v) ? v.map(wrap)
        : typeof v === "function" ? (...a) => wrap(v(...a))
        : v && typeof v === "object" ? Object.fromEntries(
            Object.entries(v).map(([k, x]) => [k, wrap(x)]))
        : v;
    return wrap(table);
}
"""


# The shape of a table: its keys, each value's kind, arrays' lengths and functions' arities.
SHAPE = """(() => {
%s
    const shape = (v) => typeof v === "function" ? "function/" + v.length
        : Array.isArray(v) ? v.map(shape)
        : v && typeof v === "object" ? Object.fromEntries(
            Object.keys(v).sort().map((k) => [k, shape(v[k])]))
        : typeof v;
    return shape(T);
})()"""

TABLES = pathlib.Path(__file__).resolve().parent.parent.parent / "src" / "cli" / "lesson" / "script"


def script_hash(script):
    return "'sha256-" + base64.b64encode(hashlib.sha256(script.encode()).digest()).decode() + "'"


def pseudo_page(page):
    """The English page with its table put through pseudoTable, and the policy allowing the
    script so changed."""
    start = page.index("<script>") + len("<script>")
    end = page.index("</script>", start)
    script = page[start:end]
    table_end = script.index("\n};\n", script.index("const T = {"))
    changed = (script[:table_end] + "\n});\n" + script[table_end + 4:])
    changed = changed.replace("const T = {", PSEUDO + "const T = pseudoTable({", 1)
    page = page[:start] + changed + page[end:]
    return page.replace(script_hash(script), script_hash(changed))


def outside_brackets(text):
    """What is left of `text` once every bracketed part (brackets nest) is taken out."""
    left, depth = [], 0
    for ch in text:
        if ch == "[":
            depth += 1
        elif ch == "]":
            depth = max(0, depth - 1)
        elif depth == 0:
            left.append(ch)
    return "".join(left)


class LessonInOtherLanguages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work_dir = tempfile.TemporaryDirectory(prefix="quendrill-lesson-languages-")
        work = pathlib.Path(cls.work_dir.name)
        # A file name in no language, so that a word in it is never taken for the page's own.
        maze = work / "m1.txt"
        shutil.copyfile(MAZE, maze)
        route = ["--from", START, "--to", DESTINATION]
        spanish = work / "es.html"
        cli(CLI, "lesson", str(maze), *route, "--language", "es", "-o", str(spanish))
        english = work / "en.html"
        cli(CLI, "lesson", str(maze), *route, "--language", "en", "-o", str(english))
        pseudo = work / "pseudo.html"
        pseudo.write_text(pseudo_page(english.read_text(encoding="utf-8")), encoding="utf-8")
        cls.spanish_source = spanish.read_text(encoding="utf-8")
        tools = chromium.DevTools()
        try:
            tools.open(spanish.as_uri())
            cls.spanish = tools.evaluate(EVERY_TEXT)
            cls.spanish_lang = tools.evaluate("document.documentElement.lang")
            tools.viewport(800, 900)
            tools.open(pseudo.as_uri())
            cls.pseudo = tools.evaluate(EVERY_TEXT)
            cls.pseudo_overflow = tools.evaluate(
                "document.documentElement.scrollWidth - window.innerWidth")
            cls.shapes = {path.name: tools.evaluate(SHAPE % path.read_text(encoding="utf-8"))
                          for path in sorted(TABLES.glob("texts*.js"))}
        finally:
            tools.close()

    @classmethod
    def tearDownClass(cls):
        cls.work_dir.cleanup()

    def test_spanish_page_speaks_spanish(self):
        self.assertEqual(self.spanish_lang, "es")
        for words in ("búsqueda", "casilla", "pila", "callejón sin salida", "Paso 1 de",
                      "Lección de Quendrill: m1.txt de (1; 1) a (13; 9)"):
            self.assertTrue(words in self.spanish, words)
        # Distances with a decimal comma, cells with a semicolon.
        self.assertTrue(re.search(r"a \d+,\d\d casillas", self.spanish), "no decimal comma")
        self.assertEqual(re.findall(r"\d+\.\d\d", self.spanish)[:3], [], "a decimal point")
        english = sorted(set(m.group(0).lower() for m in ENGLISH.finditer(self.spanish)))
        self.assertEqual(english, [], "English words on the Spanish page")

    def test_spanish_page_before_its_script_runs(self):
        # What a reader without JavaScript, and a browser's tab, see.
        self.assertIn('<html lang="es">', self.spanish_source)
        self.assertIn("<title>Lección de Quendrill: m1.txt de (1; 1) a (13; 9)</title>",
                      self.spanish_source)
        noscript = re.search(r"<noscript>(.*?)</noscript>", self.spanish_source, re.S).group(1)
        self.assertIn("JavaScript, que está desactivado", noscript)
        self.assertIn('alt="El laberinto"', self.spanish_source)

    def test_every_table_has_every_text(self):
        # Each language's table has the English table's keys, lists as long, and functions
        # taking as many values.
        self.assertEqual(sorted(self.shapes), ["texts.de.js", "texts.es.js", "texts.js"])
        for name, shape in self.shapes.items():
            self.assertEqual(shape, self.shapes["texts.js"], name)

    def test_made_up_language_reaches_every_text_and_wraps(self):
        left = outside_brackets(self.pseudo)
        # The file's name and the textures' catalogue names are data, not words of the page; the
        # picture's alt is the program's, read from the table before the script runs (the
        # Spanish page checks it).
        for data in ("m1.txt", "ROAD", "GRASSLAND_1", "The maze"):
            left = left.replace(data, "")
        words = sorted(set(re.findall(r"[A-Za-z]{2,}", left)))
        self.assertEqual(words, [], "text outside the table")
        self.assertLessEqual(self.pseudo_overflow, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
