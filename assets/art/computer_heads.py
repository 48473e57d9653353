"""The six computer players. Each is another animal on another colour, to be known at a glance."""

from kit.marks import DIAMONDS, flat_flower, pip
from kit.palette import BLACK_SUIT, BUTTONS, GOLD, GOLD_DEEP, IVORY, RED_SUIT, WHITE, darker, lighter
from kit.portraits import BLUSH, jacket, portrait
from kit.svg import around, both_sides, circle, clip, group, linear, oval, path, place, shadow, stroke

INK = "#3A2620"
PINK = "#F4A9B4"
PLUM = ("#9A6CC4", "#5F3C8C")
ROUND_FACE = "M0-26C18-26 30-13 30 4C30 18 17 26 0 26C-17 26-30 18-30 4C-30-13-18-26 0-26Z"
LIFT = shadow(1.2, 1.2, 0.3)


def pictures():
    for number, player in enumerate((lily, max_, leo, ruby, owen, nina), start=1):
        yield f"headicon_{number}.png", player()


def face(fur, *markings, outline=ROUND_FACE):
    return path(outline, fill=linear(*fur), filter=LIFT) + group(*markings, clip_path=clip(path(outline)))


def eyes(apart=12, y=0, lashes=False):
    pupils = [oval(x, y, 3.5, 4.2, fill=INK) + circle(x + 1.1, y - 1.5, 1.3, fill=WHITE) for x in (-apart, apart)]
    lash = path(f"M{apart + 2} {y - 2.5}l3.6-2M{apart + 3} {y - 0.5}l3.4-0.6", **stroke(INK, 1.1))
    return group(*pupils, both_sides(lash) if lashes else "")


def cheeks(apart=20, y=10):
    return both_sides(oval(apart, y, 4.8, 3, fill=BLUSH, opacity=0.75))


def muzzle(y, nose=INK, size=1):
    """A nose, over a smile."""
    return place(0, y, both_sides(path("M0 3V5.5Q3.2 10 7 6", **stroke(INK, 1.3))),
                 path("M-3.8 0Q0-2 3.8 0Q3.8 2.8 0 4.2Q-3.8 2.8-3.8 0Z", fill=nose), scale=size)


def bow(x, y, colours, rotate=0):
    wing = path("M0 0L10-6Q13 0 10 6Z", fill=linear(*colours), stroke=colours[1], stroke_linejoin="round")
    return place(x, y, both_sides(wing), circle(0, 0, 3, fill=colours[0], stroke=colours[1]), rotate=rotate)


def lily():
    """A white rabbit."""
    ears = both_sides(oval(13, -31, 8, 20, rotate=12, fill=WHITE, filter=LIFT),
                      oval(13, -30, 4, 14, rotate=12, fill=PINK))
    teeth = path("M-2.6 12.5H2.6V17Q0 18.5-2.6 17Z", fill=WHITE, stroke=INK, stroke_width=0.8)
    blossom = circle(-20, -18, 3.5, fill=GOLD) + flat_flower(-20, -18, 21, "#E8587C")
    return portrait("#E8709A", jacket(BUTTONS["jade"]), place(
        50, 56, ears, face((WHITE, IVORY, "#EFE2D4")), cheeks(), eyes(lashes=True), teeth, muzzle(6.5, "#E8798C", 0.9),
        blossom, scale=0.95, rotate=4))


def max_():
    """A dog with a patch over one eye."""
    brown = "#7A4526"
    ears = both_sides(path("M14-24C28-30 40-14 39 6C38 16 29 16 27 6C26-4 22-14 14-24Z",
                           fill=linear(lighter(brown, 0.1), darker(brown, 0.2)), filter=LIFT))
    blaze = path("M-3-27H3C3-8 6 0 14 8C20 16 12 27 0 27C-12 27-20 16-14 8C-6 0-3-8-3-27Z", fill=IVORY)
    patch = oval(13, -3, 8.5, 10, rotate=-15, fill=lighter(brown, 0.25))
    tongue = path("M-4 15H4V20.5A4 4 0 0 1-4 20.5Z", fill=lighter(RED_SUIT, 0.3))
    return portrait("#3F8FD0", jacket(BUTTONS["blue"]), bow(50, 83, BUTTONS["red"]), place(
        50, 48, face(("#EDBB7A", "#DB9C55"), blaze, patch), ears, eyes(y=-2), tongue, muzzle(6.5, size=1.25), rotate=-6))


