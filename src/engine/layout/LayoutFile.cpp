/*
 * Expands a layout file into one self-contained JSON tree. A Document gathers the styles of the
 * files it uses and its own, then expands its root: styles first, then children and their
 * repetitions, then the included file, and last the number. Inclusion makes a further Document,
 * and a depth passed down through these calls ends any cycle with an exception.
 */
#include "engine/layout/LayoutFile.h"

namespace engine {
namespace {

using json::Json;

// Deeper than any real layout goes; only a file or a style that includes itself gets here.
constexpr int kMaxDepth = 32;

int deeper(int depth) {
    if (depth >= kMaxDepth) throw std::runtime_error("a style or a file includes itself");
    return depth + 1;
}

// Gives null when the key is absent. The key is removed, so a later overlay does not carry it into
// the result.
Json take(Json& object, const char* key) {
    Json value = object.value(key, Json());
    object.erase(key);
    return value;
}

// One name stands for a list of one.
std::vector<std::string> namesIn(const Json& value) {
    if (value.is_null()) return {};
    return value.is_array() ? value.get<std::vector<std::string>>() : std::vector{value.get<std::string>()};
}

// Later properties replace earlier ones, but children add up.
void overlay(Json& base, Json over) {
    // Children leave over before update runs, since update would replace the base's list with
    // them. push_back turns a missing list, which is null, into an array.
    for (Json& child : take(over, "children")) base["children"].push_back(std::move(child));
    base.update(over);
}

void substitute(Json& value, const std::string& number) {
    if (value.is_structured()) {
        for (Json& inner : value) substitute(inner, number);
    } else if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        // The search goes on behind the inserted text, so a number that itself contains "{n}"
        // cannot loop for ever.
        for (auto at = text.find("{n}"); at != text.npos; at = text.find("{n}", at + number.size())) {
            text.replace(at, 3, number);
        }
    }
}

class Document {
public:
    Document(const std::string& name, int depth) : m_depth(deeper(depth)) {
        const Json file = json::readFile(name);
        json::Fields fields(file);
        // Shared styles go in first, so a style of the same name in this file replaces the shared
        // one as a whole.
        for (const std::string& shared : namesIn(fields.get("use", Json())))
            m_styles.update(Document(shared, m_depth).m_styles);
        m_styles.update(fields.get("styles", Json::object()));
        m_root = fields.get("root", Json());
        fields.rejectUnread();
    }

    Json expandRoot() const {
        if (m_root.is_null()) throw std::runtime_error("\"root\" is missing");
        return expand(m_root, m_depth);
    }

private:
    // Styles apply in the order they are named and the widget's own properties come last, so those
    // win. A style may name further styles, which are resolved before it is laid over the result.
    Json withStyles(Json widget, int depth) const {
        Json styled = Json::object();
        for (const std::string& name : namesIn(take(widget, "style"))) {
            if (!m_styles.contains(name)) throw std::runtime_error("unknown style \"" + name + "\"");
            overlay(styled, withStyles(m_styles[name], deeper(depth)));
        }
        overlay(styled, std::move(widget));
        return styled;
    }

    Json expand(Json widget, int depth) const {
        widget = withStyles(std::move(widget), depth);
        for (Json& child : take(widget, "children")) {
            for (Json& one : repetitionsOf(std::move(child)))
                widget["children"].push_back(expand(std::move(one), deeper(depth)));
        }
        const Json included = take(widget, "include");
        const Json number = take(widget, "n");
        // The included root is the base: the widget's properties replace its properties, and the
        // widget's children follow its children.
        Json whole =
            included.is_null() ? Json::object() : Document(included.get<std::string>(), depth).expandRoot();
        overlay(whole, std::move(widget));
        // Inner widgets are already expanded here, so a child with its own "n" has filled in its
        // "{n}" before the outer number is applied. A string is used directly because dump would
        // put quotes round it.
        if (!number.is_null())
            substitute(whole, number.is_string() ? number.get<std::string>() : number.dump());
        return whole;
    }

    // "each": [1, 2] gives two copies with "n" set to 1 and 2, while an object entry lays its own
    // keys over the copy. An empty list gives no widget.
    static std::vector<Json> repetitionsOf(Json widget) {
        if (!widget.contains("each")) return {std::move(widget)};
        std::vector<Json> all;
        for (const Json& difference : take(widget, "each")) {
            overlay(all.emplace_back(widget), difference.is_object() ? difference : Json{{"n", difference}});
        }
        return all;
    }

    int m_depth;
    Json m_styles = Json::object();
    Json m_root;
};

}  // namespace

Json expandLayoutFile(const std::string& name) {
    return Document(name, 0).expandRoot();
}

}  // namespace engine
