#include "engine/io/PropertyList.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/io/Files.h"
#include "engine/io/SaxParser.h"

namespace engine {
namespace {

std::string formatReal(double real) {
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), real).ptr};
}

// XML has no way to write most control characters, or broken UTF-8. A key or a string that holds any
// is written as hexadecimal digits, under the attribute encoding="hex".
bool fitsInXml(std::string_view text) {
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' && byte != '\t' && byte != '\n'; };
    return std::ranges::none_of(text, isForbidden) && utf8::is_valid(text.begin(), text.end()) &&
           text.find("\uFFFE") == text.npos && text.find("\uFFFF") == text.npos;
}

std::string toHex(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        const auto byte = parseNumber<std::uint8_t>(hex.substr(0, 2), 16);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::string escaped(std::string_view text) {
    std::string xml;
    for (const char character : text) {
        switch (character) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            default: xml += character;
        }
    }
    return xml;
}

/// Turns a map into the XML of a property list.
class Writer {
public:
    /// Nothing when the map nests too deep to be read back.
    std::optional<std::string> write(const ValueMap& entries) {
        addLine(R"(<?xml version="1.0" encoding="UTF-8"?>)");
        addLine(R"(<plist version="1.0">)");
        addMap(entries);
        addLine("</plist>");
        if (m_tooDeep) return std::nullopt;
        return std::move(m_xml);
    }

private:
    void addValue(const Value& value) {
        if (const auto* map = value.getIf<ValueMap>()) return addMap(*map);
        if (const auto* list = value.getIf<ValueList>()) return addList(*list);
        if (value.getIf<bool>()) return addLine(value.asBool() ? "<true/>" : "<false/>");
        if (value.getIf<std::int64_t>()) return addText("integer", value.asString());
        addText(value.getIf<double>() ? "real" : "string", value.asString());
    }

    void addMap(const ValueMap& map) {
        open("<dict>");
        for (const auto& [key, value] : map) {
            addText("key", key);
            addValue(value);
        }
        close("</dict>");
    }

    void addList(const ValueList& list) {
        open("<array>");
        for (const Value& value : list) addValue(value);
        close("</array>");
    }

    void addText(const std::string& element, std::string_view text) {
        const std::string rest = fitsInXml(text) ? ">" + escaped(text) : " encoding=\"hex\">" + toHex(text);
        addLine("<" + element + rest + "</" + element + ">");
    }

    void open(std::string_view tag) {
        addLine(tag);
        if (++m_depth > PropertyList::kMaxDepth) m_tooDeep = true;
    }

    void close(std::string_view tag) {
        --m_depth;
        addLine(tag);
    }

    void addLine(std::string_view line) { m_xml.append(m_depth, '\t').append(line) += '\n'; }

    std::string m_xml;
    std::size_t m_depth = 0;
    bool m_tooDeep = false;
};

/// Builds the map of a property list from its XML elements.
class Reader : public SaxDelegate {
public:
    /// Nothing when the elements made no property list.
    std::optional<ValueMap> takeEntries() { return m_damaged ? std::nullopt : std::move(m_entries); }

    void startElement(void*, const char* name, const char** attributes) override {
        const std::string_view element = name;
        if (m_inLeaf) m_damaged = true;
        if (m_damaged || element == "plist") return;

        if (element == "dict" || element == "array") {
            m_open.push_back({.isMap = element == "dict"});
            m_damaged = m_open.size() > PropertyList::kMaxDepth;
        } else {
            m_inLeaf = true;
            m_isHex = attributes[0] && attributes[0] == std::string_view("encoding") &&
                      attributes[1] == std::string_view("hex");
            m_text.clear();
        }
    }

    void textHandler(void*, const char* text, int length) override { m_text.assign(text, length); }

    void endElement(void*, const char* name) override {
        const std::string_view element = name;
        if (m_damaged || element == "plist") return;
        m_damaged = !(std::exchange(m_inLeaf, false) ? endLeaf(element) : endContainer());
    }

private:
    struct Container {
        bool isMap = false;
        ValueMap map;
        ValueList list;
        std::optional<std::string> key;  // read, and waiting for its value
    };

