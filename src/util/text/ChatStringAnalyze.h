#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {
class RichText;
}

/// Splits, measures and shows chat texts, in which the codes of FACE_TABLE stand for pictures.
/// Use it on the engine thread.
class ChatStringAnalyze {
public:
    /// The lines in which the message is shown: at least one, and the last may be empty. A message that fits
    /// as it is written stays one line, line breaks and all.
    /// With `textOnly`, faces take no room and are not shown, here and below, until the next call.
    static std::vector<std::string> ChatStringAnalyzeMsg(std::string_view message, int fontSize,
                                                         int lineWidth, bool textOnly);

    /// The width of the characters and faces, each taken alone.
    static int getUTF8StringWidth(std::string_view text, int fontSize, const std::string& fontName);

    /// Fills the widget with the text and its faces, in place of what it held.
    static void showStringLine(engine::RichText* line, std::string_view text, engine::Color3B color);

    static bool isFaceInString(std::string_view text);

    // GBK text, which no screen shows. These are in legacy/.

    /// The width of the text's first character; `fontSize` when it cannot be rendered.
    static int getCharWidth(std::string_view gbk, int fontSize);
    /// The same, but Han characters are set closer, and all count as wide as the first one measured.
    static int getGBKCharWidth(std::string_view gbk, int fontSize);
    static int getGBKStringWidth(std::string_view gbk, int fontSize);

private:
    static constexpr const char* kShownFont = "微软雅黑";
};
