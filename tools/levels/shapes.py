"""Outlines and colour patterns. Both are functions of x, in half cells from the middle, and y, in rows."""
import math

from grid import steps


def wave(y, period):
    """From 0 up to 1 and back."""
    return 1 - abs(2 * (y % period) / period - 1)


def oval(x, y, middle_x, middle_y, width, height):
    return math.hypot((x - middle_x) / width, (y - middle_y) / height)


# One storey of a board: y runs from 0 to h. Those that leave the sides open invite a bank shot.
STOREYS = {
    "wall": lambda x, y, h: True,
    "tower": lambda x, y, h: x <= 7,
    "funnel": lambda x, y, h: x <= 10 - 8 * y / h,
    "bell": lambda x, y, h: x <= 4 + 6 * y / h,
    "diamond": lambda x, y, h: x <= 4 + 7 * wave(y, h),
    "hourglass": lambda x, y, h: x <= 10 - 7 * wave(y, h),
    "ring": lambda x, y, h: 0.42 < oval(x, y, 0, h / 2, 10.5, h / 2 + 1.2) <= 1,
    "window": lambda x, y, h: not (x <= 3 and 1 < y < h - 1),
    "eyes": lambda x, y, h: oval(x, y, 5, h / 2, 2.6, 1.4) > 1,
    "arch": lambda x, y, h: oval(x, y, 0, h + 0.5, 5.5, h - 1.5) > 1,
    "arcade": lambda x, y, h: y < 2 or not 3 <= x <= 6,
    "wings": lambda x, y, h: y < 2 or y - 2 < x - 1 < 10,
    "chevron": lambda x, y, h: y < 2 and x < 3 or -1.5 <= y - x * (h - 3) / 10 <= 3.2,
    "heart": lambda x, y, h: x <= min(9, 2.2 * (h - y) + 1) and not (y < 1 and (x < 2 or x > 7)),
    "grapes": lambda x, y, h: y < 1 or abs(x - 5.5) <= 4.5 - 3.5 * y / h,
    "pockets": lambda x, y, h: not (x >= 7 and 0 < y < h - 1),
    "anchor": lambda x, y, h: y < 2 and x <= 7 or x <= 2 or y >= h - 1 or (x >= 8 and y >= h - 2),
}
# No free path leads up through these.
SEALED = ["wall", "window", "eyes", "arch", "arcade", "wings", "pockets", "hourglass", "funnel"]


def nearest_patch(rng, rows):
    """Patches of five to eight bubbles on a jittered lattice."""
    seeds = [(x + rng.between(-1, 1) * (x > 0), y + rng.between(-0.5, 0.5), rng.below(1000))
             for row, y in enumerate(range(0, rows + 2, 2)) for x in ((0, 6, 11) if row % 2 else (3, 8))]
    return lambda x, y: min(seeds, key=lambda seed: math.hypot((x - seed[0]) * 0.55, y - seed[1]))[2]


def bullseyes(rng, rows):
    period = rng.pick([6, 8])
    return lambda x, y: steps((y, (x + 10) // 2), (y // period * period + period // 2 - period // 2 % 2, 5)) + y // period


def tiles(width, height):
    """Lozenges, cut by both diagonals of the grid."""
    return lambda rng, rows: lambda x, y: (x + y) // (2 * width) + 2 * ((y - x) // (2 * height))


# Each makes a function that answers a stripe's number; stripes are given colours in turn.
PATTERNS = {
    "patches": nearest_patch,
    "bullseyes": bullseyes,
    "small lozenges": tiles(2, 2),
    "lozenges": tiles(3, 2),
    "chevrons": lambda rng, rows: lambda x, y: (2 * y + x) // 5,
    "swags": lambda rng, rows: lambda x, y: (2 * y - x) // 5,
    "zigzag": lambda rng, rows: lambda x, y: int(y + 2.4 * wave(x, 10)) // 2,
    "bricks": lambda rng, rows: lambda x, y: y // 2 * 2 + (x + 3 * (y // 2 % 2)) // 6,
    "quilt": lambda rng, rows: lambda x, y: y // 3 * 2 + (x + 2) // 4,
    "fans": lambda rng, rows: lambda x, y: int(math.atan2(x * 0.58, y % 6 + 1) * 2.6) + 2 * (y // 6),
}
