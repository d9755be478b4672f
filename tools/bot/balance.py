#!/usr/bin/env python3
"""The balance table and charts of the players that aim, from the campaigns of balance.sh.

    balance.py OUT_DIR

OUT_DIR holds DIFFICULTY/target-N/{report.json,games.json} written by kalvexa-bot
--policy steady --target N --difficulty DIFFICULTY. Writes into OUT_DIR:

  balance.json  for each difficulty and target: the games, the share that reached the
                target (with its 95% band), the median week reached, the deaths by cause
                with the weeks they struck in, and whether the bar is met; for each
                difficulty the weekly risk of death over all its games (the hazard curve,
                with its band), the deaths by cause and week, money and unpaid wages by week
  reach.png     share reaching each target, both difficulties, with the bars
  hazard.png    the weekly risk of death by week, both difficulties, with their bands
  deaths.png    deaths by week and cause, one panel per difficulty
  money.png     money and unpaid wages by week (median, 10th-90th), both difficulties

Endings are named by their English texts in data/system.json (or KALVEXA_SYSTEM_TEXTS).
"""
import json
import math
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# The policies' charts, beside this script: the causes' names and the game's texts.
from charts import CAUSES, TEXTS, cause_name  # noqa: E402

# The share of games each difficulty's target players must reach their ending in.
BARS = {"normal": 0.20, "relaxed": 0.60}
Z = 1.959963984540054


def ending_name(n):
    return TEXTS.get("ENDING_NAME%d" % n, "") or "ending %d" % n


def cause_order(name):
    return CAUSES.index(name) if name in CAUSES else len(CAUSES)


def cause_colour(name):
    """One colour for each cause on every panel."""
    return plt.get_cmap("tab10")(cause_order(name) % 10)


def wilson(hits, trials):
    """The same 95% band as the bot's report (balance_risk.cpp)."""
    if trials <= 0:
        return 0.0, 0.0
    n, p, z2 = float(trials), hits / float(trials), Z * Z
    centre = (p + z2 / (2 * n)) / (1 + z2 / n)
    half = Z * math.sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n)
    return max(0.0, centre - half), min(1.0, centre + half)


def percentile(numbers, p):
    if not numbers:
        return 0.0
    numbers = sorted(numbers)
    at = p * (len(numbers) - 1)
    below = int(math.floor(at))
    above = min(below + 1, len(numbers) - 1)
    return numbers[below] + (numbers[above] - numbers[below]) * (at - below)


def read_campaigns(out):
    """{difficulty: [(target, report, games)]} in target order."""
    found = {}
    for difficulty in sorted(os.listdir(out)):
        folder = os.path.join(out, difficulty)
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            if not name.startswith("target-"):
                continue
            path = os.path.join(folder, name)
            with open(os.path.join(path, "report.json"), encoding="utf-8") as f:
                report = json.load(f)
            with open(os.path.join(path, "games.json"), encoding="utf-8") as f:
                games = json.load(f)
            found.setdefault(difficulty, []).append((int(name[len("target-"):]), report, games))
    for campaigns in found.values():
        campaigns.sort(key=lambda c: c[0])
    return found


def pooled_hazard(campaigns):
    """The weekly risk over all the difficulty's games: at risk and deaths summed by week."""
    weeks = {}
    for _, report, _ in campaigns:
        for row in report["hazard"]:
            at, dead = weeks.get(row["week"], (0, 0))
            weeks[row["week"]] = (at + row["atRisk"], dead + row["deaths"])
    rows = []
    for week in sorted(weeks):
        at, dead = weeks[week]
        low, high = wilson(dead, at)
        rows.append({"week": week, "atRisk": at, "deaths": dead, "risk": dead / at if at else 0.0,
                     "low": low, "high": high})
    return rows


def by_week(games, key):
    rows = []
    for week in range(max([len(g[key]) for g in games] + [0])):
        values = [g[key][week] for g in games if week < len(g[key])]
        rows.append({"week": week + 1, "games": len(values), "p10": percentile(values, 0.1),
                     "p50": percentile(values, 0.5), "p90": percentile(values, 0.9)})
    return rows


