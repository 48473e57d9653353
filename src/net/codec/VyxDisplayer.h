#pragma once

#include <ostream>
#include <string>

#include "net/codec/VyxTypes.h"

namespace kesh {

/// Writes fields as text, one to a line, indented by their level.
class VyxDisplayer {
public:
    explicit VyxDisplayer(std::ostream& out, int level = 0) : m_out(out), m_level(level) {}

    /// Starts a line: the indentation, and the name if there is one.
    std::ostream& ps(const char* name) {
        m_out << std::string(m_level, '\t');
        return name ? m_out << name << ": " : m_out;
    }

    void display(bool value, const char* name) { ps(name) << (value ? "T" : "F") << '\n'; }
    void display(Integer auto value, const char* name) { ps(name) << value << '\n'; }
    void display(const std::string& text, const char* name) { ps(name) << text << '\n'; }

    void display(const Structure auto& structure, const char* name) {
        ps(name) << "{\n";
        structure.display(m_out, m_level + 1);
        ps(nullptr) << "}\n";
    }

    template <class T>
    void display(const std::vector<T>& list, const char* name) {
        ps(name) << list.size() << (list.empty() ? ", []\n" : ", [\n");
        for (const T& element : list) VyxDisplayer(m_out, m_level + 1).display(element, nullptr);
        if (!list.empty()) ps(nullptr) << "]\n";
    }

private:
    std::ostream& m_out;
    int m_level;
};

}  // namespace kesh
