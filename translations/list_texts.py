#!/usr/bin/env python3
"""Every translated text beside its English source, one section per
language, for reviewers: the translation files (translations/*.ts), the menu
entry and the AppStream file. Writes Markdown to standard output, or with
--check FILE fails when FILE is not what it would write (the test command
runs that, so the list is never older than the translations).

    python3 translations/list_texts.py > translations/TEXTS.md
"""
import glob
import os
import re
import sys
import textwrap
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
NAMES = {"cs": "Czech", "de": "German", "es": "Spanish", "fr": "French", "it": "Italian",
         "nl": "Dutch", "pl": "Polish", "pt_BR": "Portuguese (Brazil)", "ru": "Russian", "uk": "Ukrainian"}


def shown(text):
    # Blanks that a reviewer must see: no-break spaces and line breaks.
    text = (text or "").replace("\n", " ⏎ ").replace("\u00a0", "⍽")
    return text if text.strip() else "(empty)"


def item(text, indent):
    # Short lines, so the list reads (and packs) as a source file does.
    return textwrap.fill(text, width=100, initial_indent=indent + "- ", subsequent_indent=indent + "  ",
                         break_long_words=False, break_on_hyphens=False)


def ts_rows(language):
    tree = ET.parse(os.path.join(ROOT, "translations", f"quinarelle_{language}.ts"))
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            text = " / ".join(f.text or "" for f in forms) if forms else translation.text
            yield name, message.findtext("source"), text


def desktop_rows(language):
    with open(os.path.join(ROOT, "packaging", "quinarelle.desktop"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    english = {l.split("=", 1)[0]: l.split("=", 1)[1] for l in lines if "=" in l and "[" not in l.split("=", 1)[0]}
    for line in lines:
        match = re.match(r"^(\w+)\[" + re.escape(language) + r"\]=(.*)$", line)
        if match:
            yield "menu entry", f"{match.group(1)}={english.get(match.group(1), '')}", match.group(2)


def metainfo_rows(language):
    root = ET.parse(os.path.join(ROOT, "packaging", "example.oakhollows.Quinarelle.metainfo.xml")).getroot()
    # Each English element is followed by its translations.
    english = None
    for element in root.iter():
        if element.tag not in ("name", "summary", "p", "li"):
            continue
        if XML_LANG not in element.attrib:
            english = element.text
        elif element.attrib[XML_LANG] == language:
            # The file's own line breaks and indent are not the text's.
            yield f"AppStream <{element.tag}>", " ".join(english.split()), " ".join(element.text.split())


def main():
    languages = sorted(os.path.basename(p)[len("quinarelle_"):-len(".ts")]
                       for p in glob.glob(os.path.join(ROOT, "translations", "quinarelle_*.ts")))
    out = ["# Every translated text and its English source", "",
           "Written by `translations/list_texts.py` (build target `quinarelle_texts_list`) from the",
           "translation files, the menu entry and the AppStream file; do not edit by hand. ⍽ marks a",
           "no-break space, ⏎ a line break, \" / \" separates plural forms. The help documents",
           "(`help/Quinarelle.<language>.hlp`) and the man pages (`debian/quinarelle.<language>.6`)",
           "are translated whole and are not listed.", ""]
    for language in languages:
        rows = list(ts_rows(language)) + list(desktop_rows(language)) + list(metainfo_rows(language))
        out += [f"## {NAMES.get(language, language)} ({language}): {len(rows)} texts", "",
                "Each English text (where it is used), then its translation.", ""]
        for where, source, text in rows:
            out += [item(f"{shown(source)} ({where})", ""), item(shown(text), "  ")]
        out.append("")
    text = "\n".join(out)
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        with open(sys.argv[2], encoding="utf-8") as f:
            if f.read() != text:
                sys.exit(f"{sys.argv[2]} is older than the translations: rebuild it with "
                         "`cmake --build build --target quinarelle_texts_list`")
        return
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