def deaths_by_week(games):
    """{cause: {week: deaths}}."""
    table = {}
    for g in games:
        if g["outcome"] == "death":
            week = g["days"] // 7 + 1
            causes = table.setdefault(str(g["deathCause"]), {})
            causes[week] = causes.get(week, 0) + 1
    return table


def target_row(target, report, difficulty):
    aim = report.get("target") or {}
    games = report["games"]
    reached = aim.get("reached", 0)
    low, high = wilson(reached, games)
    return {
        "target": target, "name": ending_name(target), "games": games, "reached": reached,
        "share": reached / games if games else 0.0, "low": low, "high": high,
        "medianWeek": aim.get("medianWeek"),
        "outcomes": report["outcomes"],
        "deathCauses": {cause_name(k): v for k, v in report["deathCauses"].items()},
        "deathWeeks": {cause_name(k): v for k, v in report.get("deathWeeksByCause", {}).items()},
        "failures": len(report["failures"]),
        "meetsBar": games > 0 and reached / games >= BARS.get(difficulty, 0),
    }


def table(found):
    result = {"bars": BARS, "difficulties": {}}
    met = True
    for difficulty, campaigns in found.items():
        games = [g for _, _, gs in campaigns for g in gs]
        rows = [target_row(t, r, difficulty) for t, r, _ in campaigns]
        met = met and all(row["meetsBar"] for row in rows)
        causes = {}
        for g in games:
            if g["outcome"] == "death":
                name = cause_name(g["deathCause"])
                causes[name] = causes.get(name, 0) + 1
        result["difficulties"][difficulty] = {
            "targets": rows,
            "hazard": pooled_hazard(campaigns),
            "deathCauses": causes,
            "deathsByWeek": {cause_name(k): v for k, v in deaths_by_week(games).items()},
            "moneyByWeek": by_week(games, "weeklyMoney"),
            "unpaidByWeek": by_week(games, "weeklyUnpaid"),
        }
    result["barsMet"] = met
    return result


def reach_chart(result, out):
    fig, ax = plt.subplots(figsize=(13, 6))
    names = sorted(result["difficulties"])
    width = 0.8 / max(1, len(names))
    targets = sorted({row["target"] for d in names for row in result["difficulties"][d]["targets"]})
    for i, difficulty in enumerate(names):
        rows = {row["target"]: row for row in result["difficulties"][difficulty]["targets"]}
        xs = [j + i * width for j in range(len(targets))]
        shares = [100 * rows[t]["share"] if t in rows else 0 for t in targets]
        below = [100 * (rows[t]["share"] - rows[t]["low"]) if t in rows else 0 for t in targets]
        above = [100 * (rows[t]["high"] - rows[t]["share"]) if t in rows else 0 for t in targets]
        bars = ax.bar(xs, shares, width, yerr=[below, above], capsize=3, label=difficulty)
        for bar, value in zip(bars, shares):
            ax.annotate("%.0f" % value, (bar.get_x() + bar.get_width() / 2, bar.get_height()),
                        xytext=(0, 2), textcoords="offset points", ha="center", fontsize=8)
        bar_line = 100 * BARS.get(difficulty, 0)
        ax.axhline(bar_line, color=bars.patches[0].get_facecolor() if bars.patches else "grey",
                   linestyle="--", linewidth=1, label="%s bar %.0f%%" % (difficulty, bar_line))
    ax.set_xticks([j + width * (len(names) - 1) / 2 for j in range(len(targets))])
    ax.set_xticklabels(["%d %s" % (t, ending_name(t)) for t in targets], rotation=30, ha="right")
    ax.set_ylim(0, 105)
    ax.set_ylabel("% of games reaching the target (95% band)")
    ax.set_title("Players that aim: the share reaching the ending they aim at")
    ax.legend(loc="upper right", fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "reach.png"), dpi=90)
    plt.close(fig)


