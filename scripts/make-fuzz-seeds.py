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


def key(values=None, keys=None):
    out = {}
    if values:
        out["values"] = values
    if keys:
        out["keys"] = keys
    return out


def string(v):
    return {"type": "string", "value": v}


def integer(v):
    return {"type": "integer", "value": v}


def window_list(windows):
    doc = {"format": "zq-storage", "version": 1, "root": key(keys={"WindowList": key(keys=windows)})}
    return json.dumps(doc, separators=(",", ":")) + "\n"


def window(pages, cls="TZQPageDockForm", **values):
    vals = {"ClassName": string(cls), "Left": integer(100), "Top": integer(80), "Width": integer(400),
            "Height": integer(300), "Visible": {"type": "boolean", "value": True}}
    vals.update(values)
    return key(vals, {"Page %d" % i: p for i, p in enumerate(pages)})


def page(cls, **values):
    vals = {"ClassName": string(cls)}
    vals.update(values)
    return key(vals)


def windowlist_seeds():
    os.makedirs(os.path.join(ROOT, "windowlist"), exist_ok=True)
    tree = key({"ClassName": string("TZQTreeView")},
               {"Nodes": key(keys={"0": key({"Text": string("root")})})})
    write("windowlist", "two_windows.json", window_list({
        "Window 0": window([tree, page("TZQEdit"), page("TZQMemo")], **{"Selected Page Index": integer(2)}),
        "Window 1": window([page("TForm"), page("TLabel")], Left=integer(600)),
    }))
    # Classes that make no window or no page, unknown ones, and values of the wrong type.
    write("windowlist", "wrong_classes.json", window_list({
        "Window 0": window([page("TComponent"), page("TZQPageDockForm"), page("TNoSuchClass"), page("TZQEdit")]),
        "Stray": window([page("TZQEdit")], cls="TForm"),
        "Other": window([page("TZQEdit")], cls="TComponent"),
        "Damaged": window([page("TButton")], Left=string("far"), Width=integer(-5),
                          **{"Selected Page Index": string("x"), "Visible": integer(7)}),
        "Huge": window([page("TZQEdit")], Left=integer(-2147483648), Top=integer(2147483647),
                       Width=integer(2147483647), Height=integer(100000)),
    }))
    # Thousands of windows, and one window with thousands of pages.
    small = {"ClassName": string("TZQPageDockForm"), "Left": integer(0), "Top": integer(0),
             "Width": integer(60), "Height": integer(40)}
    write("windowlist", "many_windows.json", window_list(
        {"Window %d" % i: key(small, {"Page 0": page("TLabel")}) for i in range(1000)}))
    write("windowlist", "many_pages.json", window_list(
        {"Window 0": window([page("TLabel") for _ in range(1000)])}))
    # A page whose keys nest down to the depth a settings file may hold.
    deep = key({"ClassName": string("TZQTreeView")})
    for _ in range(250):
        deep = key(keys={"k": deep})
    write("windowlist", "deep_keys.json", window_list({"Window 0": window([deep, page("TZQEdit")])}))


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
    windowlist_seeds()
    list_view_seeds()
    richtext_seeds()
