"""The difficulty curve and the contact sheet, as SVG."""
import plan
from grid import *

PAINTS = {1: "#2f9bff", 2: "#4cc32d", 3: "#f23558", 4: "#a550ee", 5: "#ffd321", 6: "#ff8a1e", STONE: "#777",
          ICE_ONE: "#cff", ICE_TWO: "#9ee", SHELL: "#fcd", BLACK_HOLE: "#000"}


def svg(width, height, background, parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" font-family="sans-serif" '
            f'font-size="12">\n<rect width="100%" height="100%" fill="{background}"/>\n' + "\n".join(parts) + "\n</svg>\n")


def curve(records):
    x = lambda number: 44 + number * 3.8
    y = lambda rate: 270 - 240 * rate
    parts = ['<text x="44" y="18">How often the bot wins each level, without boosters. Red: hard. Purple: boss.</text>']
    for percent in range(0, 101, 25):
        parts.append(f'<path d="M44 {y(percent / 100)}H1190" stroke="#ddd"/><text x="4" y="{y(percent / 100) + 4}">{percent}%</text>')
    parts += [f'<text x="{x(number):.0f}" y="290" text-anchor="middle">{number}</text>' for number in range(20, 301, 20)]
    points = " ".join(f"{x(row['level']):.1f},{y(row['win_rate']):.0f}" for row in records)
    parts.append(f'<polyline points="{points}" fill="none" stroke="#2f7bd0" stroke-width="1.5"/>')
    for row in records:
        if plan.is_hard(row["level"]) or plan.is_boss(row["level"]):
            paint = PAINTS[3 if plan.is_hard(row["level"]) else 4]
            parts.append(f'<circle cx="{x(row["level"]):.1f}" cy="{y(row["win_rate"]):.0f}" r="3.5" fill="{paint}"/>')
    return svg(1200, 300, "#fff", parts)


def sheet(levels, across_sheet=20):
    parts = []
    for index, (number, level) in enumerate(levels.items()):
        left, top = index % across_sheet * 100 + 50, index // across_sheet * 240 + 24
        parts.append(f'<text x="{left}" y="{top - 9}" fill="#fff" text-anchor="middle">{number} {GOAL_NAMES[level.goal]}</text>')
        for cell, kind in level.board.items():
            paint = PAINTS.get(color_of(kind) or kind, "#fff")
            ring = ' stroke="#fff" stroke-width="1.6"' if kind not in COLORS and color_of(kind) else ""
            parts.append(f'<circle cx="{left + across(cell) * 4}" cy="{top + cell[0] * 7}" r="3.8" fill="{paint}"{ring}/>')
    return svg(across_sheet * 100, -(-len(levels) // across_sheet) * 240, "#1d2a4a", parts)