def leo():
    """A lion."""
    mane = group(around(12, circle(0, -28, 10.5)), circle(0, 0, 30), fill="#B4561F", filter=LIFT)
    inner_mane = place(0, 0, around(12, circle(0, -24, 8, fill="#D2752B")), rotate=15)
    ears = both_sides(circle(20, -20, 7.5, fill="#F7CB6B"), circle(20, -20, 4, fill="#D98A45"))
    snout = both_sides(oval(5, 13, 9, 8, fill=IVORY))
    brows = both_sides(path("M8-9Q12-12 16-9.5", **stroke("#B4561F", 1.8)))
    features = place(0, 1, face(("#FBD983", "#F0B64E"), snout), brows, eyes(y=-1), muzzle(7, "#7A3A1E", 1.15), scale=0.88)
    return portrait("#7FB84A", jacket(BUTTONS["red"]), place(50, 46, mane, inner_mane, ears, features))


def ruby():
    """A fox, who wears her stone."""
    fur = ("#F08A3C", "#DC5F24")
    ears = both_sides(path("M7-22Q18-37 29-39Q34-24 27-8Z", fill=fur[1], filter=LIFT),
                      path("M14-21Q20-30 26-32Q28-23 25-14Z", fill=IVORY))
    outline = "M0-25C16-25 27-16 30-3L36 8C26 20 12 27 0 27C-12 27-26 20-36 8L-30-3C-27-16-16-25 0-25Z"
    ruff = both_sides(path("M-0.5 14C6 12 8 4 18 4C26 4 32 6 38 6V28H-0.5Z", fill=IVORY))
    stone = pip(DIAMONDS, 50, 87, 15, lighter(RED_SUIT, 0.1), stroke=GOLD, stroke_width=9)
    return portrait("#2FB5B0", jacket(PLUM), stone, place(
        50, 50, ears, face(fur, ruff, outline=outline), cheeks(21, 11), eyes(y=-2, lashes=True), muzzle(11, size=0.95),
        rotate=5))


def owen():
    """An owl in spectacles."""
    feathers = ("#96704F", "#6B4A32")
    tufts = both_sides(path("M8-24Q22-26 30-35Q33-22 27-10Z", fill=feathers[1], filter=LIFT))
    discs = both_sides(circle(12.5, 1, 15.5, fill="#F3E2C0"))
    spectacles = both_sides(circle(13, 0, 10.5, fill=WHITE, stroke=GOLD_DEEP, stroke_width=2.2),
                            path("M0-2.5Q1.5-2.5 2.6-1.5M23.5-1L29-3", **stroke(GOLD_DEEP, 2)),
                            circle(12.5, 0, 6.2, fill="#F0B23C"))
    beak = path("M-4.5 9Q0 5 4.5 9Q3 15 0 18Q-3 15-4.5 9Z", fill="#EE8F2E")
    return portrait("#8F6FD0", jacket(BUTTONS["jade"]), bow(50, 84, BUTTONS["gold"]), place(
        50, 50, tufts, face(feathers, discs), spectacles, eyes(12.5), beak, scale=1.05))


def nina():
    """A grey tabby."""
    fur = ("#A9B4C6", "#8793A9")
    ears = both_sides(path("M7-23Q16-34 26-36Q31-24 28-8Z", fill=fur[1], filter=LIFT),
                      path("M14-22Q19-28 24-30Q26-23 25-15Z", fill=PINK))
    stripes = path("M0-26V-15M-7-26L-6-18M7-26L6-18", **stroke(darker(fur[1], 0.3), 2.8))
    chin = path("M0-2C5 8 17 10 17 27H-17C-17 10-5 8 0-2Z", fill=WHITE)
    whiskers = both_sides(path("M22 8L37 5M22 12L36 14", **stroke(INK, 0.9, 0.8)))
    return portrait("#F2B632", jacket(BUTTONS["red"]), circle(50, 85, 4, fill=GOLD, stroke=GOLD_DEEP), place(
        50, 51, ears, face(fur, stripes, chin), cheeks(), eyes(lashes=True), muzzle(7.5, "#E8798C", 0.9), whiskers,
        bow(19, -21, BUTTONS["red"], rotate=28), rotate=-5))
