/*
 * Resolves named settings from four layers, where the first that holds the key wins: overrides,
 * the settings file, replaced defaults, and the default given at the declaration. Each Setting
 * registers its key in one shared store as it is built, and LoadFile checks the file against those
 * keys, so a key declared later would be reported as unknown and left out. Text looks the value up
 * anew at each call, so Override, SetDefault and LoadFile also affect settings that already exist.
 * One mutex guards the store, and it is free while the file is read.
 */
#include "engine/platform/Setting.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <mutex>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileSize = 1 << 20;

using Table = std::map<std::string, std::string, std::less<>>;

struct Store {
    std::mutex mutex;
    std::vector<std::string> declaredKeys;
    Table overrides;
    Table fromFile;
    Table defaults;
};

// Built on first use, so that a Setting at namespace scope can register itself whatever order the
// source files are initialised in.
Store& GetStore() {
    static auto* store = new Store;  // never freed: other threads may read while the program exits
    return *store;
}

// Returns a copy, so that FindFault can search and build its message without holding the lock.
std::vector<std::string> DeclaredKeys() {
    const std::lock_guard lock(GetStore().mutex);
    return GetStore().declaredKeys;
}

/// What is wrong with one line of the file, if anything.
std::optional<std::string> FindFault(const std::string& key, const YAML::Node& value) {
    const std::vector<std::string> known = DeclaredKeys();
    if (std::ranges::count(known, key) == 0) {
        const auto nearest = Text::Nearest(key, known);
        return fmt::format("there is no setting \"{}\"{}", key, nearest ? "; did you mean \"" + *nearest + "\"?" : "");
    }
    if (value.IsMap() || value.IsSequence()) return fmt::format("\"{}\" takes a single value", key);
    return std::nullopt;
}

Table ReadTable(const std::filesystem::path& path) {
    const YAML::Node root = YAML::Load(Files::Read(path, kMaxFileSize));
    // An empty file, or one with only comments, parses as null and counts as a file without
    // settings.
    if (!root.IsMap() && !root.IsNull()) throw YAML::Exception(root.Mark(), "expected lines of the form `key: value`");
    Table table;
    for (const auto& entry : root) {
        const auto key = entry.first.as<std::string>();
        if (const auto fault = FindFault(key, entry.second)) {
            // The parser counts lines from 0, hence the + 1. A faulty line is skipped and the
            // others still count.
            Log::Warning(fmt::format("{}:{}: {}", path.string(), entry.first.Mark().line + 1, *fault));
        } else {
            // The text is kept unparsed: 080 stays "080" until Int or Bool reads it.
            table[key] = entry.second.Scalar();
        }
    }
    return table;
}

}  // namespace

Setting::Setting(std::string key, std::string defaultValue)
    : m_key(std::move(key)), m_default(std::move(defaultValue)) {
    const std::lock_guard lock(GetStore().mutex);
    GetStore().declaredKeys.push_back(m_key);
}

std::string Setting::Text() const {
    Store& store = GetStore();
    const std::lock_guard lock(store.mutex);
    for (const Table* table : {&store.overrides, &store.fromFile, &store.defaults}) {
        if (const auto found = table->find(m_key); found != table->end()) return found->second;
    }
    return m_default;
}

// The fallback is the default from the declaration, not the next layer: with "80" declared, "9000"
// from SetDefault and "abc" in the file, this reports the setting and returns 80.
int Setting::Int() const {
    if (const auto number = TryParseInt(Text())) return *number;
    Log::Warning(fmt::format("The setting \"{}\" must be a whole number.", m_key));
    return ParseInt(m_default);
}

bool Setting::Bool() const {
    if (const auto flag = TryParseBool(Text())) return *flag;
    Log::Warning(fmt::format("The setting \"{}\" must be true or false.", m_key));
    return ParseBool(m_default);
}

void Setting::Override(std::string_view key, std::string value) {
    const std::lock_guard lock(GetStore().mutex);
    GetStore().overrides[std::string(key)] = std::move(value);
}

void Setting::SetDefault(std::string_view key, std::string value) {
    const std::lock_guard lock(GetStore().mutex);
    GetStore().defaults[std::string(key)] = std::move(value);
}

void Setting::LoadFile() {
    const std::filesystem::path path = Paths::Settings() / "settings.yaml";
    Table table;
    try {
        // Runs without the lock, since DeclaredKeys takes it and a std::mutex cannot be locked
        // twice by one thread. If ReadTable throws, the table stays empty, so no part of a damaged
        // file is used.
        if (Files::Exists(path)) table = ReadTable(path);
    } catch (const YAML::Exception& error) {
        Log::Error(
            fmt::format("{}:{}: {}; using the built-in settings", path.string(), error.mark.line + 1, error.msg));
    } catch (const IoError& error) {
        Log::Error(fmt::format("{}; using the built-in settings", error.what()));
    }
    const std::lock_guard lock(GetStore().mutex);
    // Done after an error or without a file as well, which clears what an earlier load found.
    GetStore().fromFile = std::move(table);
}

}  // namespace engine
