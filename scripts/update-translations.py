#!/usr/bin/env python3
"""Rebuilds resources/translations/remoteconfig_en.ts from the sources and the English table.

Usage: update-translations.py [--check] [--draft]

1. lupdate collects every translatable text of src/ (tr() in each class, the Designer forms and
   the TRTEXT key table), each under its own context.
2. Every message gets its English from resources/translations/english.tsv; a message the table
   lacks stays unfinished, so the application shows its key. A line "PLACE::KEY" gives a key its
   own English in one place, where the key means something else than its plain line says. The
   place of a message is its disambiguation when it has one (the navigation tree gives an entry
   the class name of its page), else its translation context (the class that shows the text).
3. The .ts is written without source locations, so it only changes when the texts change.

--check leaves the .ts alone and fails when it is not what the sources and table give.
--draft prints a draft table line for each key the code uses that the table lacks.
"""
import argparse
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "resources/translations/english.tsv"
TS_FILE = ROOT / "resources/translations/remoteconfig_en.ts"
# Keys of these shapes must have English; other texts (numbers, units, plain English) need not.
KEY_SHAPE = re.compile(r"^(?:[Kk]\d{4}_.+|ugm_[A-Za-z]+\..+)$")
PLACE_MARK = "::"


def read_table(path=TABLE):
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, sep, english = line.partition("\t")
        if not sep or not key or not english.strip():
            sys.exit(f"{path}:{number}: expected KEY<TAB>English")
        if key in table:
            sys.exit(f"{path}:{number}: {key} appears twice")
        table[key] = english
    for key in table:
        place, mark, plain = key.rpartition(PLACE_MARK)
        if mark and plain not in table:
            sys.exit(f"{path}: {key} has no plain line for {plain}")
    return table


def message_place(context, message):
    return message.findtext("comment") or context.findtext("name") or ""


def run_lupdate(target):
    lupdate = os.environ.get("LUPDATE", "lupdate")
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                    "-extensions", "cpp,h,ui", str(ROOT / "src"), "-ts", str(target)],
                   check=True, stdout=subprocess.DEVNULL)


def fill(ts_path, table):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    root.set("language", "en")
    missing = set()
    placed = {key for key in table if PLACE_MARK in key}
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.clear()
            own = message_place(context, message) + PLACE_MARK + source
            placed.discard(own)
            english = table.get(own, table.get(source))
            if english is None:
                translation.text = None
                translation.set("type", "unfinished")
                if KEY_SHAPE.match(source):
                    missing.add(source)
            else:
                translation.text = english
    ET.indent(tree, space="    ")
    if placed:
        # A place that no message has any more: the English would silently stop applying.
        sys.exit("no text of src/ is in the place of these lines of the table: " + ", ".join(sorted(placed)))
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + ET.tostring(root, encoding="unicode") + "\n"
    return text, missing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--draft", action="store_true")
    args = parser.parse_args()

    table = read_table()
    with tempfile.TemporaryDirectory() as tmp:
        ts = pathlib.Path(tmp) / "collected.ts"
        run_lupdate(ts)
        text, missing = fill(ts, table)

    if missing:
        print(f"{len(missing)} key(s) used in src/ have no English in {TABLE.relative_to(ROOT)}:", file=sys.stderr)
        for key in sorted(missing):
            print(f"  {key}", file=sys.stderr)
        if args.draft:
            draft = subprocess.run([sys.executable, str(ROOT / "scripts/english-draft.py"), *sorted(missing)],
                                   check=True, capture_output=True, text=True)
            print(draft.stdout, end="")

    if args.check:
        current = TS_FILE.read_text(encoding="utf-8") if TS_FILE.exists() else ""
        if current != text:
            sys.exit(f"{TS_FILE.relative_to(ROOT)} is out of date: run scripts/update-translations.py")
        return 1 if missing else 0

    TS_FILE.write_text(text, encoding="utf-8")
    print(f"wrote {TS_FILE.relative_to(ROOT)}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
