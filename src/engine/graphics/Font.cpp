/*
 * Measures and renders single lines of text with SDL_ttf, sharing one open typeface for each font
 * name. A Font looks up its typeface, which hands out cached pictures and character advances. A
 * picture is only measured when made; its pixels are rendered later, on request, at the density
 * asked for. All sizes share one font handle, so calls that depend on the size set it first
 * through at.
 */
#include "engine/graphics/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/graphics/Sdl.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Counted from zero within the font collection; a file with fewer faces does not open.
constexpr int kSimplifiedChineseFace = 2;
constexpr float kLineSpacing = 1.3f;
constexpr std::size_t kLinesPerGeneration = 256;
constexpr int kMaxTextDensity = 4;

// One open font file. It serves every size, because a CJK face is too big to open once for each.
class Typeface {
public:
    explicit Typeface(const std::string& path) {
        // If the library or the file fails, m_font stays null, and lines come out empty and
        // advances zero.
        if (TTF_WasInit() || TTF_Init() == 0)
            m_font = TTF_OpenFontIndex(path.c_str(), m_size, kSimplifiedChineseFace);
        if (m_font) TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
    }

    bool isOpen() const { return m_font != nullptr; }

    // Lines are kept in two generations: when the newer one is full, those not used since it began are
    // dropped.
    Picture line(std::string_view text, int size) {
        // The size ends at the first space, so no two pairs of size and text share a key.
        const std::string key = std::to_string(size) + ' ' + std::string(text);
        if (const auto known = m_lines.find(key); known != m_lines.end()) return known->second;
        // This comes before the search of the older lines, so a line from the generation just
        // filled is still found and copied into the new one. Together they hold at most 512 lines.
        if (m_lines.size() >= kLinesPerGeneration) m_olderLines = std::exchange(m_lines, {});
        const auto older = m_olderLines.find(key);
        return m_lines[key] =
                   older != m_olderLines.end() ? older->second : measure(toUtf8(toCodePoints(text)), size);
    }

    float advance(char32_t character, int size) {
        // A failed lookup leaves the advance at 0, and that is kept as well.
        const auto [entry, isNew] = m_advances.try_emplace({size, character}, 0);
        if (isNew && m_font)
            TTF_GlyphMetrics32(at(size), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<float>(entry->second);
    }

private:
    TTF_Font* at(int size) {
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font, size);
        return m_font;
    }

    Picture measure(const std::string& text, int size) {
        int width = 0, height = 0;
        if (!m_font || TTF_SizeUTF8(at(size), text.c_str(), &width, &height) != 0 || width == 0) return {};

        // Long lines get a lower top density, halved from 4 to 2 to 1 until the width fits half of
        // the largest bitmap side.
        int maxDensity = kMaxTextDensity;
        while (maxDensity > 1 && width * maxDensity > Bitmap::kMaxSide / 2) maxDensity /= 2;
        // Text is rendered at a larger font size, not enlarged: size 24 at density 4 uses size 96,
        // while the picture keeps its measured size.
        const auto render = [this, text, size, width](int density) {
            if (width > Bitmap::kMaxSide) return Bitmap();
            const SdlPtr<SDL_Surface> surface(
                TTF_RenderUTF8_Blended(at(size * density), text.c_str(), {255, 255, 255, 255}));
            return toBitmap(surface.get());
        };
        return Picture(Image{{static_cast<float>(width), static_cast<float>(height)}, maxDensity, render});
    }

    int m_size = 24;
    TTF_Font* m_font = nullptr;
    std::unordered_map<std::string, Picture> m_lines;
    std::unordered_map<std::string, Picture> m_olderLines;
    std::map<std::pair<int, char32_t>, int> m_advances;
};

// Typefaces stay open for the life of the process: rendered lines point back to them.
Typeface& typeface(const std::string& name) {
    static auto& byName = *new std::map<std::string, Typeface*>;
    // The reference survives the nested call below, because inserting into a std::map does not
    // move its entries.
    Typeface*& face = byName[name];
    if (face) return *face;

    const std::string file = "fonts/" + name + ".ttc";
    // A missing file shares the face of "sans", which itself never takes this branch, so the call
    // nests once at most.
    if (name != "sans" && !files::exists(file)) return *(face = &typeface("sans"));
    face = new Typeface(files::fullPath(file));
    if (!face->isOpen()) files::reportMissing(file, "cannot be opened as a font");
    return *face;
}

}  // namespace

Picture Font::render(std::string_view line) const {
    return line.empty() || size <= 0 ? Picture() : typeface(name).line(line, size);
}

float Font::advanceOf(char32_t character) const {
    return size <= 0 ? 0 : typeface(name).advance(character, size);
}

float Font::lineHeight() const {
    // Size 24 gives 31.2, rounded to 31.
    return std::round(static_cast<float>(size) * kLineSpacing);
}

}  // namespace engine
