#!/usr/bin/env python3
"""Draws the balance report of kalvexa-bot as PNG charts, with matplotlib.

    charts.py OUT_DIR REPORT_DIR [REPORT_DIR ...]

Each REPORT_DIR holds a report.json and a games.json written by kalvexa-bot (one policy
each); every chart shows the policies side by side. The charts go into OUT_DIR:
outcomes.png (the eleven endings, deaths by cause, trials won and lost), weeks.png (weeks
survived, by how the game ended), money.png (money and unpaid wages week by week,
10th/50th/90th percentiles, with the number of games still being played) and skills.png
(the skills learned, by the share of games learning them, with their mean level).

Endings and skills are named by their English texts in the game's data/system.json (the
one beside this script's repository, or KALVEXA_SYSTEM_TEXTS); without it, by number and ID.
"""
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# The causes of death in the order of GameState::CreateDeadText, in a few words each.
CAUSES = ["worked to death", "drank to death", "collapsed walking", "lost the trial",
          "starved", "suicide", "punished", "food poisoning"]
YEAR_WEEKS = 52


def system_texts():
    """ID -> English text of the game's texts, or {} when they cannot be read."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.environ.get("KALVEXA_SYSTEM_TEXTS",
                          os.path.join(here, "..", "..", "data", "system.json"))
    try:
        with open(path, encoding="utf-8") as f:
            return {entry["ID"]: entry.get("ENG", "") for entry in json.load(f) if "ID" in entry}
    except (OSError, ValueError, KeyError, TypeError):
        return {}


TEXTS = system_texts()


def load(directory):
    with open(os.path.join(directory, "report.json"), encoding="utf-8") as f:
        report = json.load(f)
    games_path = os.path.join(directory, "games.json")
    games = []
    if os.path.exists(games_path):
        with open(games_path, encoding="utf-8") as f:
            games = json.load(f)
    return report, games


def cause_name(key):
    index = int(key)
    return CAUSES[index] if 0 <= index < len(CAUSES) else "cause %d" % index


def ending_name(number):
    name = TEXTS.get("ENDING_NAME%d" % number, "")
    return "%d %s" % (number, name) if name else "ending %d" % number


def skill_name(skill):
    name = TEXTS.get(skill, "")
    return "%s (%s)" % (name, skill) if name else skill


def label_bars(ax, bars, values, fmt):
    """Writes each non-zero value over its bar, so small bars can still be read."""
    for bar, value in zip(bars, values):
        if value:
            ax.annotate(fmt % value, (bar.get_x() + bar.get_width() / 2, bar.get_height()),
                        xytext=(0, 2), textcoords="offset points", ha="center", va="bottom",
                        fontsize=8)


def grouped_bars(ax, labels, series, title, ylabel, fmt="%.1f"):
    """Bars for each label, one colour per policy; series: [(policy, {label: value})]."""
    width = 0.8 / max(1, len(series))
    top = 0
    for i, (policy, values) in enumerate(series):
        xs = [j + i * width for j in range(len(labels))]
        heights = [values.get(label, 0) for label in labels]
        bars = ax.bar(xs, heights, width, label=policy)
        label_bars(ax, bars, heights, fmt)
        top = max([top] + heights)
    ax.set_xticks([j + width * (len(series) - 1) / 2 for j in range(len(labels))])
    ax.set_xticklabels(labels, rotation=30, ha="right")
    ax.set_ylim(0, top * 1.12 if top > 0 else 1)
    ax.set_title(title)
    ax.set_ylabel(ylabel)
    ax.legend()


def share(counts, games):
    return {key: 100.0 * value / games for key, value in counts.items()} if games else {}


def ending_share(report):
    """The share of the games that finished (death or ending) that ended in an ending."""
    outcomes = report["outcomes"]
    finished = outcomes.get("death", 0) + outcomes.get("ending", 0)
    return outcomes.get("ending", 0) / finished if finished else 0.0


def outcomes_chart(reports, out):
    fig, (left, middle, right) = plt.subplots(1, 3, figsize=(19, 6),
                                              gridspec_kw={"width_ratios": [4, 3, 1.4]})
    # All eleven endings and every cause, so what no game reaches shows as an empty place.
    endings = sorted({int(k) for r, _ in reports for k in r["endings"]} | set(range(11)))
    grouped_bars(left, [ending_name(e) for e in endings],
                 [("%s: %d games, %.0f%% of the finished ones end well" %
                   (r["policy"], r["games"], 100 * ending_share(r)),
                   {ending_name(int(k)): v for k, v in share(r["endings"], r["games"]).items()})
                  for r, _ in reports],
                 "Endings reached", "% of games")
    causes = sorted({int(k) for r, _ in reports for k in r["deathCauses"]} | set(range(len(CAUSES))))
    grouped_bars(middle, [cause_name(c) for c in causes],
                 [(r["policy"], {cause_name(k): v for k, v in share(r["deathCauses"], r["games"]).items()})
                  for r, _ in reports],
                 "Deaths by cause", "% of games")
    grouped_bars(right, ["won", "lost"],
                 [(r["policy"], {"won": r["trials"]["won"], "lost": r["trials"]["lost"]}) for r, _ in reports],
                 "Trials held", "trials", fmt="%d")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "outcomes.png"), dpi=90)
    plt.close(fig)


def weeks_chart(reports, out):
    fig, ax = plt.subplots(figsize=(11, 5.5))
    bins = range(0, YEAR_WEEKS + 3)
    colours = plt.rcParams["axes.prop_cycle"].by_key()["color"]
    for i, (report, games) in enumerate(reports):
        colour = colours[i % len(colours)]
        ended = [g["days"] / 7.0 for g in games if g["outcome"] == "ending"]
        died = [g["days"] / 7.0 for g in games if g["outcome"] == "death"]
        other = [g["days"] / 7.0 for g in games if g["outcome"] == "unfinished"]
        parts = [(ended, "ending", None), (died, "death", "//"), (other, "unfinished", "..")]
        parts = [p for p in parts if p[0]]
        if not parts:
            continue
        ax.hist([p[0] for p in parts], bins=bins, stacked=True, alpha=0.75, color=[colour] * len(parts),
                hatch=None, edgecolor="white",
                label=["%s: %s (%d)" % (report["policy"], p[1], len(p[0])) for p in parts])
        # Hatch the deaths and the unfinished games so they read apart from the endings.
        for container, part in zip(ax.containers[-len(parts):], parts):
            for patch in container.patches:
                patch.set_hatch(part[2])
    ax.axvline(YEAR_WEEKS, color="grey", linestyle="--", linewidth=1)
    ax.text(YEAR_WEEKS - 0.5, ax.get_ylim()[1] * 0.95, "the year's end", ha="right", va="top", color="grey")
    ax.set_xlim(0, YEAR_WEEKS + 2)
    ax.set_title("Weeks survived, by how the game ended")
    ax.set_xlabel("week")
    ax.set_ylabel("games")
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "weeks.png"), dpi=90)
    plt.close(fig)


def money_chart(reports, out):
    fig, axes = plt.subplots(1, 2, figsize=(14, 6.5))
    for ax, key, title in ((axes[0], "moneyByWeek", "Money in hand"),
                           (axes[1], "unpaidByWeek", "Unpaid wages")):
        playing = ax.twinx()
        for report, _ in reports:
            rows = report[key]
            if not rows:
                continue
            weeks = [row["week"] for row in rows]
            line, = ax.plot(weeks, [row["p50"] for row in rows], label="%s median" % report["policy"])
            ax.fill_between(weeks, [row["p10"] for row in rows], [row["p90"] for row in rows],
                            color=line.get_color(), alpha=0.2, label="%s 10th-90th" % report["policy"])
            playing.plot(weeks, [100.0 * row["count"] / max(1, report["games"]) for row in rows],
                         color=line.get_color(), linestyle=":", linewidth=1,
                         label="%s: games still played" % report["policy"])
        playing.set_ylim(0, 105)
        playing.set_ylabel("% of games still played (dotted)")
        ax.set_title(title + " at the start of each week")
        ax.set_xlabel("week")
        ax.set_ylabel("money (thousands)")
        handles, labels = ax.get_legend_handles_labels()
        more_handles, more_labels = playing.get_legend_handles_labels()
        # Under the chart, where it hides no line.
        ax.legend(handles + more_handles, labels + more_labels, loc="upper center",
                  bbox_to_anchor=(0.5, -0.12), ncol=3, fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "money.png"), dpi=90)
    plt.close(fig)


def mean_levels(games):
    """skill -> the mean level it reached in the games that learned it."""
    sums, counts = {}, {}
    for game in games:
        for skill, level in game.get("skills", {}).items():
            sums[skill] = sums.get(skill, 0) + level
            counts[skill] = counts.get(skill, 0) + 1
    return {skill: sums[skill] / counts[skill] for skill in sums}


def skills_chart(reports, out):
    fig, ax = plt.subplots(figsize=(11, 7.5))
    learned = {}
    for report, _ in reports:
        for skill, games in report["skills"]["gamesLearning"].items():
            learned[skill] = max(learned.get(skill, 0), games)
    top = sorted(learned, key=lambda s: -learned[s])[:25]
    height = 0.8 / max(1, len(reports))
    for i, (report, games) in enumerate(reports):
        counts = share(report["skills"]["gamesLearning"], report["games"])
        levels = mean_levels(games)
        ys = [j + i * height for j in range(len(top))]
        widths = [counts.get(s, 0) for s in top]
        ax.barh(ys, widths, height, label=report["policy"])
        for y, width, skill in zip(ys, widths, top):
            if width and skill in levels:
                ax.annotate("level %.1f" % levels[skill], (width, y), xytext=(3, 0),
                            textcoords="offset points", va="center", fontsize=8)
    ax.set_yticks([j + height * (len(reports) - 1) / 2 for j in range(len(top))])
    ax.set_yticklabels([skill_name(s) for s in top])
    ax.invert_yaxis()
    ax.set_xlim(0, 115)
    ax.set_title("Skills learned (with the mean level where learned)")
    ax.set_xlabel("% of games learning it")
    ax.legend(loc="lower right")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "skills.png"), dpi=90)
    plt.close(fig)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    reports = [load(directory) for directory in argv[2:]]
    outcomes_chart(reports, out)
    weeks_chart(reports, out)
    money_chart(reports, out)
    skills_chart(reports, out)
    print("charts: outcomes.png weeks.png money.png skills.png in %s" % out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
