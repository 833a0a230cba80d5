#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every benchmark of a build and prints one table.

usage: run_bench.py BUILD_DIR [--pairs N] [--clicks N]
                    [--web SITE [--web-pairs N] [--lighthouse-runs N] [--web-only]]

- Core: tarvex-core-bench (Google Benchmark), CPU time per iteration, the
  median of five repetitions.
- Start-up and memory: under Xvfb with openbox, tarvex and the floor program
  (a plain Qt window with the same widgets and no game) are started in turn,
  A B A B, by startup-probe, which waits on X events for the main window's
  map and first paint and then reads its settled VmRSS. Figures are medians;
  the ratio is the median of the per-pair ratios. One start varies by a tenth
  from the next on a busy machine, so the default is 31 pairs: with 15 the
  median ratio itself still moves by some hundredths from run to run.
- Click to answer: click-answer-bench in process, on the same display.
- The page (with --web SITE, the site folder of the WebAssembly build): in
  headless Chromium, in a phone's viewport and a desktop's, the time from
  navigation start to the first board on the screen (the start board's
  picture the build drew), against a floor page that only paints a 435 x 441
  canvas from JavaScript, loaded in turn in fresh browser contexts
  (bench/web/first_paint.mjs); the ratio is the median of per-pair ratios;
  the time until the page is ready for play and the longest task while it
  loads. Then Lighthouse (pinned in bench/web/package-lock.json) on the page,
  mobile and desktop, the median of three runs of each
  (bench/web/lighthouse.mjs). --web-only measures the page alone (BUILD_DIR
  is then not read).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
import xsession  # noqa: E402


