#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A version such as 1.0.1.1, split at its dots.
class Version {
public:
    explicit Version(std::string_view text);

    bool empty() const { return m_parts.empty(); }
    /// Below, at or above 0. Of two versions the one with more parts is the greater, whatever their numbers.
    int compare(const Version& other) const;

private:
    std::vector<std::string> m_parts;
};

/// What the update description says; docs/network.md shows one.
struct UpdateInfo {
    /// The texts of a family of elements, by their full names.
    using Elements = std::map<std::string, std::string>;

    /// The text of the element of that name; empty when there is none.
    static std::string textOf(const Elements& elements, const std::string& name);

    /// Takes the text of an element of the section about the app.
    void readAppElement(const std::string& name, const std::string& text);
    /// Takes the text of an element about resources or settings, which may stand in any section.
    void readConfigElement(const std::string& name, const std::string& text);

    std::string miniVersion;  ///< the oldest that may go on without updating
    std::string currVersion;
    std::vector<std::string> mustVersions;  ///< these must update, however new they are
    Elements updateUrls;
    Elements updatePkgSizes;
    std::string mustUpdateComment;
    std::string normalUpdateComment;
    std::vector<std::string> patchVersions;  ///< the version names that have a delta patch
    std::vector<std::string> patchUrls;      ///< and, in the same order, where it is
    Elements patchPkgSizes;

    Elements resUpdateVersions;
    Elements resUpdateUrls;
    Elements heatMinLevels;
    Elements heatMaxLevels;
};
