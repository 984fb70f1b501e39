"""What each level is for: its goal, the kinds it may show and how hard it should be."""
from grid import *

LAST_LEVEL = 300
LAST_HANDMADE = 30
BONUS_SHAPES = (9001, 9002, 9003)

# The level that introduces each kind; tutorials follow the same plan.
FIRST_SEEN = {STONE: 8, BOMB: 11, ICE_TWO: 12, WATER: 14, "ghost": 15, SHELL: 18, "pair": 22, SMALL_BOMB: 23, GROW: 24,
              ROCKET: 27, ARROW: 28, BLACK_HOLE: 31, DIVISION: 33, COBWEB: 35, RANDOM: 38}
OBSTACLES = [STONE, ICE_TWO, SHELL, "pair", BLACK_HOLE, COBWEB, RANDOM]
HELPS = [BOMB, WATER, "ghost", SMALL_BOMB, GROW, ROCKET, ARROW, DIVISION]

# By the last digit, in three rotations.
DECADES = [
    [BOSS, TOP, PETS, TOP, ROUND, PETS, TOP, PETS, CLIMB, TOP],
    [BOSS, PETS, TOP, CLIMB, TOP, ROUND, PETS, TOP, TOP, PETS],
    [BOSS, ROUND, PETS, TOP, PETS, CLIMB, TOP, TOP, ROUND, PETS],
]


def is_boss(number):
    return number >= 20 and number % 10 == 0


def is_hard(number):
    return number >= 16 and number % 10 == 6


def is_breather(number):
    return is_boss(number - 1) or is_hard(number - 1)


def goal_of(number):
    return DECADES[number // 10 % len(DECADES)][number % 10]


def wanted_win_rate(number):
    """For the bot, which uses no boosters: a slow slope with a dip at each hard level and boss, and a rest after it."""
    if number <= 20:
        return 0.9 if number in (16, 20) else 1.0
    slope = 0.9 - 0.25 * (number - 20) / (LAST_LEVEL - 20)
    return min(1.0, slope + (-0.25 if is_hard(number) else -0.18 if is_boss(number) else 0.15 * is_breather(number)))


def spare_moves(number):
    """A new player aims worse than the bot."""
    return 14 if number <= 5 else 7 if number <= 15 else 2 if number in (16, 20) else 4 if number < 20 else 1 if number <= LAST_HANDMADE else 0


def help_items(number):
    """What the start panel offers for a video. Never two launcher powers: the second would replace the first."""
    if number < 14 or is_breather(number):
        return ""
    if is_hard(number) or is_boss(number):
        return ["Bomb", "Rainbow", "Lighting"][number // 10 % 3] + "|Step"
    return ["", "Rocket", "", "Random", "Step", ""][number % 6]
