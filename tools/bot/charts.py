#!/usr/bin/env python3
"""Draws the balance report of kalvexa-bot as PNG charts, with matplotlib.

    charts.py OUT_DIR REPORT_DIR [REPORT_DIR ...]

Each REPORT_DIR holds a report.json and a games.json written by kalvexa-bot (one policy
each); every chart shows the policies side by side. The charts go into OUT_DIR:
outcomes.png (the eleven endings, deaths by cause, trials won and lost), weeks.png (weeks
survived),
money.png (money and unpaid wages week by week, 10th/50th/90th percentiles) and
skills.png (the skills learned, by the share of games learning them).
"""
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# The order of the causes of death, as GameState::CreateDeadText names them.
CAUSES = ["worked to death", "drank to death", "collapsed walking", "died of anger",
          "starved", "suicide", "punished", "food poisoning"]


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


def grouped_bars(ax, labels, series, title, ylabel):
    """Bars for each label, one colour per policy; series: [(policy, {label: value})]."""
    width = 0.8 / max(1, len(series))
    for i, (policy, values) in enumerate(series):
        xs = [j + i * width for j in range(len(labels))]
        ax.bar(xs, [values.get(label, 0) for label in labels], width, label=policy)
    ax.set_xticks([j + width * (len(series) - 1) / 2 for j in range(len(labels))])
    ax.set_xticklabels(labels, rotation=30, ha="right")
    ax.set_title(title)
    ax.set_ylabel(ylabel)
    if len(series) > 1:
        ax.legend()


def share(counts, games):
    return {key: 100.0 * value / games for key, value in counts.items()} if games else {}


def ending_share(report):
    """The share of the games that finished (death or ending) that ended in an ending."""
    outcomes = report["outcomes"]
    finished = outcomes.get("death", 0) + outcomes.get("ending", 0)
    return outcomes.get("ending", 0) / finished if finished else 0.0


def outcomes_chart(reports, out):
    fig, (left, middle, right) = plt.subplots(1, 3, figsize=(18, 5), gridspec_kw={"width_ratios": [4, 3, 1.4]})
    # All eleven endings and every cause, so what no game reaches shows as an empty place.
    endings = sorted({int(k) for r, _ in reports for k in r["endings"]} | set(range(11)))
    ending_labels = ["ending %d" % e for e in endings]
    grouped_bars(left, ending_labels,
                 [("%s (%.0f%% of finished games)" % (r["policy"], 100 * ending_share(r)),
                   {"ending %s" % k: v for k, v in share(r["endings"], r["games"]).items()})
                  for r, _ in reports],
                 "Endings reached", "% of games")
    left.legend()
    causes = sorted({int(k) for r, _ in reports for k in r["deathCauses"]} | set(range(len(CAUSES))))
    grouped_bars(middle, [cause_name(c) for c in causes],
                 [(r["policy"], {cause_name(k): v for k, v in share(r["deathCauses"], r["games"]).items()})
                  for r, _ in reports],
                 "Deaths by cause", "% of games")
    grouped_bars(right, ["won", "lost"],
                 [(r["policy"], {"won": r["trials"]["won"], "lost": r["trials"]["lost"]}) for r, _ in reports],
                 "Trials", "trials")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "outcomes.png"), dpi=90)
    plt.close(fig)


def weeks_chart(reports, out):
    fig, ax = plt.subplots(figsize=(9, 5))
    for report, games in reports:
        weeks = [g["days"] / 7.0 for g in games if g["outcome"] != "failure"]
        if weeks:
            ax.hist(weeks, bins=range(0, 56), alpha=0.6, label=report["policy"])
    ax.set_title("Weeks survived")
    ax.set_xlabel("week")
    ax.set_ylabel("games")
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "weeks.png"), dpi=90)
    plt.close(fig)


def money_chart(reports, out):
    fig, axes = plt.subplots(1, 2, figsize=(13, 5))
    for ax, key, title in ((axes[0], "moneyByWeek", "Money in hand"),
                           (axes[1], "unpaidByWeek", "Unpaid wages")):
        for report, _ in reports:
            rows = report[key]
            if not rows:
                continue
            weeks = [row["week"] for row in rows]
            line, = ax.plot(weeks, [row["p50"] for row in rows], label="%s median" % report["policy"])
            ax.fill_between(weeks, [row["p10"] for row in rows], [row["p90"] for row in rows],
                            color=line.get_color(), alpha=0.2, label="%s 10th-90th" % report["policy"])
        ax.set_title(title + " at the start of each week")
        ax.set_xlabel("week")
        ax.set_ylabel("thousand won")
        ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "money.png"), dpi=90)
    plt.close(fig)


def skills_chart(reports, out):
    fig, ax = plt.subplots(figsize=(9, 7))
    learned = {}
    for report, _ in reports:
        for skill, games in report["skills"]["gamesLearning"].items():
            learned[skill] = max(learned.get(skill, 0), games)
    top = sorted(learned, key=lambda s: -learned[s])[:25]
    height = 0.8 / max(1, len(reports))
    for i, (report, _) in enumerate(reports):
        counts = share(report["skills"]["gamesLearning"], report["games"])
        ax.barh([j + i * height for j in range(len(top))], [counts.get(s, 0) for s in top], height,
                label=report["policy"])
    ax.set_yticks([j + height * (len(reports) - 1) / 2 for j in range(len(top))])
    ax.set_yticklabels(top)
    ax.invert_yaxis()
    ax.set_title("Skills learned")
    ax.set_xlabel("% of games learning it")
    ax.legend()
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