def hazard_chart(result, out):
    fig, ax = plt.subplots(figsize=(12, 6))
    for difficulty in sorted(result["difficulties"]):
        rows = [r for r in result["difficulties"][difficulty]["hazard"] if r["atRisk"] > 0]
        weeks = [r["week"] for r in rows]
        line, = ax.plot(weeks, [100 * r["risk"] for r in rows], label="%s: weekly risk" % difficulty)
        ax.fill_between(weeks, [100 * r["low"] for r in rows], [100 * r["high"] for r in rows],
                        color=line.get_color(), alpha=0.2, label="%s: 95%% band" % difficulty)
    ax.set_xlim(1, 53)
    ax.set_xlabel("week")
    ax.set_ylabel("% of the workers alive at the week's start who die in it")
    ax.set_title("The weekly risk of death (all aiming players)")
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "hazard.png"), dpi=90)
    plt.close(fig)


def deaths_chart(result, out):
    names = sorted(result["difficulties"])
    fig, axes = plt.subplots(len(names), 1, figsize=(12, 4 * max(1, len(names))), squeeze=False)
    for ax, difficulty in zip(axes[:, 0], names):
        table_ = result["difficulties"][difficulty]["deathsByWeek"]
        bottom = [0] * 53
        for cause in sorted(table_, key=cause_order):
            counts = [table_[cause].get(w, 0) for w in range(1, 54)]
            ax.bar(range(1, 54), counts, bottom=bottom, label=cause, color=cause_colour(cause))
            bottom = [a + b for a, b in zip(bottom, counts)]
        ax.set_title("%s: deaths by week and cause" % difficulty)
        ax.set_xlabel("week")
        ax.set_ylabel("deaths")
        ax.set_xlim(0, 54)
        if table_:
            ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "deaths.png"), dpi=90)
    plt.close(fig)


def money_chart(result, out):
    fig, axes = plt.subplots(1, 2, figsize=(14, 6))
    for ax, key, title in ((axes[0], "moneyByWeek", "Money in hand"), (axes[1], "unpaidByWeek", "Unpaid wages")):
        for difficulty in sorted(result["difficulties"]):
            rows = result["difficulties"][difficulty][key]
            weeks = [r["week"] for r in rows]
            line, = ax.plot(weeks, [r["p50"] for r in rows], label="%s median" % difficulty)
            ax.fill_between(weeks, [r["p10"] for r in rows], [r["p90"] for r in rows], color=line.get_color(),
                            alpha=0.2, label="%s 10th-90th" % difficulty)
        ax.set_title(title + " at the start of each week")
        ax.set_xlabel("week")
        ax.set_ylabel("money (thousands)")
        ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "money.png"), dpi=90)
    plt.close(fig)


def print_table(result):
    for difficulty, data in sorted(result["difficulties"].items()):
        print("%s (bar %.0f%%):" % (difficulty, 100 * BARS.get(difficulty, 0)))
        for row in data["targets"]:
            week = "-" if row["medianWeek"] is None else "%.1f" % row["medianWeek"]
            killers = ", ".join("%s %d" % (k, v) for k, v in sorted(row["deathCauses"].items(), key=lambda i: -i[1]))
            print("  %2d %-22s %5.1f%% (%3d/%3d) median week %5s  %s  deaths: %s" % (
                row["target"], row["name"][:22], 100 * row["share"], row["reached"], row["games"], week,
                "ok" if row["meetsBar"] else "BELOW", killers or "none"))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    out = argv[1]
    found = read_campaigns(out)
    if not found:
        sys.stderr.write("balance.py: no campaigns in %s\n" % out)
        return 1
    result = table(found)
    with open(os.path.join(out, "balance.json"), "w", encoding="utf-8") as f:
        json.dump(result, f, indent=1, ensure_ascii=False)
        f.write("\n")
    reach_chart(result, out)
    hazard_chart(result, out)
    deaths_chart(result, out)
    money_chart(result, out)
    print_table(result)
    print("balance: %s/balance.json, charts %s/{reach,hazard,deaths,money}.png; bars %s" % (
        out, out, "met" if result["barsMet"] else "NOT met"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
