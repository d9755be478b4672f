#!/usr/bin/env python3
"""Prints one line per benchmark figure: name, value, unit, and ratios where counters ask.

A benchmark reports its figure through the counter "value" with its unit in the label;
a counter named "ratio" (or "ratio_*") is printed beside it."""
import json
import sys

data = json.load(open(sys.argv[1]))
for run in data.get("benchmarks", []):
    if run.get("run_type") == "aggregate":
        continue
    name = run["name"]
    if "value" in run:
        value, unit = run["value"], run.get("label", "")
    else:
        value, unit = run.get("real_time", 0.0), run.get("time_unit", "ns")
    ratios = [f"{k}={run[k]:.3f}" for k in sorted(run) if k == "ratio" or k.startswith("ratio_")]
    print(f"{name}  {value:.3f} {unit}" + ("  " + " ".join(ratios) if ratios else ""))
