#pragma once

// What the layout and armature readers share. Everything here throws a std::exception on a bad file;
// the readers catch it and report the file.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::json {

using Json = nlohmann::json;

/// A resource's JSON, in which comments are allowed.
Json readFile(const std::string& name);

/// Reads the keys of an object, and finds the ones that nobody asked for: those are misspelt.
class Fields {
public:
    explicit Fields(const Json& object);

    /// Null when the key is absent.
    const Json* find(const std::string& key);
    const Json& required(const std::string& key);
    template <class T>
    T get(const std::string& key, T fallback) {
        const Json* value = find(key);
        return value ? value->get<T>() : fallback;
    }
    /// The elements of the list under the key; none when the key is absent.
    const Json::array_t& list(const std::string& key);
    /// The value that a word stands for; the first one when the key is absent.
    template <class T>
    T choice(const std::string& key, std::initializer_list<std::pair<const char*, T>> words) {
        const auto word = get<std::string>(key, words.begin()->first);
        for (const auto& [name, value] : words) {
            if (word == name) return value;
        }
        throw std::runtime_error("\"" + key + "\" cannot be \"" + word + "\"");
    }
    void rejectUnread() const;

private:
    const Json::object_t& m_object;
    std::vector<std::string> m_read;
};

/// [x, y], or one value for both. Each is a number, or a share of `whole` such as "50%" or "100%-40".
Point toPoint(const Json& value, Size whole = {});
Size toSize(const Json& value, Size whole = {});
/// "#RRGGBB" or "#RRGGBBAA".
Color4B toColor(const Json& value);

}  // namespace engine::json
