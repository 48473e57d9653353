#include "engine/io/SettingsStore.h"

#include <cstdio>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryDelay{30};

/// Renames a damaged file, so that a person can still rescue what it holds.
bool setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; files::exists(aside); ++number) aside = path + ".damaged-" + std::to_string(number);
    const bool renamed = std::rename(path.c_str(), aside.c_str()) == 0;
    logError(renamed ? "the damaged settings are kept as " : "cannot keep the damaged settings as ", aside);
    return renamed;
}

/// The settings of one folder. With no folder they live in memory only.
class SettingsFile {
public:
    explicit SettingsFile(const std::string& folder) : m_folder(folder) {
        if (folder.empty()) return;
        PropertyList stored = readPropertyList(path());
        m_entries = std::move(stored.entries);
        m_mayWrite = stored.status != PropertyList::Status::Damaged || setAside(path());
    }

    const std::string& folder() const { return m_folder; }

    Value get(std::string_view key, const Value& fallback) const {
        const auto entry = m_entries.find(key);
        return entry != m_entries.end() ? entry->second : fallback;
    }

    void set(const std::string& key, const Value& value) {
        const auto [entry, isNew] = m_entries.try_emplace(key);
        if (!isNew && entry->second == value) return;
        entry->second = value;
        m_unsaved = true;
        m_nextAttempt = {};
    }

    void flush() {
        if (!m_unsaved || !m_mayWrite || Clock::steadyTime() < m_nextAttempt) return;
        m_unsaved = !writePropertyList(path(), m_entries);
        m_nextAttempt = Clock::steadyTime() + kRetryDelay;
    }

private:
    std::string path() const { return m_folder + SettingsStore::kFileName; }

    std::string m_folder;
    ValueMap m_entries;
    bool m_mayWrite = false;
    bool m_unsaved = false;
    Clock::Duration m_nextAttempt{};
};

// Never destroyed: singletons may still save their settings while the process exits.
SettingsFile& lastUsedFile() {
    static auto* instance = new SettingsFile("");
    return *instance;
}

SettingsFile& currentFile() {
    SettingsFile& file = lastUsedFile();
    if (file.folder() != files::writablePath()) {
        file.flush();
        file = SettingsFile(files::writablePath());
    }
    return file;
}

}  // namespace

bool SettingsStore::getBool(std::string_view key, bool fallback) {
    return currentFile().get(key, fallback).asBool();
}

int SettingsStore::getInt(std::string_view key, int fallback) {
    return static_cast<int>(currentFile().get(key, fallback).asInteger());
}

float SettingsStore::getFloat(std::string_view key, float fallback) {
    return static_cast<float>(currentFile().get(key, fallback).asReal());
}

std::string SettingsStore::getString(std::string_view key, const std::string& fallback) {
    return currentFile().get(key, fallback).asString();
}

void SettingsStore::setBool(const std::string& key, bool value) {
    currentFile().set(key, value);
}

void SettingsStore::setInt(const std::string& key, int value) {
    currentFile().set(key, value);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    currentFile().set(key, value);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    currentFile().set(key, value);
}

void SettingsStore::flush() {
    lastUsedFile().flush();
}

}  // namespace engine
