#!/usr/bin/env python3
"""Writes the deep and large seed inputs of the fuzz targets into fuzz/corpus/.

The readers must refuse nesting beyond their limits and stay linear in the size of what they
read; these seeds start the fuzzers at those limits instead of leaving them to find the way there.
Run from the project root; the files it writes are committed."""
import json
import os
import struct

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


def list_item_data(items):
    """The list view's "ItemData": per item image, state index, flags, sub-items, caption."""
    out = struct.pack("<i", len(items))
    for caption, subs, checked in items:
        out += struct.pack("<iiBi", -1, -1, 1 if checked else 0, len(subs))
        for text in [caption] + subs:
            raw = text.encode("utf-8")
            out += struct.pack("<i", len(raw)) + raw
    return out


def hex_lines(data, indent):
    text = data.hex().upper()
    return [indent + text[i:i + 64] for i in range(0, len(text), 64)]


def list_view_seeds():
    # Columns as a collection and items with sub-items, as a report view holds them.
    items = [("file%d.txt" % i, ["%d KB" % i, "2026-01-%02d" % (i % 28 + 1), "Text"], i % 3 == 0)
             for i in range(500)]
    lines = ["object Form1: TTestForm", "  object List1: TZQListView", "    ViewStyle = vsReport",
             "    Checkboxes = True", "    Columns = <"]
    for name, width in (("Name", 150), ("Size", 60), ("Modified", 100), ("Type", 70)):
        lines += ["      item", "        Caption = '%s'" % name, "        Width = %d" % width, "      end"]
    lines[-1] += ">"
    data = hex_lines(list_item_data(items), "      ")
    lines += ["    Items.ItemData = {"] + data[:-1] + [data[-1] + "}", "  end", "end"]
    write("formfile", "listview_items.dfm", "\n".join(lines) + "\n")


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
    list_view_seeds()
    richtext_seeds()
