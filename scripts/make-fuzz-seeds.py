#!/usr/bin/env python3
"""Writes the deep and large seed inputs of the fuzz targets into fuzz/corpus/.

The readers must refuse nesting beyond their limits and stay linear in the size of what they
read; these seeds start the fuzzers at those limits instead of leaving them to find the way there.
Run from the project root; the files it writes are committed."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz", "corpus")


def write(target, name, text):
    with open(os.path.join(ROOT, target, name), "w", encoding="utf-8") as f:
        f.write(text)


def storage_seeds():
    head = '{"format":"zq-storage","version":1,"root":'
    # Keys just past the depth a settings file may hold.
    deep = "{}"
    for _ in range(260):
        deep = '{"keys":{"k":' + deep + "}}"
    write("storage", "deep_keys.json", head + deep + "}")
    # Nesting far beyond any limit, inside a value.
    write("storage", "deep_arrays.json",
          head + '{"values":{"V":{"type":"string","value":' + "[" * 100000 + "]" * 100000 + "}}}}")
    # One key with many values, as a long history list leaves it.
    values = {"Entry%d" % i: {"type": "string", "value": "typed text %d" % i} for i in range(2000)}
    doc = {"format": "zq-storage", "version": 1,
           "root": {"keys": {"HistoryLists": {"keys": {"Search": {"values": values}}}}}}
    write("storage", "many_values.json", json.dumps(doc, indent=1) + "\n")


def form_seeds():
    lines = ["object Form1: TTestForm"]
    for i in range(3000):
        lines += ["  object W%d: TTestWidget" % i, "    Count = %d" % i, "  end"]
    lines.append("end")
    write("formfile", "many_components.dfm", "\n".join(lines) + "\n")
    # Widgets nested inside each other, past the reader's limit.
    depth = 120
    lines = ["object Form1: TTestForm"]
    lines += ["object N%d: TTestWidget" % i for i in range(depth)]
    lines += ["end"] * depth
    lines.append("end")
    write("formfile", "deep_nesting.dfm", "\n".join(lines) + "\n")


def richtext_seeds():
    os.makedirs(os.path.join(ROOT, "richtext"), exist_ok=True)
    head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Sans;}{\\f1 Serif;}}{\\colortbl;\\red255\\green0\\blue0;}"
    # Groups nested past the depth the reader tracks, with formats changing inside.
    depth = 17000
    write("richtext", "deep_groups.rtf", head + "a" + "{" * depth + "\\b x" + "}" * depth + "z}")
    # Many short runs with changing formats, as a large document has them.
    runs = []
    for i in range(2000):
        runs.append("{\\f%d\\fs%d%s%s\\cf%d r%d}" % (i % 2, 16 + i % 20, "\\b" if i % 3 == 0 else "",
                                                    "\\i" if i % 5 == 0 else "", i % 3, i))
        if i % 40 == 0:
            runs.append("\\par\\pard\\q%s\\li%d " % ("lrcj"[i % 4], i % 1000))
    write("richtext", "many_runs.rtf", head + "".join(runs) + "}")
    # Binary data whose length runs past the end.
    write("richtext", "bin_past_end.rtf", head + "a{\\pict\\bin2000000000 xyz")
    # Unicode with skip counts, surrogate pairs and hex fallbacks.
    write("richtext", "unicode.rtf", head + "\\uc2\\u-10179\\'3f\\'3f\\u-8704??{\\uc0\\u8364}\\u252?\\'e4\\par}")


if __name__ == "__main__":
    storage_seeds()
    form_seeds()
    richtext_seeds()
