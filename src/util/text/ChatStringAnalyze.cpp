/*
 * Cuts chat text into pieces that must stay whole, and builds line splitting, measuring and
 * display on them. `piecesOf` is the common first step, so all three agree on what a face is. The
 * text-only mode set by `ChatStringAnalyzeMsg` is kept for the later calls, so split a message
 * before showing its lines.
 */
#include "util/text/ChatStringAnalyze.h"

#include <utf8.h>

#include <algorithm>
#include <utility>

#include "engine/widgets/Text.h"
#include "util/text/Faces.h"
#include "util/text/StringHelper.h"

using namespace engine;

namespace {

constexpr const char* kMeasuredFont = "Microsoft YaHei";
constexpr int kShownFontSize = 28;
constexpr int kFaceWidth = 46;

bool isTextOnly = false;

/// What is never split between two lines: a face code, a line break, or one character.
struct Piece {
    // Points into the message, the face table or a literal, so the message must outlive its
    // pieces.
    std::string_view text;
    bool isFace = false;

    bool isLineBreak() const { return text == "\n" || text == "\r\n"; }

    int width(int fontSize, const std::string& fontName) const {
        if (isFace) return isTextOnly ? 0 : kFaceWidth;
        return StringHelper::getStringWidth_UTF8(text, fontSize, fontName);
    }
};

/// The text must be UTF-8, and not empty.
Piece firstPiece(std::string_view text) {
    if (const int face = getFaceID(text); face != kNoFace) return {FACE_TABLE[face], true};
    if (text.starts_with("\r\n")) return {"\r\n"};
    auto end = text.begin();
    // Does no checking of its own, hence the demand for valid, non-empty text.
    utf8::unchecked::next(end);
    return {{text.begin(), end}};
}

/// They end where the text stops being UTF-8.
std::vector<Piece> piecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    // Each piece is at least one byte long, so the text shrinks until it is empty.
    for (text = StringHelper::validStart(text); !text.empty();
         text.remove_prefix(pieces.back().text.size())) {
        pieces.push_back(firstPiece(text));
    }
    return pieces;
}

std::vector<std::string> splitTalkUTF8Msg(std::string_view message, int fontSize, int lineWidth) {
    // A line is full once it has no room for another Han character.
    const int fullWidth = lineWidth - StringHelper::getStringWidth_UTF8("啊", fontSize, kMeasuredFont);

    std::vector<std::string> lines(1);
    int width = 0;
    const auto endLine = [&] {
        // An empty line is reused, so several breaks in a row leave no blank lines.
        if (!lines.back().empty()) lines.emplace_back();
        width = 0;
    };
    for (const Piece& piece : piecesOf(message)) {
        if (piece.isLineBreak()) {
            endLine();
            continue;
        }
        const int pieceWidth = piece.width(fontSize, kMeasuredFont);
        // Faces are checked before they are added, characters afterwards. With a line of 200 and
        // characters 28 wide, a line is full above 172: the seventh character makes 196 and ends
        // it. A face at 160 would reach 206 and moves to the next line.
        if (piece.isFace && width + pieceWidth > lineWidth) endLine();
        lines.back() += piece.text;
        width += pieceWidth;
        if (!piece.isFace && width > fullWidth) endLine();
    }
    return lines;
}

}  // namespace

std::vector<std::string> ChatStringAnalyze::ChatStringAnalyzeMsg(std::string_view message, int fontSize,
                                                                 int lineWidth, bool textOnly) {
    // Set before the early return, so that a short message switches the mode too.
    isTextOnly = textOnly;
    // Measures face codes as the letters they are typed with, not as pictures.
    if (StringHelper::getStringWidth_UTF8(message, fontSize, kMeasuredFont) <= lineWidth) {
        return {std::string(message)};
    }
    return splitTalkUTF8Msg(message, fontSize, lineWidth);
}

int ChatStringAnalyze::getUTF8StringWidth(std::string_view text, int fontSize, const std::string& fontName) {
    int width = 0;
    for (const Piece& piece : piecesOf(text)) width += piece.width(fontSize, fontName);
    return width;
}

void ChatStringAnalyze::showStringLine(RichText* line, std::string_view text, Color3B color) {
    std::string run;
    // Neighbouring characters share one text element, which must be added before a picture to keep
    // the order. "hi/wx!" gives text, picture, text; in text-only mode it gives the single text
    // "hi!".
    const auto endRun = [&] {
        if (!run.empty()) line->addText(std::exchange(run, {}), {kShownFont, kShownFontSize}, color);
    };

    line->clear();
    for (const Piece& piece : piecesOf(text)) {
        if (!piece.isFace) {
            run += piece.text;
        } else if (!isTextOnly) {
            endRun();
            line->addImage(getFaceImage(piece.text));
        }
    }
    endRun();
}

bool ChatStringAnalyze::isFaceInString(std::string_view text) {
    return std::ranges::any_of(piecesOf(text), &Piece::isFace);
}
