/*
 * Parses JSON text and turns its values into lengths, points, sizes and colours, throwing when a
 * value does not fit. Fields wraps one object and notes the keys that are found, so rejectUnread
 * has to come after the last lookup.
 */
#include "engine/layout/Json.h"

#include <charconv>

#include "engine/base/Numbers.h"
#include "engine/io/Files.h"

namespace engine::json {
namespace {

[[noreturn]] void reject(const Json& value, const std::string& expected) {
    throw std::runtime_error(value.dump() + " is not " + expected);
}

// A plain number is taken as it is, and a string is a percentage of whole with an optional offset.
// With whole at 200, "100%-40" gives 200 * 100 / 100 - 40 = 160.
float toLength(const Json& value, float whole) {
    if (value.is_number()) return value.get<float>();
    const auto text = value.get<std::string>();
    const char* end = text.data() + text.size();
    float percent = 0, offset = 0;
    auto read = std::from_chars(text.data(), end, percent);
    if (read.ec != std::errc() || *read.ptr++ != '%') reject(value, "a length");
    // from_chars takes a leading minus but not a plus, so a plus is stepped over first.
    if (read.ptr != end) read = std::from_chars(read.ptr + (*read.ptr == '+'), end, offset);
    if (read.ec != std::errc() || read.ptr != end) reject(value, "a length");
    return whole * percent / 100 + offset;
}

}  // namespace

Json readFile(const std::string& name) {
    const auto text = files::read(name);
    if (!text) throw std::runtime_error(name + " not found");
    return Json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// Keeps a reference, so the object must outlive the Fields. get_ref throws when the value is not
// an object.
Fields::Fields(const Json& object) : m_object(object.get_ref<const Json::object_t&>()) {}

const Json* Fields::find(const std::string& key) {
    const auto entry = m_object.find(key);
    if (entry == m_object.end()) return nullptr;
    m_read.push_back(key);
    return &entry->second;
}

const Json& Fields::required(const std::string& key) {
    const Json* value = find(key);
    if (!value) throw std::runtime_error("\"" + key + "\" is missing");
    return *value;
}

const Json::array_t& Fields::list(const std::string& key) {
    // Static, because the caller gets a reference that must outlast the call.
    static const Json::array_t kNone;
    const Json* value = find(key);
    return value ? value->get_ref<const Json::array_t&>() : kNone;
}

void Fields::rejectUnread() const {
    for (const auto& [key, value] : m_object) {
        if (std::ranges::find(m_read, key) == m_read.end())
            throw std::runtime_error("unknown key \"" + key + "\"");
    }
}

Point toPoint(const Json& value, Size whole) {
    if (!value.is_array()) return {toLength(value, whole.width), toLength(value, whole.height)};
    if (value.size() != 2) reject(value, "a pair");
    return {toLength(value[0], whole.width), toLength(value[1], whole.height)};
}

Size toSize(const Json& value, Size whole) {
    const Point corner = toPoint(value, whole);
    return {corner.x, corner.y};
}

Color4B toColor(const Json& value) {
    std::string text = value.get<std::string>();
    // Without alpha digits the colour is opaque: "#FF8000" becomes "#FF8000FF", which gives 255,
    // 128, 0, 255.
    if (text.size() == 7) text += "FF";
    const auto digits =
        text.size() == 9 && text[0] == '#' ? parseNumber<uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!digits) reject(value, "a colour");
    const uint32_t rgba = *digits;
    return {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
}

}  // namespace engine::json
