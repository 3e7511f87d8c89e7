/*
 * Keeps text values in a JSON file of their own, through a map that is read on first use and
 * written out in full after each change. Reads and changes go through Loaded, which fills the map
 * once; Reload empties it, so the next call reads the file again. A failed write is only logged:
 * the change stays in memory and goes out with the next one.
 */
#include "engine/platform/ProtectedStorage.h"

#include <map>
#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

namespace engine::ProtectedStorage {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

std::optional<Entries> loaded;

std::filesystem::path FilePath() { return Paths::Data() / "protected.json"; }

Entries ReadFile() {
    Entries entries;
    if (!Files::Exists(FilePath())) return entries;
    try {
        const Value document = Json::Parse(Files::Read(FilePath(), Json::kMaxBytes));
        for (const auto& [key, value] : document.AsMap()) entries[key] = value.AsString();
    } catch (const std::exception&) {
        // The reason could quote a secret, so only the fact is told.
        Log::Warning("The protected storage could not be read; it starts empty");
        // A failure to move the file does not reach the caller, who gets an empty map either way.
        try {
            Files::SetAside(FilePath());
        } catch (const std::exception&) {
        }
        entries.clear();
    }
    return entries;
}

Entries& Loaded() {
    if (!loaded) loaded = ReadFile();
    return *loaded;
}

void WriteFile() {
    const Value document = Value::NewMap();
    for (const auto& [key, value] : Loaded()) document.Set(key, value);
    try {
        Files::Write(FilePath(), Json::Write(document));
    } catch (const std::exception&) {
        Log::Error("The protected storage could not be written");
    }
}

}  // namespace

std::string GetString(std::string_view key) {
    const auto entry = Loaded().find(key);
    return entry == Loaded().end() ? std::string() : entry->second;
}

void SetString(std::string_view key, std::string_view value) {
    const auto entry = Loaded().find(key);
    // Storing the value already held leaves the file alone.
    if (entry != Loaded().end() && entry->second == value) return;
    Loaded()[std::string(key)] = std::string(value);
    WriteFile();
}

bool HasKey(std::string_view key) { return Loaded().contains(key); }

void DeleteKey(std::string_view key) {
    const auto entry = Loaded().find(key);
    if (entry == Loaded().end()) return;
    Loaded().erase(entry);
    WriteFile();
}

void MoveFromPreferences(std::string_view key) {
    if (!Preferences::HasKey(key)) return;
    const std::string value = Preferences::GetString(key);
    // A value already here wins over the one in the preferences. Storing comes before deleting, so
    // a process that ends in between still has the preference, and the next call finishes the
    // move.
    if (!HasKey(key)) SetString(key, value);
    Preferences::DeleteKey(key);
    // DeleteKey changes only the memory, so the old value would stay in the preferences file
    // without this.
    Preferences::Save();
}

void Reload() { loaded.reset(); }

}  // namespace engine::ProtectedStorage
