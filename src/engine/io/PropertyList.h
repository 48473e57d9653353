#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// One value of a property list: a text of any bytes, an integer, a real, a bool, a list or a map.
class Value {
public:
    /// The empty text.
    Value() = default;
    Value(std::string text) : m_content(std::move(text)) {}
    Value(const char* text) : Value(std::string(text ? text : "")) {}
    Value(std::integral auto integer) : m_content(static_cast<std::int64_t>(integer)) {}
    Value(double real) : m_content(real) {}
    Value(bool flag) : m_content(flag) {}
    Value(ValueList list) : m_content(std::move(list)) {}
    Value(ValueMap map) : m_content(std::move(map)) {}

    /// The content when it is a T (std::string, std::int64_t, double, bool, ValueList, ValueMap), else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&m_content);
    }

    // These never fail. Texts and numbers convert to each other; what does not convert is empty, 0 or false.
    std::string asString() const;
    std::int64_t asInteger() const;
    double asReal() const;
    bool asBool() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// An entry of a map; the empty text when there is no such entry, or this is no map.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::string, std::int64_t, double, bool, ValueList, ValueMap> m_content;
};

/// What reading a property list gave. The entries are empty unless the status is Ok.
struct PropertyList {
    enum class Status { Ok, Absent, Damaged };

    /// How deep maps and lists may nest, the outermost map included.
    static constexpr std::size_t kMaxDepth = 32;

    Status status = Status::Absent;
    ValueMap entries;
};

/// Reads the XML property list that a name stands for (see files::fullPath). Damage is logged.
PropertyList readPropertyList(const std::string& name);

/// Replaces the file by one that reads back as exactly these entries; on failure it is left as it was.
bool writePropertyList(const std::string& path, const ValueMap& entries);

}  // namespace engine
