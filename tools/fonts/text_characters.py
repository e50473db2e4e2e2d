#!/usr/bin/python3
"""text_characters.py OUTPUT FOLDER...: writes every character the game can show: the strings of every JSON file under the given
folders, every character of their C++ sources (texts written in code) and printable ASCII. The
web build keeps only these glyphs of the large fallback font."""
import json
import pathlib
import sys


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)


characters = {chr(c) for c in range(0x20, 0x7F)}
for folder in sys.argv[2:]:
    for path in sorted(pathlib.Path(folder).rglob("*.json")):
        for text in strings(json.loads(path.read_text(encoding="utf-8"))):
            characters.update(text)
    for pattern in ("*.cpp", "*.h"):
        for path in sorted(pathlib.Path(folder).rglob(pattern)):
            characters.update(path.read_text(encoding="utf-8"))
characters = {c for c in characters if c.isprintable()}
pathlib.Path(sys.argv[1]).write_text("".join(sorted(characters)) + "\n", encoding="utf-8")