def core(build):
    out = subprocess.run([os.path.join(build, "bench", "tarvex-core-bench"),
                          "--benchmark_format=json", "--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
            result[b["run_name"]] = (b["cpu_time"] * scale,
                                     {k: v for k, v in b.items() if k[0].isupper()})
    return result


def program_title(build):
    """The main window's title, as the build wrote it into ProgramVersion.h."""
    path = os.path.join(build, "src", "core", "generated", "ProgramVersion.h")
    with open(path, encoding="utf-8") as header:
        for line in header:
            if line.startswith("#define TARVEX_TITLE "):
                return line.split('"')[1]
    raise SystemExit(f"run_bench.py: no TARVEX_TITLE in {path}")


def start_once(env, probe, title, program):
    out = subprocess.run([probe, title, "554", "1500", program], env=env, check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


def startup(build, env, pairs):
    probe = os.path.join(build, "bench", "startup-probe")
    tarvex = os.path.join(build, "src", "app", "tarvex")
    floor = os.path.join(build, "bench", "tarvex-floor")
    title = program_title(build)
    start_once(env, probe, title, tarvex)  # warm the caches of both
    start_once(env, probe, "Tarvex floor", floor)
    runs = []
    for _ in range(pairs):
        a = start_once(env, probe, title, tarvex)
        b = start_once(env, probe, "Tarvex floor", floor)
        runs.append((a, b))
    return runs


def click(build, env, clicks):
    out = subprocess.run([os.path.join(build, "bench", "click-answer-bench"), str(clicks)],
                         env=env, check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def web(site, pairs):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "web", "first_paint.mjs")
    out = subprocess.run(["node", script, site, "--pairs", str(pairs)], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


def lighthouse(site, runs):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "web", "lighthouse.mjs")
    out = subprocess.run(["node", script, site, "--runs", str(runs)], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--pairs", type=int, default=31)
    parser.add_argument("--clicks", type=int, default=200)
    parser.add_argument("--web", metavar="SITE")
    parser.add_argument("--web-pairs", type=int, default=21)
    parser.add_argument("--lighthouse-runs", type=int, default=3)
    parser.add_argument("--web-only", action="store_true")
    args = parser.parse_args()
    if args.web_only and not args.web:
        parser.error("--web-only needs --web SITE")

    rows = []

    def row(what, figure, target="", met=None):
        rows.append((what, figure, target, "" if met is None else ("met" if met else "MISSED")))

    # The window figures first: a minute of the core benchmarks at full load
    # leaves a shared virtual machine slower for a while after, and unevenly.
    if not args.web_only:
        env = xsession.start_xvfb(window_manager=True)
        try:
            print("start-up, %d pairs ..." % args.pairs, file=sys.stderr)
            runs = startup(args.build, env, args.pairs)
            print("click to answer, %d clicks ..." % args.clicks, file=sys.stderr)
            k = click(args.build, env, args.clicks)
        finally:
            xsession.stop_all()
    if args.web:
        print("the page's first board, %d pairs ..." % args.web_pairs, file=sys.stderr)
        w = web(args.web, args.web_pairs)
        print("Lighthouse, %d runs of each ..." % args.lighthouse_runs, file=sys.stderr)
        lh = lighthouse(args.web, args.lighthouse_runs)
    if not args.web_only:
        print("core benchmarks ...", file=sys.stderr)
        window_rows(core(args.build), runs, k, row)
    if args.web:
        page_rows(w, lh, row)

    widths = [max(len(r[i]) for r in rows + [("measure", "figure", "target", "")])
              for i in range(4)]
    line = "| " + " | ".join("%-" + str(w) + "s" for w in widths) + " |"
    print(line % ("measure", "figure", "target", ""))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line % r)
    return 0 if all(r[3] != "MISSED" for r in rows) else 1


# The core's, the window's and the click's figures.
def window_rows(c, runs, k, row):
    med = statistics.median
    paint_a = med(a["paint_ms"] for a, _ in runs)
    paint_b = med(b["paint_ms"] for _, b in runs)
    map_a = med(a["map_ms"] for a, _ in runs)
    map_b = med(b["map_ms"] for _, b in runs)
    ratio = med(a["paint_ms"] / b["paint_ms"] for a, b in runs)
    rss_a = med(a["rss_kib"] for a, _ in runs) / 1024
    rss_b = med(b["rss_kib"] for _, b in runs) / 1024
    rss_extra = med((a["rss_kib"] - b["rss_kib"]) / 1024 for a, b in runs)

    turns = ["ComputerTurnAtTheOpening", "ComputerTurnInTheMidgame", "ComputerTurnWorstEndgame"]
    for name in turns:
        us = c[name][0]
        row("core: " + name + " (us)", "%.3f" % us,
            "<= 1" if name == turns[-1] else "", us <= 1.0 if name == turns[-1] else None)
    row("core: HitTestOfABoardClick (us)", "%.4f" % c["HitTestOfABoardClick"][0])
    row("core: PaintBoard (ms)", "%.3f" % (c["PaintBoard"][0] / 1e3), "<= 0.5",
        c["PaintBoard"][0] <= 500)
    row("core: ComposeBoard (ms)", "%.3f" % (c["ComposeBoard"][0] / 1e3))
    game_us, counters = c["WholeScriptedGame"]
    row("core: WholeScriptedGame, %d moves (us)" % counters.get("Moves", 0), "%.1f" % game_us)
    row("start-up to first paint: tarvex (ms)", "%.1f" % paint_a)
    row("start-up to first paint: floor (ms)", "%.1f" % paint_b)
    row("  (to mapped: tarvex / floor, ms)", "%.1f / %.1f" % (map_a, map_b))
    row("start-up ratio, median of %d pairs" % len(runs), "%.3f" % ratio, "<= 1.00", ratio <= 1.00)
    row("resident memory: tarvex (MiB)", "%.1f" % rss_a)
    row("resident memory: floor (MiB)", "%.1f" % rss_b)
    row("resident memory: tarvex - floor (MiB)", "%.2f" % rss_extra, "<= 2", rss_extra <= 2)
    row("click to answer: median / p99 (ms)",
        "%.2f / %.2f" % (k["total_median_ms"], k["total_p99_ms"]))
    row("  not the timer: median / p99 (ms)",
        "%.3f / %.3f" % (k["not_timer_median_ms"], k["not_timer_p99_ms"]))
    row("  after the tick: median / p99 (ms)",
        "%.3f / %.3f" % (k["after_tick_median_ms"], k["after_tick_p99_ms"]), "p99 <= 0.5",
        k["after_tick_p99_ms"] <= 0.5)
    row("  clicks sampled (skipped)", "%d (%d)" % (k["clicks"], k["skipped"]))


# The page's first board (a phone's viewport and a desktop's) and
# Lighthouse's scores.
def page_rows(w, lh, row):
    for viewport in ("phone", "desktop"):
        f = w[viewport]
        row("page, %s: first board, page / floor (ms)" % viewport,
            "%.1f / %.1f" % (f["tarvex_ms"], f["floor_ms"]))
        row("page, %s: first board ratio, median of %d pairs" % (viewport, f["pairs"]),
            "%.3f" % f["ratio"], "<= 1.3", f["ratio"] <= 1.3)
        row("  to the frame that shows the floor's board (%.1f ms)" % f["floor_paint_ms"],
            "%.3f" % f["paint_ratio"])
        row("page, %s: ready for play (ms), ratio to the floor" % viewport,
            "%.1f, %.3f" % (f["playable_ms"], f["playable_ratio"]))
        row("page, %s: longest task while loading (ms)" % viewport, "%.0f" % f["longest_task_ms"],
            "<= 50", f["longest_task_ms"] <= 50)
    for form, target in (("mobile", 95), ("desktop", None)):
        f = lh[form]
        row("page: Lighthouse %s performance" % form, "%d" % f["score"],
            ">= %d" % target if target else "", f["score"] >= target if target else None)
        row("  FCP / LCP / SI / TBT (ms), CLS",
            "%.0f / %.0f / %.0f / %.0f, %.3f" % (f["fcp"], f["lcp"], f["si"], f["tbt"], f["cls"]))


if __name__ == "__main__":
    sys.exit(main())
