/*
 * Sorts the named elements of the update description into the fields of UpdateInfo, and orders
 * versions. The two read methods take one element at a time and match its name either whole or by
 * the family name inside it. Families keep the full name as the key, which textOf later needs to
 * find the text again.
 */
#include "net/update/UpdateInfo.h"

#include "engine/base/Numbers.h"
#include "util/Utils.h"
#include "util/text/StringHelper.h"

namespace {

constexpr std::string_view kPatchUrl = "PatchURL";

constexpr std::pair<std::string_view, std::string UpdateInfo::*> kAppTexts[] = {
    {"MiniVersion", &UpdateInfo::miniVersion},
    {"CurrVersion", &UpdateInfo::currVersion},
    {"MustUpdateComment", &UpdateInfo::mustUpdateComment},
    {"NormalUpdateComment", &UpdateInfo::normalUpdateComment},
};

// An element belongs to a family when its name contains the family's.
using Family = std::pair<std::string_view, UpdateInfo::Elements UpdateInfo::*>;

constexpr Family kAppFamilies[] = {
    {"UpdateURL", &UpdateInfo::updateUrls},
    {"UpdatePkgSize", &UpdateInfo::updatePkgSizes},
    {"PatchPkgSize", &UpdateInfo::patchPkgSizes},
};

constexpr Family kConfigFamilies[] = {
    {"ResUpdateVersion", &UpdateInfo::resUpdateVersions},
    {"ResUpdateUrl", &UpdateInfo::resUpdateUrls},
    {"heatMinLevel", &UpdateInfo::heatMinLevels},
    {"heatMaxLevel", &UpdateInfo::heatMaxLevels},
};

// The match is case-sensitive, so "ResUpdateUrl" does not fall under "UpdateURL". A second element
// of the same name replaces the text of the first.
void addToFamily(UpdateInfo& info, const auto& families, const std::string& name, const std::string& text) {
    for (const auto& [family, elements] : families) {
        if (name.find(family) != std::string::npos) (info.*elements)[name] = text;
    }
}

}  // namespace

Version::Version(std::string_view text) : m_parts(StringHelper::StringToVersion(text)) {}

int Version::compare(const Version& other) const {
    // So 1.0.1, with three parts, is above 2.0, with two.
    if (m_parts.size() != other.m_parts.size()) return m_parts.size() < other.m_parts.size() ? -1 : 1;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        // Parts compare as numbers and not as text, which puts 1.10 above 1.9. The first part that
        // differs decides.
        const int mine = engine::leadingNumber<int>(m_parts[i]);
        const int theirs = engine::leadingNumber<int>(other.m_parts[i]);
        if (mine != theirs) return mine < theirs ? -1 : 1;
    }
    return 0;
}

std::string UpdateInfo::textOf(const Elements& elements, const std::string& name) {
    const auto element = elements.find(name);
    return element == elements.end() ? std::string() : element->second;
}

void UpdateInfo::readAppElement(const std::string& name, const std::string& text) {
    for (const auto& [element, member] : kAppTexts) {
        if (name == element) this->*member = text;
    }
    addToFamily(*this, kAppFamilies, name, text);
    if (name == "MustVersion") mustVersions = Utils::splitKeepingEmpty(text, '|');
    // "PatchURL1.0.1" gives the version "1.0.1". Both lists grow together here, since a version
    // and its address are matched by index alone.
    if (const std::size_t at = name.find(kPatchUrl); at != std::string::npos) {
        patchVersions.push_back(name.substr(at + kPatchUrl.size()));
        patchUrls.push_back(text);
    }
}

void UpdateInfo::readConfigElement(const std::string& name, const std::string& text) {
    addToFamily(*this, kConfigFamilies, name, text);
}
