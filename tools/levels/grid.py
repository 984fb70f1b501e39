"""The hexagonal grid, the palette's indices and the level files. A board is a dict from (row, column) to a kind."""
import itertools
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
COLUMNS, ROWS = 11, 70
TOP, ROUND, PETS, BOSS, CLIMB = range(5)
GOAL_NAMES = ["Top", "Round", "RescuePets", "Boss", "Climb"]
# The level table numbers goals otherwise: 0 PopAll, 1 Rescue, 2 Spin, 3 Boss, 4 Climb.
TABLE_TARGET = {TOP: 0, PETS: 1, ROUND: 2, BOSS: 3, CLIMB: 4}

COLORS = range(1, 7)
(RANDOM, STONE, CENTRE, WATER, BOMB, GROW, SMALL_BOMB, ROCKET, ARROW, SHELL, ICE_TWO, ICE_ONE, BLACK_HOLE, DIVISION,
 BOSS_KIND, CLIMBER) = range(7, 23)
GHOST = {3: 23, 5: 24, 2: 25, 1: 26, 4: 27, 6: 28}
PET = {color: 28 + color for color in COLORS}
PAIR = {pair: 35 + i for i, pair in enumerate(itertools.combinations(COLORS, 2))}
COBWEB = 50
# Bubbles beside these need no other hold.
ANCHORS = {CENTRE, BOSS_KIND, COBWEB}
PIVOT = (4, 5)


def row_cells(row):
    return [(row, col) for col in range(COLUMNS - row % 2)]


def across(cell):
    """In half cells from the middle, -10 to 10."""
    return 2 * cell[1] + cell[0] % 2 - 10


def mirror(cell):
    return cell[0], COLUMNS - 1 - cell[0] % 2 - cell[1]


def neighbours(cell):
    row, col = cell
    left = col - 1 + row % 2
    around = [(row, col - 1), (row, col + 1), (row - 1, left), (row - 1, left + 1), (row + 1, left), (row + 1, left + 1)]
    return [(r, c) for r, c in around if 0 <= r < ROWS and 0 <= c < COLUMNS - r % 2]


def cube(cell, origin):
    """Three coordinates that sum to 0; a sixth of a turn permutes and negates them."""
    down = cell[0] - origin[0]
    right = cell[1] - cell[0] // 2 - (origin[1] - origin[0] // 2)
    return right, down, -right - down


def steps(a, b):
    return max(map(abs, cube(a, b)))


def flood(seeds, passes):
    reached = {cell for cell in seeds if passes(cell)}
    frontier = list(reached)
    while frontier:
        for cell in neighbours(frontier.pop()):
            if cell not in reached and passes(cell):
                reached.add(cell)
                frontier.append(cell)
    return reached


def loose(board, goal):
    """The bubbles that nothing holds up."""
    seeds = [] if goal == ROUND else row_cells(0)
    seeds += [cell for cell, kind in board.items() if kind in ANCHORS]
    bubbles = {cell for cell, kind in board.items() if kind != CLIMBER}
    return bubbles - flood(seeds, bubbles.__contains__)


def highest_free_row(board):
    """How far the climber can walk at the start."""
    start = [cell for cell, kind in board.items() if kind == CLIMBER]
    return min(row for row, _ in flood(start, lambda cell: board.get(cell, CLIMBER) in (CLIMBER, COBWEB)))


def color_of(kind):
    for table in (GHOST, PET):
        for color, index in table.items():
            if kind == index:
                return color
    return kind if kind in COLORS else None


def likeness(a, b):
    """From 0 to 1, by outline and by where the colour changes, whatever the colours are."""
    def edges(board):
        return {(cell, other, board[cell] == board[other]) for cell in board for other in neighbours(cell)
                if other > cell and other in board}
    first, second = edges(a), edges(b)
    return len(first & second) / len(first | second)


@dataclass
class Level:
    goal: int
    board: dict
    moves: int = 0
    order: list = field(default_factory=list)

    def text(self):
        colors = {color_of(kind) for kind in self.board.values()} - {None}
        lines = [f"MODE {self.goal}", f"SIZE {COLUMNS}/{ROWS}", f"LIMIT 0/{self.moves}", f"COLOR LIMIT {len(colors)}",
                 "ORDER " + "/".join(map(str, self.order))]
        lines += [" ".join(str(self.board.get((row, col), 0)) for col in range(COLUMNS)) for row in range(ROWS)]
        return "\n".join(lines) + "\n"


def path_of(number):
    return ROOT / "assets" / "Levels" / f"{number}.txt"


def read(number):
    lines = path_of(number).read_text().splitlines()
    board = {(row, col): int(kind) for row, line in enumerate(lines[5:]) for col, kind in enumerate(line.split())
             if kind != "0"}
    return Level(goal=int(lines[0].split()[1]), board=board, moves=int(lines[2].split("/")[1]),
                 order=[int(kind) for kind in lines[4].removeprefix("ORDER").strip().split("/") if kind])
