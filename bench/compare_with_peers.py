#!/usr/bin/env python3
"""Runs a benchmark of this project and its peer programs in alternating rounds and prints the
medians and their ratios. Absolute times on a shared machine move from run to run; ratios taken in
one run hold.

The peers are built at run time from /work/shared/peers (or $ZQ_PEERS) into /tmp/zq-peers; nothing
of theirs is kept in the project.

  bench/compare_with_peers.py paint   [rounds] [build dir]   full frames of 10 / 100 / 1000 edits
  bench/compare_with_peers.py history [rounds] [build dir]   one keystroke into a history edit
"""
import os
import re
import statistics
import subprocess
import sys

PEERS = os.environ.get("ZQ_PEERS", "/work/shared/peers")
OUT = "/tmp/zq-peers"
CPUS = os.environ.get("ZQ_CPUS", "10-14")


def build(name, libs):
    exe = os.path.join(OUT, name)
    src = os.path.join(PEERS, name + ".cpp")
    if os.path.exists(exe) and os.path.getmtime(exe) >= os.path.getmtime(src):
        return exe
    os.makedirs(OUT, exist_ok=True)
    flags = subprocess.check_output(["pkg-config", "--cflags", "--libs"] + libs, text=True).split()
    subprocess.check_call(["g++", "-O2", "-fPIC", src, "-o", exe] + flags)
    return exe


def run(cmd):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run(["taskset", "-c", CPUS] + cmd, env=env, capture_output=True, text=True).stdout


def median_table(samples):
    return {k: statistics.median(v) for k, v in samples.items()}


def add(samples, key, value):
    samples.setdefault(key, []).append(value)


def paint(rounds, build_dir):
    floor = build("baseline-paint-warm", ["pangocairo"])
    qt = build("peer-qt-paint", ["Qt6Widgets"])
    ours = os.path.join(build_dir, "bench", "paint_bench")
    s = {}
    for _ in range(rounds):
        for layout in ("grid", "peer"):
            for m in re.finditer(r"(\d+) controls: ([\d.]+) ms", run([floor, layout])):
                add(s, ("floor", layout, int(m.group(1))), float(m.group(2)))
        for m in re.finditer(r"(\d+) line edits: ([\d.]+) ms", run([qt])):
            add(s, ("qt", "peer", int(m.group(1))), float(m.group(2)))
        out = run([ours, "--benchmark_filter=Paint|Compose"])
        for m in re.finditer(r"Composing the 1024 x 768 screen alone: ([\d.]+) ms", out):
            add(s, ("compose",), float(m.group(1)))
        for m in re.finditer(r"Composing the screen from a form not over all of it \(copied\): ([\d.]+) ms", out):
            add(s, ("copied",), float(m.group(1)))
        for m in re.finditer(r"(Painted|Full) frame \((\w+) layout\): 10 edits ([\d.]+) ms, 100 edits ([\d.]+) ms, "
                             r"1000 edits ([\d.]+) ms", out):
            what = "painted" if m.group(1) == "Painted" else "full"
            layout = "grid" if m.group(2) == "grid" else "peer"
            for n, v in zip((10, 100, 1000), m.groups()[2:]):
                add(s, (what, layout, n), float(v))
    med = median_table(s)
    compose, copied = med.get(("compose",), 0.0), med.get(("copied",), 0.0)
    print(f"medians of {rounds} alternating rounds, ms per full frame of N edits")
    print("'painted': into the form's own image, as the peers paint into theirs (the like-for-like figure);")
    print(f"'full': painted and then the screen composed from the top-level windows ({compose:.3f} ms alone:")
    print(f"the form is over the whole screen, so its image is the screen; copying a form that is not takes")
    print(f"{copied:.3f} ms), a step of the window system that neither peer does")
    print("layout  edits  painted    full   floor  painted/floor  full/floor      qt  painted/qt  full/qt")
    for layout in ("grid", "peer"):
        for n in (10, 100, 1000):
            p, o, f = med.get(("painted", layout, n)), med.get(("full", layout, n)), med.get(("floor", layout, n))
            q = med.get(("qt", layout, n))
            if p is None or o is None or f is None:
                continue
            qs = f"{q:7.3f}      x{p / q:5.2f}   x{o / q:5.2f}" if q else "      -           -        -"
            print(f"{layout:6} {n:6}  {p:7.3f} {o:7.3f} {f:7.3f}         x{p / f:5.2f}      x{o / f:5.2f} {qs}")


def history(rounds, build_dir):
    qt = build("peer-qt-history", ["Qt6Widgets", "Qt6Test"])
    ours = os.path.join(build_dir, "bench", "history_bench")
    s = {}
    for _ in range(rounds):
        out = run([qt, "100"])
        for m in re.finditer(r"(\d+) entries, (\w+), list (\S+): ([\d.]+) ms", out):
            state = "open" if m.group(3) == "open" else "closed"
            add(s, ("qt", m.group(2), state, int(m.group(1))), float(m.group(4)))
        out = run([ours, "--benchmark_filter=HistoryTypeChar"])
        for m in re.finditer(r"history of (\d+) entries, list ([\w-]+): ([\d.]+) ms", out):
            add(s, ("ours", m.group(2), int(m.group(1))), float(m.group(3)))
    med = median_table(s)
    print(f"medians of {rounds} alternating rounds (ms per keystroke)")
    print("entries  list     ours   qt unfiltered  ours/qt   qt filtered  ours/qt")
    for n in (1000, 10000):
        for state in ("open", "closed"):
            o = med.get(("ours", state, n))
            qu, qf = med.get(("qt", "unfiltered", state, n)), med.get(("qt", "filtered", state, n))
            if o is None or qu is None or qf is None:
                continue
            print(f"{n:7}  {state:6} {o:7.3f}      {qu:7.3f}   x{o / qu:5.2f}       {qf:7.3f}   x{o / qf:5.2f}")
    for n in (1000, 10000):
        o = med.get(("ours", "open-changed", n))
        if o is not None:
            print(f"{n:7}  open, the storage changed before the key (one reading of the history): {o:7.3f} ms")
    for state in ("open", "closed", "open-changed"):
        a, b = med.get(("ours", state, 1000)), med.get(("ours", state, 10000))
        if a and b:
            print(f"list {state}: 1,000 -> 10,000 entries x{b / a:.2f} (log n would be x{4 / 3:.2f}, n x10)")


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else "paint"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    build_dir = sys.argv[3] if len(sys.argv) > 3 else "build"
    {"paint": paint, "history": history}[what](rounds, build_dir)


if __name__ == "__main__":
    main()