    // These return false when what was read cannot stand where it does.

    bool endLeaf(std::string_view element) {
        const std::optional<std::string> text = m_isHex ? fromHex(m_text) : m_text;
        if (!text) return false;
        if (element == "key") return setKey(*text);
        if (element == "string" || element == "date" || element == "data") return add(*text);
        if (element == "integer") return add(parseNumber<std::int64_t>(*text));
        if (element == "real") return add(parseNumber<double>(*text));
        return (element == "true" || element == "false") && add(element == "true");
    }

    bool endContainer() {
        Container ended = std::move(m_open.back());
        m_open.pop_back();
        if (ended.key) return false;
        if (!ended.isMap) return add(std::move(ended.list));
        if (!m_open.empty()) return add(std::move(ended.map));
        if (m_entries) return false;
        m_entries = std::move(ended.map);
        return true;
    }

    bool setKey(const std::string& key) {
        if (m_open.empty() || !m_open.back().isMap || m_open.back().key) return false;
        m_open.back().key = key;
        return true;
    }

    bool add(std::optional<Value> value) {
        if (!value || m_open.empty()) return false;
        Container& parent = m_open.back();
        if (!parent.isMap) {
            parent.list.push_back(std::move(*value));
            return true;
        }
        if (!parent.key) return false;
        parent.map[*parent.key] = std::move(*value);
        parent.key.reset();
        return true;
    }

    std::vector<Container> m_open;
    std::optional<ValueMap> m_entries;
    std::string m_text;
    bool m_inLeaf = false;
    bool m_isHex = false;
    bool m_damaged = false;
};

// Never destroyed, so that it can still be handed out while the process exits.
template <class T>
const T& empty() {
    static const auto* instance = new T;
    return *instance;
}

}  // namespace

std::string Value::asString() const {
    if (const auto* text = getIf<std::string>()) return *text;
    if (const auto* integer = getIf<std::int64_t>()) return std::to_string(*integer);
    if (const auto* real = getIf<double>()) return formatReal(*real);
    if (const auto* flag = getIf<bool>()) return *flag ? "true" : "false";
    return "";
}

std::int64_t Value::asInteger() const {
    if (const auto* integer = getIf<std::int64_t>()) return *integer;
    if (const auto integer = parseNumber<std::int64_t>(asString())) return *integer;
    constexpr double kIntegerLimit = 0x1p63;
    const double real = asReal();
    return std::abs(real) < kIntegerLimit ? static_cast<std::int64_t>(real) : 0;
}

double Value::asReal() const {
    if (const auto* real = getIf<double>()) return *real;
    if (const auto* flag = getIf<bool>()) return *flag;
    return parseNumber<double>(asString()).value_or(0);
}

bool Value::asBool() const {
    return asReal() != 0 || asString() == "true";
}

const ValueList& Value::asList() const {
    const auto* list = getIf<ValueList>();
    return list ? *list : empty<ValueList>();
}

const ValueMap& Value::asMap() const {
    const auto* map = getIf<ValueMap>();
    return map ? *map : empty<ValueMap>();
}

const Value& Value::operator[](std::string_view key) const {
    const auto entry = asMap().find(key);
    return entry != asMap().end() ? entry->second : empty<Value>();
}

PropertyList readPropertyList(const std::string& name) {
    if (!files::exists(name)) return {PropertyList::Status::Absent};
    if (Reader reader; SaxParser(reader).parseFile(name)) {
        if (auto entries = reader.takeEntries()) return {PropertyList::Status::Ok, std::move(*entries)};
    }
    logError(name, " is not a sound property list");
    return {PropertyList::Status::Damaged};
}

bool writePropertyList(const std::string& path, const ValueMap& entries) {
    const auto xml = Writer().write(entries);
    if (!xml) logError("cannot write ", path, ": its values nest too deep");
    return xml && files::write(path, *xml);
}

}  // namespace engine
