"""Draws the levels after the handmade ones. A level's number and its draw fix it entirely."""
import math
from collections import Counter

import plan
from grid import *
from shapes import PATTERNS, SEALED, STOREYS


class Chance:
    """Our own generator, so that the levels do not depend on the version of Python."""

    def __init__(self, seed):
        self.state = seed

    def below(self, limit):
        self.state = (self.state + 0x9E3779B97F4A7C15) % 2**64
        mixed = (self.state ^ self.state >> 30) * 0xBF58476D1CE4E5B9 % 2**64
        return ((mixed ^ mixed >> 27) * 0x94D049BB133111EB % 2**64 >> 32) % limit

    def between(self, low, high):
        return low + (high - low) * self.below(1000) / 999

    def pick(self, choices):
        return choices[self.below(len(choices))]

    def shuffled(self, items):
        return [item for _, item in sorted(((self.below(2**30), item) for item in items), key=lambda pair: pair[0])]


class Design:
    """One board under construction. Whatever is done to a cell is done to its twins, which keeps it symmetric."""

    def __init__(self, number, rng):
        self.number, self.rng, self.goal = number, rng, plan.goal_of(number)
        count = 4 + (rng.below(300) < number - 20) + (plan.is_hard(number) and number > 150)
        if plan.is_breather(number) or self.goal == BOSS:
            count = 4
        self.colors = rng.shuffled(COLORS)[:count]
        self.board = {}
        self.necks = set()
        self.turns = rng.pick([2, 3, 6])

    def twins(self, cell):
        if self.goal != ROUND:
            return {cell, mirror(cell)}
        spots, point = set(), cube(cell, PIVOT)
        for sixth in range(6):
            if sixth % (6 // self.turns) == 0:
                row = PIVOT[0] + point[1]
                spots.add((row, point[0] + row // 2 + PIVOT[1] - PIVOT[0] // 2))
            point = (-point[1], -point[2], -point[0])
        return spots

    def put(self, cell, kind):
        for twin in self.twins(cell):
            self.board[twin] = kind

    def plain_cells(self, test=lambda cell: True):
        return [cell for cell in sorted(self.board) if self.board[cell] in COLORS and cell not in self.necks and test(cell)]

    def height(self):
        return max(row for row, _ in self.board) + 1

    def paint(self, cells, pattern):
        for cell in cells:
            self.board[cell] = self.colors[pattern(abs(across(cell)), cell[0]) % len(self.colors)]

    def stack_storeys(self):
        """Storeys one below the other, some hanging by a neck of one colour: popping that drops all beneath."""
        rng = self.rng
        rows = int(rng.between(13, 17) + min(self.number, 200) / 50 * (not plan.is_breather(self.number)))
        rows += {PETS: 3, CLIMB: 9}.get(self.goal, 0)
        pattern = rng.pick(list(PATTERNS.values()))(rng, rows + 8)
        top = 0
        while top < rows - 3:
            height = min(rows - top, 5 + rng.below(4))
            storey = STOREYS[rng.pick(SEALED if self.goal == CLIMB else list(STOREYS))]
            self.paint([cell for y in range(height) for cell in row_cells(top + y)
                        if storey(abs(across(cell)), y, height - 1)], pattern)
            top += height
            if self.goal != CLIMB and top < rows - 4 and rng.below(3):
                self.hang_neck(top)
                top += 1

    def hang_neck(self, row):
        held = [cell for cell in row_cells(row) if sum(n in self.board for n in neighbours(cell)) == 2 and across(cell) <= 0]
        if not held:
            return
        start, color = self.rng.pick(held), self.rng.pick(self.colors)
        for cell in (start, (row, start[1] + 1)):
            self.put(cell, color)
            self.necks |= self.twins(cell)

    def lay_wheel(self):
        rng = self.rng
        rings = 4
        band, gaps = rng.pick([1, 1, 2]), rng.below(4)
        twist = rng.pick([-25, 0, 25, 40])
        sectors = self.turns * (rng.pick([2, 3]) if self.turns < 6 else rng.pick([1, 2]))
        for cell in (cell for row in range(9) for cell in row_cells(row)):
            ring = steps(cell, PIVOT)
            if not 0 < ring <= rings or cell in self.board:
                continue
            right, down, third = cube(cell, PIVOT)
            is_corner = 0 in (right, down, third)
            if ring == rings and gaps == 1 and is_corner or ring == 4 and gaps == 2 and abs(right * down * third) != 16 \
                    or ring == 2 and gaps == 3 and not is_corner:
                continue
            angle = math.degrees(math.atan2(down * 0.866, right + down / 2)) + 361 + twist * ring / 2
            stripe = int(angle * sectors / 360) % (sectors // self.turns) + 2 * ((ring - 1) // band)
            self.put(cell, self.colors[stripe % len(self.colors)])
        self.board[PIVOT] = CENTRE

    def lay_lair(self):
        rng = self.rng
        rows, boss = 8 + rng.below(3), (rng.pick([2, 2, 4]), 5)
        storey = STOREYS[rng.pick(["wall", "funnel", "arch", "wings", "hourglass", "arcade", "diamond", "bell", "tower"])]
        is_clear = lambda cell: steps(cell, boss) <= 1 or abs(cell[0] - boss[0]) <= 1 and abs(across(cell)) <= 3
        self.paint([cell for y in range(rows) for cell in row_cells(y)
                    if storey(abs(across(cell)), y, rows - 1) and not is_clear(cell)],
                   rng.pick(list(PATTERNS.values()))(rng, rows))
        self.board[boss] = BOSS_KIND

    def merge_strays(self):
        """A bubble with no neighbour of its colour is noise: it takes the commonest colour around it."""
        for cell in self.plain_cells():
            around = [self.board[n] for n in neighbours(cell) if self.board.get(n) in COLORS and n not in self.necks]
            if around and self.board[cell] not in around:
                self.put(cell, min(Counter(around).items(), key=lambda entry: (-entry[1], entry[0]))[0])

    def spread(self, count, test=lambda cell: True, apart=3):
        """Yields plain cells well apart from each other, until they and their twins make about so many."""
        chosen = set()
        for cell in self.rng.shuffled(self.plain_cells(test)):
            twins = self.twins(cell)
            crowded = any(steps(cell, other) < apart for other in chosen) or any(steps(cell, t) == 1 for t in twins)
            if len(chosen) < count and not crowded and self.board[cell] in COLORS:
                chosen |= twins
                yield cell

    def add_feature(self, feature):
        rng, board = self.rng, self.board
        below_top = lambda cell: cell[0] > 1 or self.goal == ROUND
        inside = lambda cell: sum(n in board for n in neighbours(cell)) >= 5
        if feature == "ghost":
            for cell in self.spread(4, below_top):
                self.put(cell, GHOST[board[cell]])
        elif feature == "pair":
            for cell in self.spread(8, apart=2):
                others = sorted({board[n] for n in neighbours(cell) if board.get(n) in COLORS} - {board[cell]})
                if others:
                    self.put(cell, PAIR[tuple(sorted((board[cell], rng.pick(others))))])
        elif feature in (STONE, ICE_TWO, SHELL, RANDOM):
            # Short shelves, which never wall a row off.
            for cell in self.spread(4 if feature != STONE else 3, below_top):
                self.put(cell, feature)
                beside = (cell[0], cell[1] + (1 if across(cell) <= 0 else -1))
                if board.get(beside) in COLORS and self.goal != ROUND:
                    self.put(beside, ICE_ONE if feature == ICE_TWO else feature)
        elif feature == BLACK_HOLE:
            for cell in self.spread(2, lambda cell: cell[0] > 3 and not inside(cell)):
                self.put(cell, feature)
        else:
            for cell in self.spread(2 if feature in (COBWEB, WATER) else 3, lambda cell: inside(cell) and cell[0] > 2, 4):
                self.put(cell, feature)

    def features(self):
        number, rng = self.number, self.rng
        new = [kind for kind, first in plan.FIRST_SEEN.items() if first == number]
        if new:
            return new
        known = lambda kinds: rng.shuffled(kind for kind in kinds if plan.FIRST_SEEN[kind] < number)
        # A cobweb would hold a wheel's bubbles up for good, and a wave of the boss would bring no new one.
        unfit = {ROUND: (COBWEB, BLACK_HOLE, STONE), BOSS: (COBWEB, RANDOM, "ghost"), CLIMB: (COBWEB,)}.get(self.goal, ())
        obstacles = [kind for kind in known(plan.OBSTACLES) if kind not in unfit]
        helps = [kind for kind in known(plan.HELPS) if kind not in unfit]
        count = 0 if plan.is_breather(number) else 2 if plan.is_hard(number) else 1 + (rng.below(400) < number)
        return obstacles[:min(count, 1) if self.goal in (ROUND, BOSS) else count] + helps[:1 if count == 0 or rng.below(3) else 0]

    def add_goal(self):
        height = self.height()
        if self.goal == PETS:
            for test, count in ((lambda cell: cell[0] < 3, 1), (lambda cell: 4 < cell[0] < height - 2, 3 + self.rng.below(3))):
                for cell in self.spread(count, test):
                    self.put(cell, PET[self.board[cell]])
        elif self.goal == BOSS:
            for cell in self.spread(8, apart=2):
                self.put(cell, GHOST[self.board[cell]])
        elif self.goal == CLIMB:
            self.board[(height - height % 2, 5)] = CLIMBER

    def finish(self):
        """None if it has not turned out well."""
        {ROUND: self.lay_wheel, BOSS: self.lay_lair}.get(self.goal, self.stack_storeys)()
        fallen = loose(self.board, self.goal)
        if len(fallen) > 6:
            return None
        for cell in fallen:
            del self.board[cell]
        self.merge_strays()
        self.add_goal()
        for feature in self.features():
            before = dict(self.board)
            self.add_feature(feature)
            if self.board == before:
                return None
        if self.goal == CLIMB and highest_free_row(self.board) < self.height() - 6:
            return None
        shares = Counter(kind for kind in self.board.values() if kind in COLORS)
        is_balanced = len(shares) >= 4 and max(shares.values()) <= 3 * min(shares.values())
        return Level(self.goal, self.board) if is_balanced and not loose(self.board, self.goal) else None


def generate(number, draw):
    rng = Chance(number * 1000 + draw)
    while not (level := Design(number, rng).finish()):
        pass
    return level
