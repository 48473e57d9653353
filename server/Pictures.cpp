/*
 * Draws PNG pictures in memory, with zlib to pack them: small faces coloured by user id, and
 * larger contest art. Faces are tested pixel by pixel in whole bytes, while contest art is built
 * from signed distances that a Canvas turns into smooth-edged fills, laid one over another, so the
 * order of the drawing calls decides what lies on top. Both ways end in encodePng, which takes
 * closely packed rows of red, green and blue. Faces are drawn at each call; contest pictures are
 * kept in a map behind a mutex.
 */
#include "server/Pictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace practice {
namespace {

// The side of a head picture in pixels. The centre used in pixel() follows it, but the sizes and
// offsets there are plain pixel counts, so a larger side would give the same face with more
// background about it.
constexpr int kSide = 96;

struct Rgb {
    uint8_t r, g, b;
};

// Backgrounds and faces, chosen by the user id.
constexpr std::array<Rgb, 6> kBackgrounds = {{{0x2e, 0x7d, 0x5b},
                                              {0x1f, 0x5f, 0x99},
                                              {0x9a, 0x3b, 0x3b},
                                              {0x6b, 0x4c, 0x9a},
                                              {0xb0, 0x7a, 0x1e},
                                              {0x3c, 0x6e, 0x71}}};
constexpr std::array<Rgb, 4> kFaces = {
    {{0xf6, 0xd7, 0xb8}, {0xe8, 0xc0, 0x9a}, {0xd9, 0xa8, 0x7e}, {0xf3, 0xe3, 0xd3}}};
constexpr Rgb kDark = {0x33, 0x29, 0x24};
// Hair tells apart the heads whose background and face agree, so that any 72 user ids in a row differ.
constexpr std::array<Rgb, 3> kHairs = {{kDark, {0x8a, 0x5a, 0x2b}, {0xb8, 0xb4, 0xae}}};

// Appends the number with its highest byte first, as PNG wants its sizes and checksums: 96 becomes
// 00 00 00 60.
void putBig(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// Takes exactly four characters of `type`. The length written first counts the data alone, while
// the checksum covers type and data together, which is why the two are joined before crc32 runs.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putBig(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putBig(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

// Dividing by the radii turns the ellipse into a unit circle, so neither radius may be zero. A
// point on the rim counts as inside.
bool inside(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// The first shape that holds the point wins, so the order of the tests is the order of the layers:
// the hair must come before the face, which it overlaps. With a side of 96 the centre c is 48,
// which puts the eyes at (32, 58) and (64, 58). Nothing is blended, so the edges are hard.
Rgb pixel(int px, int py, Rgb background, Rgb face, Rgb hair) {
    // Measures from the middle of the pixel: columns 0 and 95 become 0.5 and 95.5, equally far
    // from 48, which keeps the face symmetrical.
    const double x = px + 0.5, y = py + 0.5;
    const double c = kSide / 2.0;
    if (inside(x, y, c - 16, c + 10, 5, 5) || inside(x, y, c + 16, c + 10, 5, 5)) return kDark;  // the eyes
    if (inside(x, y, c, c + 30, 10, 4) && y > c + 30) return kDark;                              // the smile
    if (inside(x, y, c, c - 18, 38, 22) && y < c - 4) return hair;                               // the hair
    if (inside(x, y, c, c + 8, 34, 38)) return face;
    return background;
}

/// A PNG of eight-bit red, green and blue rows, each `width` pixels.
std::string encodePng(int width, int height, const std::string& pixels) {
    // `pixels` must hold width * height * 3 bytes. PNG wants a filter byte before every row, so
    // the rows are copied with one byte more each: a 96 x 96 head grows from 27648 bytes to 27744.
    std::string rows;
    rows.reserve(pixels.size() + height);
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        rows.append(pixels, static_cast<std::size_t>(y) * width * 3, static_cast<std::size_t>(width) * 3);
    }
    // Goes into compress as the room available and comes back as the bytes used. The buffer is
    // then cut to it, or IDAT would carry the unused zeros at its end.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    packed.resize(packedSize);

    std::string header;
    putBig(header, width);
    putBig(header, height);
    // A list of bytes, because a string literal would end at its first zero. With the width and
    // height it makes up the 13 bytes of IHDR.
    header += {8, 2, 0, 0, 0};  // eight bits of red, green and blue; no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace

// The id is taken apart like a number of mixed base: the remainder by 6 picks the background, the
// next by 4 the face, the next by 3 the hair. For 5001 these are 5001 % 6 = 3, 833 % 4 = 1 and 208
// % 3 = 1. Ids that are 72 apart look the same.
std::string headPicture(uint32_t uin) {
    const Rgb background = kBackgrounds[uin % kBackgrounds.size()];
    const Rgb face = kFaces[uin / kBackgrounds.size() % kFaces.size()];
    const Rgb hair = kHairs[uin / (kBackgrounds.size() * kFaces.size()) % kHairs.size()];

    std::string pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgb colour = pixel(x, y, background, face, hair);
            pixels += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
        }
    }
    return encodePng(kSide, kSide, pixels);
}

// Contest pictures

namespace {

// Channels run from 0 to 1 and stay fractions through every blend; they are rounded to bytes only
// once, in Canvas::png.
struct Colour {
    double r, g, b;
};

constexpr Colour rgb(uint32_t hex) {
    return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// Gives a at t = 0 and b at t = 1. Nothing is clamped here, so callers keep t between the two.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Colour kIvory = rgb(0xFBF6EA);
constexpr Colour kGold = rgb(0xE9C46A);
constexpr Colour kGoldLight = rgb(0xFBE29A);
constexpr Colour kGoldDeep = rgb(0xA8701C);
constexpr Colour kPanel = rgb(0x0E2A26);
constexpr Colour kShadow = rgb(0x02140F);
constexpr Colour kRedSuit = rgb(0xC8322B);
constexpr Colour kBlackSuit = rgb(0x1E2430);

/// The felt of each contest, from the centre outward, and the suit that marks it.
struct ContestLook {
    Colour inner, middle, outer;
    int suit;  ///< 0 clubs, 1 hearts, 2 spades, 3 diamonds
};

// Looked up by the contest id less one: the order of the rows matters, and a row added here widens
// the range of ids that contestPicture accepts.
constexpr ContestLook kLooks[] = {
    {rgb(0x9A3B3B), rgb(0x6E2222), rgb(0x3A1010), 0},  // over: plum red, clubs
    {rgb(0x27896B), rgb(0x17634E), rgb(0x0B382D), 2},  // running: jade, spades
    {rgb(0x3F7FB0), rgb(0x234E78), rgb(0x0F2440), 1},  // not open: evening blue, hearts
};

struct Point {
    double x, y;
};

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

/// Signed distances, in pixels: below zero inside.
double circle(Point p, Point c, double r) {
    return length(p.x - c.x, p.y - c.y) - r;
}

// Measures from a smaller box, drawn in by `radius`, and then takes the radius off again, which
// rounds the corners. For half sizes 46 and 64 and radius 10, a point 46 to the right of the
// centre has qx = 10 and qy = -54, so the result is 10 + 0 - 10 = 0: on the edge.
double roundedBox(Point p, Point c, double halfWidth, double halfHeight, double radius) {
    const double qx = std::abs(p.x - c.x) - halfWidth + radius;
    const double qy = std::abs(p.y - c.y) - halfHeight + radius;
    return length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

// Symmetry leaves one quarter to measure, against the line of its single edge. Past a corner the
// value is smaller than the true distance, which shows only where an edge is softened or widened.
double rhombus(Point p, Point c, double halfWidth, double halfHeight) {
    const double x = std::abs(p.x - c.x), y = std::abs(p.y - c.y);
    // Distance to the edge x/w + y/h = 1.
    return (x * halfHeight + y * halfWidth - halfWidth * halfHeight) / length(halfWidth, halfHeight);
}

// Turns p about c. Since y grows downward, a positive angle turns clockwise on the picture.
Point rotate(Point p, Point c, double angle) {
    const double s = std::sin(angle), k = std::cos(angle);
    const double x = p.x - c.x, y = p.y - c.y;
    return {c.x + x * k - y * s, c.y + x * s + y * k};
}

/// A heart of height about 2r, its point down; upside down when `flip`.
double heart(Point p, Point c, double r, bool flip = false) {
    // Mirroring the point about c.y has the same effect as turning the shape over.
    if (flip) p.y = 2 * c.y - p.y;
    // Turning the point by 45 degrees lets an upright box stand for a square on its corner. That
    // square's lower corner is the point of the heart, and the two circles add the lobes; the
    // smaller distance joins them.
    const Point q = rotate(p, {c.x, c.y + r * 0.05}, M_PI / 4);
    const double square = roundedBox(q, {c.x, c.y + r * 0.05}, r * 0.52, r * 0.52, r * 0.08);
    const double lobes = std::min(circle(p, {c.x - r * 0.37, c.y - r * 0.32}, r * 0.52),
                                  circle(p, {c.x + r * 0.37, c.y - r * 0.32}, r * 0.52));
    return std::min(square, lobes);
}

double stem(Point p, Point c, double r) {
    // A foot that widens downward.
    const double top = c.y + r * 0.2, bottom = c.y + r * 1.05;
    // Goes from 0 at the top to 1 at the foot, so the half width grows from 0.07r to 0.37r. Taking
    // the largest of the three distances below keeps only what is within the sides, under the top
    // and above the bottom.
    const double t = std::clamp((p.y - top) / (bottom - top), 0.0, 1.0);
    const double half = r * (0.07 + 0.30 * t * t);
    return std::max(std::abs(p.x - c.x) - half, std::max(top - p.y, p.y - bottom));
}

// The smallest of several distances joins the shapes into one outline. A suit other than 0, 1 or 2
// is drawn as diamonds.
double suitShape(int suit, Point p, Point c, double r) {
    switch (suit) {
        case 0:
            return std::min({circle(p, {c.x, c.y - r * 0.45}, r * 0.42),
                             circle(p, {c.x - r * 0.46, c.y + r * 0.12}, r * 0.42),
                             circle(p, {c.x + r * 0.46, c.y + r * 0.12}, r * 0.42), stem(p, c, r)});
        case 1: return heart(p, c, r);
        // A spade is a heart turned over, slightly smaller and higher, joined to a stem.
        case 2: return std::min(heart(p, {c.x, c.y - r * 0.1}, r * 0.92, true), stem(p, c, r));
        default: return rhombus(p, c, r * 0.72, r);
    }
}

/// The game's mark: five round petals about a heart of gold.
double petals(Point p, Point c, double r) {
    double d = 1e9;
    for (int i = 0; i < 5; ++i) {
        // Begins straight up, as y grows downward, and goes round in steps of 72 degrees. Each
        // petal reaches 0.55r + 0.45r = r from the centre, so the whole flower stays within r.
        const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
        d = std::min(
            d, circle(p, {c.x + std::cos(angle) * r * 0.55, c.y + std::sin(angle) * r * 0.55}, r * 0.45));
    }
    return d;
}

/// A four-pointed sparkle.
double sparkle(Point p, Point c, double r) {
    // The edge is where the two roots add up to 1: at the tips, r from the centre, and at a
    // quarter of r both across and down, since 0.5 + 0.5 = 1. That pulls the sides inward. The
    // result only approximates a distance, enough for the smoothing in fill.
    const double x = std::abs(p.x - c.x) / r, y = std::abs(p.y - c.y) / r;
    return (std::sqrt(x) + std::sqrt(y) - 1) * r * 0.5;
}

// Holds the picture row by row, as fractions, until png() is called. Each fill blends into what is
// already there, so shapes have to be painted from the back to the front.
class Canvas {
public:
    Canvas(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

    void paint(const std::function<Colour(Point)>& colourAt) {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) m_pixels[y * m_width + x] = colourAt({x + 0.5, y + 0.5});
    }
    /// Covers what lies inside the shape, smoothed over a pixel at its edge, within the box given.
    void fill(double left, double top, double right, double bottom, const std::function<double(Point)>& shape,
              const std::function<Colour(Point)>& colourAt, double opacity = 1.0, double softness = 1.0) {
        // The box is cut to the canvas, so a shape may hang over the edge. It also bounds the
        // work, as the shape is measured at every pixel in it. It must leave room for half the
        // softness outside the shape, or the fade ends in a straight cut.
        const int x0 = std::max(0, static_cast<int>(left)),
                  x1 = std::min(m_width, static_cast<int>(right) + 1);
        const int y0 = std::max(0, static_cast<int>(top)),
                  y1 = std::min(m_height, static_cast<int>(bottom) + 1);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Point p{x + 0.5, y + 0.5};
                // With softness 1, a distance of -0.5 gives full cover, 0 gives half and 0.5 none.
                // With softness 14 the same fade runs from 7 pixels inside the edge to 7 outside,
                // which is how the shadows are made.
                const double cover = std::clamp(0.5 - shape(p) / softness, 0.0, 1.0) * opacity;
                if (cover <= 0) continue;
                Colour& pixel = m_pixels[y * m_width + x];
                pixel = mix(pixel, colourAt(p), cover);
            }
        }
    }
    void fill(double left, double top, double right, double bottom, const std::function<double(Point)>& shape,
              Colour colour, double opacity = 1.0, double softness = 1.0) {
        fill(
            left, top, right, bottom, shape, [colour](Point) { return colour; }, opacity, softness);
    }
    std::string png() const {
        std::string bytes;
        bytes.reserve(m_pixels.size() * 3);
        for (const Colour& c : m_pixels) {
            // Clamped before the rounding, because a channel a little over 1 would wrap round:
            // 1.004 makes 256, which as a byte is 0.
            for (const double channel : {c.r, c.g, c.b})
                bytes += static_cast<char>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
        }
        return encodePng(m_width, m_height, bytes);
    }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width, m_height;
    std::vector<Colour> m_pixels;
};

/// Gold that is lighter above and deeper below, as if lit from the top.
std::function<Colour(Point)> goldLeaf(double top, double bottom) {
    // Copies the bounds, since the function is used after this call has returned. The least height
    // of 1 prevents a division by zero. Between 0 and 680, a point at 170 has t = 0.25, halfway
    // from the light gold to the plain one.
    return [=](Point p) {
        const double t = std::clamp((p.y - top) / std::max(bottom - top, 1.0), 0.0, 1.0);
        return t < 0.5 ? mix(kGoldLight, kGold, t * 2) : mix(kGold, kGoldDeep, (t - 0.5) * 2);
    };
}

void drawFelt(Canvas& canvas, const ContestLook& look, Point centre) {
    // For the 520 x 680 tile the diagonal is about 856 and the reach about 471, so the middle
    // shade is met some 259 pixels from the centre and the outer one from 471 onward.
    const double reach = length(canvas.width(), canvas.height()) * 0.55;
    canvas.paint([&](Point p) {
        const double t = std::clamp(length(p.x - centre.x, p.y - centre.y) / reach, 0.0, 1.0);
        Colour felt = t < 0.55 ? mix(look.inner, look.middle, t / 0.55)
                               : mix(look.middle, look.outer, (t - 0.55) / 0.45);
        // A faint lattice woven into the cloth.
        const double u = std::fmod(p.x + p.y + 4000, 36.0), v = std::fmod(p.x - p.y + 4000, 36.0);
        // Darkens a strip 1.2 wide in every 36 of x + y and of x - y. The 4000 added above keeps
        // both positive: fmod keeps the sign of its first argument, and a negative v would pass
        // this test over a whole corner of the cloth.
        if (std::min(u, v) < 1.2) felt = mix(felt, look.outer, 0.18);
        return felt;
    });
}

void drawFrame(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    const Point c{w / 2, h / 2};
    // The absolute value of a distance makes an outline of a solid: a band `thickness` wide about
    // the edge. The inner function copies what it needs, as the arguments are gone once ring
    // returns.
    const auto ring = [&](double inset, double thickness, double radius) {
        return [=](Point p) {
            return std::abs(roundedBox(p, c, w / 2 - inset, h / 2 - inset, radius)) - thickness / 2;
        };
    };
    // Laid before the gold and 2 pixels further in, so the shadow shows mostly along the inner
    // side of the band.
    canvas.fill(0, 0, w, h, ring(16, 7, 26), kShadow, 0.35, 6);
    canvas.fill(0, 0, w, h, ring(14, 5, 24), goldLeaf(0, h));
    canvas.fill(0, 0, w, h, ring(26, 1.6, 16), kGold, 0.7);
    // Gold corners.
    for (const Point corner : {Point{40, 40}, Point{w - 40, 40}, Point{40, h - 40}, Point{w - 40, h - 40}}) {
        canvas.fill(
            corner.x - 14, corner.y - 14, corner.x + 14, corner.y + 14,
            [=](Point p) { return rhombus(p, corner, 9, 9); }, goldLeaf(corner.y - 9, corner.y + 9));
    }
}

// Painted from the back: a shadow, a gold disc, a dark disc 8 pixels smaller that leaves a gold
// rim, a thin ring, beads, and the suit on top. The discs would hide the rest if they came later.
void drawMedallion(Canvas& canvas, const ContestLook& look, Point c, double r) {
    const auto box = [&](double grow) {
        return std::array{c.x - r - grow, c.y - r - grow, c.x + r + grow, c.y + r + grow};
    };
    // A margin of 30 holds the widest shape, the shadow: 6 beyond r, 10 lower and fading over 7
    // more, 23 in all.
    auto b = box(30);
    canvas.fill(
        b[0], b[1], b[2], b[3],
        [=](Point p) {
            return circle(p, {c.x, c.y + 10}, r + 6);
        },
        kShadow, 0.45, 14);
    canvas.fill(
        b[0], b[1], b[2], b[3], [=](Point p) { return circle(p, c, r + 8); }, goldLeaf(c.y - r, c.y + r));
    canvas.fill(
        b[0], b[1], b[2], b[3], [=](Point p) { return circle(p, c, r); },
        [=](Point p) {
            return mix(kPanel, look.outer, std::clamp(length(p.x - c.x, p.y - c.y) / r, 0.0, 1.0) * 0.6);
        });
    canvas.fill(
        b[0], b[1], b[2], b[3], [=](Point p) { return std::abs(circle(p, c, r - 12)) - 1; }, kGold, 0.8);
    // Little gold beads round the ring.
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 2 * M_PI / 24;
        const Point bead{c.x + std::cos(angle) * (r - 24), c.y + std::sin(angle) * (r - 24)};
        canvas.fill(
            bead.x - 5, bead.y - 5, bead.x + 5, bead.y + 5, [=](Point p) { return circle(p, bead, 2.6); },
            kGold, 0.85);
    }
    // The contest's suit, in ivory edged with gold.
    const double size = r * 0.5;
    const Point s{c.x, c.y - size * 0.05};
    // Taking 5 from the distance moves the edge 5 pixels outward. The ivory suit, painted next at
    // its true size, leaves that margin showing as the gold edging.
    canvas.fill(
        b[0], b[1], b[2], b[3], [=](Point p) { return suitShape(look.suit, p, s, size) - 5; },
        goldLeaf(s.y - size, s.y + size));
    const Colour suitColour = look.suit == 1 || look.suit == 3 ? kRedSuit : kBlackSuit;
    canvas.fill(
        b[0], b[1], b[2], b[3], [=](Point p) { return suitShape(look.suit, p, s, size); },
        [=](Point p) {
            const double t = std::clamp((p.y - (s.y - size)) / (2 * size), 0.0, 1.0);
            return mix(kIvory, mix(kIvory, suitColour, 0.12), t);
        });
    canvas.fill(
        b[0], b[1], b[2], b[3], [=](Point p) { return suitShape(look.suit, p, s, size * 0.62); }, suitColour,
        0.9);
}

// The petals reach r; the boxes are wider to make room for the shadow. At r = 28 the first box
// reaches 36.4 pixels, and the shadow needs 28 + 3 + 2 = 33.
void drawFlower(Canvas& canvas, Point c, double r) {
    canvas.fill(
        c.x - r * 1.3, c.y - r * 1.3, c.x + r * 1.3, c.y + r * 1.3,
        [=](Point p) {
            return petals(p, {c.x, c.y + 3}, r);
        },
        kShadow, 0.35, 4);
    canvas.fill(
        c.x - r * 1.2, c.y - r * 1.2, c.x + r * 1.2, c.y + r * 1.2, [=](Point p) { return petals(p, c, r); },
        goldLeaf(c.y - r, c.y + r));
    canvas.fill(
        c.x - r, c.y - r, c.x + r, c.y + r, [=](Point p) { return circle(p, c, r * 0.3); }, kGoldDeep);
    canvas.fill(
        c.x - r, c.y - r, c.x + r, c.y + r, [=](Point p) { return circle(p, c, r * 0.16); }, kGoldLight);
}

// Each entry is x, y and the length of a ray. The box can be as tight as r because the tips end
// there.
void drawSparkles(Canvas& canvas, const std::vector<std::array<double, 3>>& sparkles) {
    for (const auto& each : sparkles) {
        const double x = each[0], y = each[1], r = each[2];
        canvas.fill(
            x - r, y - r, x + r, y + r,
            [=](Point p) {
                return sparkle(p, {x, y}, r);
            },
            kGoldLight, 0.9);
    }
}

/// An ivory card, tilted, with the suit's pip at its heart and at two corners.
void drawCard(Canvas& canvas, Point c, double angle, int suit) {
    const double w = 92, h = 128;
    // The card stays upright in the reckoning and each point is turned back by the angle instead.
    // A positive angle leans the card to the right.
    const auto local = [=](Point p) { return rotate(p, c, -angle); };
    // Half the diagonal of the card is about 79 pixels, so 102.4 each way holds it at any tilt.
    const double reach = h * 0.8;
    canvas.fill(
        c.x - reach, c.y - reach + 8, c.x + reach, c.y + reach + 8,
        [=](Point p) {
            // The offset is taken before the turn, so the shadow falls straight down however the
            // card is tilted.
            return roundedBox(local({p.x, p.y - 8}), c, w / 2, h / 2, 10);
        },
        kShadow, 0.4, 8);
    canvas.fill(
        c.x - reach, c.y - reach, c.x + reach, c.y + reach,
        [=](Point p) { return roundedBox(local(p), c, w / 2, h / 2, 10); }, kIvory);
    canvas.fill(
        c.x - reach, c.y - reach, c.x + reach, c.y + reach,
        [=](Point p) { return std::abs(roundedBox(local(p), c, w / 2 - 6, h / 2 - 6, 6)) - 0.8; }, kGold,
        0.9);
    const Colour colour = suit == 1 || suit == 3 ? kRedSuit : kBlackSuit;
    canvas.fill(
        c.x - reach, c.y - reach, c.x + reach, c.y + reach,
        [=](Point p) { return suitShape(suit, local(p), c, 26); }, colour);
    // Given for the upright card and compared with the turned-back point, so these pips tilt along
    // with it.
    for (const Point corner :
         {Point{c.x - w / 2 + 18, c.y - h / 2 + 20}, Point{c.x + w / 2 - 18, c.y + h / 2 - 20}}) {
        canvas.fill(
            c.x - reach, c.y - reach, c.x + reach, c.y + reach,
            [=](Point p) { return suitShape(suit, local(p), corner, 9); }, colour);
    }
}

std::string drawTile(const ContestLook& look) {
    Canvas canvas(520, 680);
    drawFelt(canvas, look, {260, 290});
    drawFrame(canvas);
    // The game lays its own badge over the top right and the dates over the bottom: the art keeps clear.
    drawFlower(canvas, {98, 106}, 28);
    drawMedallion(canvas, look, {260, 300}, 140);
    // Three cards fanned below the medallion, in the contest's suit.
    drawCard(canvas, {184, 520}, -0.32, look.suit);
    drawCard(canvas, {336, 520}, 0.32, look.suit);
    // Painted last, to lie over the inner edges of the other two. Its top at 442 also laps over
    // the medallion's gold rim, which reaches down to 448.
    drawCard(canvas, {260, 506}, 0, look.suit);
    drawSparkles(canvas,
                 {{96, 230, 11}, {440, 190, 13}, {452, 420, 9}, {70, 420, 8}, {170, 150, 7}, {360, 130, 8}});
    return canvas.png();
}

// The cards take the suit plus 1, 2 and 3, modulo 4, which gives the three suits that the
// medallion does not show: for suit 2 they are 3, 0 and 1.
std::string drawBanner(const ContestLook& look) {
    Canvas canvas(1120, 440);
    drawFelt(canvas, look, {760, 220});
    drawFrame(canvas);
    // Cards fanned on the left, the medallion on the right, the mark between them.
    drawCard(canvas, {180, 236}, -0.36, (look.suit + 1) % 4);
    drawCard(canvas, {300, 226}, 0.0, (look.suit + 2) % 4);
    drawCard(canvas, {420, 236}, 0.36, (look.suit + 3) % 4);
    drawFlower(canvas, {590, 220}, 36);
    drawMedallion(canvas, look, {820, 220}, 150);
    drawSparkles(
        canvas,
        {{640, 90, 12}, {1010, 100, 14}, {1030, 330, 10}, {560, 350, 9}, {110, 90, 8}, {480, 90, 10}});
    return canvas.png();
}

}  // namespace

std::string contestPicture(int contestId, ContestPictureKind kind) {
    // Comes first, so that an id out of range neither reads outside kLooks nor leaves an entry in
    // the map.
    if (contestId < 1 || contestId > static_cast<int>(std::size(kLooks))) return {};
    // Drawn once each: they never change, and they take a moment.
    static std::mutex mutex;
    static std::map<std::pair<int, ContestPictureKind>, std::string> drawn;
    // Held through the drawing and the copying of the result: a second caller waits for the
    // picture and does not draw it again. A first drawing therefore also holds up calls for other
    // pictures.
    const std::lock_guard lock(mutex);
    std::string& picture = drawn[{contestId, kind}];
    // Empty means not drawn yet. If the drawing throws, the entry stays empty and the next call
    // tries again.
    if (picture.empty()) {
        const ContestLook& look = kLooks[contestId - 1];
        picture = kind == ContestPictureKind::Tile ? drawTile(look) : drawBanner(look);
    }
    return picture;
}

}  // namespace practice
