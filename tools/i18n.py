#!/usr/bin/env python3
"""Adds or updates keys in the ten language tables (i18n/kestrune_<code>.ts).

Usage: tools/i18n.py add KEYS.json
       tools/i18n.py remove KEY [KEY ...]
       tools/i18n.py list

KEYS.json maps each key to its ten texts:
  {"status_should_be %@": {"en": "Should be: %@", "de": "Sollte sein: %@", ...}}

The tables are rewritten sorted by key. A lock lets several people run it at
once. Every key must come with all ten languages; remove takes a key out of
all ten.
"""
import fcntl
import json
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

LANGS = ["en", "de", "es", "fr", "nl", "zh", "ja", "it", "pl", "pt"]
CONTEXT = "Kestrune"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "i18n")


def path_for(code):
    return os.path.join(ROOT, f"kestrune_{code}.ts")


def read_table(code):
    p = path_for(code)
    if not os.path.exists(p):
        return {}
    table = {}
    for msg in ET.parse(p).getroot().iter("message"):
        src = msg.findtext("source") or ""
        table[src] = msg.findtext("translation") or ""
    return table


def write_table(code, table):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{code}">', "<context>",
             f"    <name>{CONTEXT}</name>"]
    for key in sorted(table):
        lines += ["    <message>",
                  f"        <source>{escape(key)}</source>",
                  f"        <translation>{escape(table[key])}</translation>",
                  "    </message>"]
    lines += ["</context>", "</TS>", ""]
    tmp = path_for(code) + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    os.replace(tmp, path_for(code))


def locked():
    os.makedirs(ROOT, exist_ok=True)
    lock = open(os.path.join(ROOT, ".lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    return lock


def remove(keys):
    with locked():
        found = set()
        for code in LANGS:
            table = read_table(code)
            for key in keys:
                if key in table:
                    del table[key]
                    found.add(key)
            write_table(code, table)
    for key in keys:
        if key not in found:
            print(f"{key!r}: not in any table", file=sys.stderr)
    print(f"{len(found)} keys removed from {len(LANGS)} tables")
    return 0 if len(found) == len(set(keys)) else 1


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "list":
        for key in sorted(read_table("en")):
            print(key)
        return 0
    if len(sys.argv) >= 3 and sys.argv[1] == "remove":
        return remove(sys.argv[2:])
    if len(sys.argv) != 3 or sys.argv[1] != "add":
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[2], encoding="utf-8") as f:
        new = json.load(f)
    for key, texts in new.items():
        missing = [c for c in LANGS if not isinstance(texts.get(c), str) or not texts[c]]
        if missing:
            print(f"{key!r}: missing {', '.join(missing)}", file=sys.stderr)
            return 1
    with locked():
        for code in LANGS:
            table = read_table(code)
            for key, texts in new.items():
                table[key] = texts[code]
            write_table(code, table)
    print(f"{len(new)} keys written to {len(LANGS)} tables")
    return 0


if __name__ == "__main__":
    sys.exit(main())
