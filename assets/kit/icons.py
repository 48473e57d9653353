"""Line drawings for buttons and marks."""

from .svg import around, circle, path, place, rect, stroke

# Each is drawn in a square of about 32 round the origin.
_ICONS = {
    "menu": path("M-13-9H13M-13 0H13M-13 9H13"),
    "chat": path("M-10-12H10Q15-12 15-7V3Q15 8 10 8H0L-8 15V8H-10Q-15 8-15 3V-7Q-15-12-10-12Z"
                 "M-7-2h0.1M0-2h0.1M7-2h0.1"),
    "auction": rect(-12, -15, 24, 30, 4) + path("M-5.5-7H5.5M-5.5 0H5.5M-5.5 7H1"),
    "invite": circle(-4, -7, 6.5) + path("M-15 14C-15 1 7 1 7 14M12-6V4M7-1H17"),
    "trophy": path("M-8-13H8V-3A8 8 0 0 1-8-3ZM8-10H15Q15-1 7 0M-8-10H-15Q-15-1-7 0M0 5V13M-7 14H7"),
    "score": path("M-14 14H14M-9 8V0M0 8V-13M9 8V-6"),
    "mail": rect(-15, -11, 30, 22, 3.5) + path("M-13-8L0 3L13-8"),
    "leave": path("M1-12H-13V12H1M-3 0H14M8-6L14 0L8 6"),
    "home": path("M-15-1L0-14L15-1M-11-3V13H-3.5V4H3.5V13H11V-3"),
    "robot": rect(-12, -7, 24, 20, 6) + path("M0-7V-14M-16 1V5M16 1V5M-4.5 1V4M4.5 1V4"),
    "gear": circle(0, 0, 10.5) + circle(0, 0, 3.5) + around(8, path("M-1-11V-14.5H1V-11")),
    "swap": path("M-13-6H13M7-12L13-6L7 0M13 7H-13M-7 1L-13 7L-7 13"),
}


def icon(name, x, y, colour, scale=1):
    return place(x, y, _ICONS[name], scale=scale, **stroke(colour, 3))
