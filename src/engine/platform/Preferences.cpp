/*
 * Keeps typed key-value entries in one lazily read in-memory store and writes them back as an
 * indented JSON file. Getters and setters reach the store through GetStore, which parses the file
 * on first use; setters only mark the store as changed, and Save puts a new file in place. The
 * flush to disk then runs on a worker, and its outcome comes back through a single future that
 * TakeWrite collects at a frame's end, before the next save, on quitting or before a reload.
 * Nothing here locks, so the store, the listener and the future belong to one thread, and the
 * worker gets just a copy of the path.
 */
#include "engine/platform/Preferences.h"

#include <fmt/core.h>

#include <future>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Frame.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine::Preferences {
namespace {

using Entry = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Entry, std::less<>> entries;
    // Cleared once a new file is in place and set again if its flush fails, so that an unchanged
    // store costs Save no write.
    bool changed = false;
    bool fileIsUnread = false;  // it may hold something that the player wants back
};

// Empty until the first access and again after Reload, which tells Save that there is nothing to
// write.
std::optional<Store> loadedStore;
void (*writeListener)(bool written) = nullptr;

/// The flush of the last write, under way on a worker: whether the disk kept it, and why not.
std::future<std::optional<std::string>> flushing;

/// Tells the listener, if there is one, how a write went.
bool Written(bool written) {
    if (writeListener) writeListener(written);
    return written;
}

std::filesystem::path FilePath() { return Paths::Data() / "preferences.json"; }

/// Each entry names its type: `"Volume": {"float": 0.5}`.
Value ToJson(const Entry& entry) {
    if (const int* number = std::get_if<int>(&entry)) return ValueMap{{"int", *number}};
    if (const float* number = std::get_if<float>(&entry)) return ValueMap{{"float", *number}};
    return ValueMap{{"text", std::get<std::string>(entry)}};
}

// An entry without a usable type throws, and ReadFile then gives up the whole file rather than
// this one key.
Entry FromJson(const std::string& key, const Value& json) {
    if (json["int"].IsInteger()) return json["int"].ToInt();
    if (!json["float"].IsNull()) return json["float"].ToFloat();
    if (json["text"].IsString()) return json["text"].AsString();
    throw FormatError(fmt::format("\"{}\" holds no int, float or text", key));
}

// The flag is cleared last: if the move throws, it stays set and the next Save that has changes
// tries the move again before it writes.
void SetFileAside(Store& store) {
    if (Files::Exists(FilePath())) Files::SetAside(FilePath());
    store.fileIsUnread = false;
}

void ReadFile(Store& store) {
    if (!Files::Exists(FilePath())) return;
    try {
        const Value document = Json::Parse(Files::Read(FilePath(), Json::kMaxBytes));
        for (const auto& [key, json] : document.AsMap()) store.entries[key] = FromJson(key, json);
    } catch (const Error& error) {
        // Drops the entries read before the error too, so a bad third key also discards the two
        // before it.
        store = {.fileIsUnread = true};
        Log::Error(fmt::format("{} cannot be used and is set aside: {}", FilePath().string(), error.what()));
        Guarded("setting the preferences aside", [&] { SetFileAside(store); });
    }
}

Store& GetStore() {
    // The store is emplaced before it is read, so a missing or damaged file leaves an empty store
    // behind and is not read again at each access.
    if (!loadedStore) ReadFile(loadedStore.emplace());
    return *loadedStore;
}

// T must be exactly one of the types in Entry, which is why GetString makes a std::string of its
// fallback first.
template <class T>
T Get(std::string_view key, T fallback) {
    const auto& entries = GetStore().entries;
    const auto found = entries.find(key);
    return found != entries.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void Set(std::string_view key, Entry entry) {
    Store& store = GetStore();
    const auto [place, isNew] = store.entries.try_emplace(std::string(key));
    // A new key needs its own test: try_emplace gives it the int 0, so SetInt(key, 0) would
    // compare equal and never be saved. For a known key another type counts as a change too, as
    // variants that hold different types are unequal.
    store.changed |= isNew || place->second != entry;
    place->second = std::move(entry);
}

std::string Document(const Store& store) {
    const Value document = Value::NewMap();
    for (const auto& [key, entry] : store.entries) document.Set(key, ToJson(entry));
    return Json::Write(document, Json::Layout::Indented);
}

/// Takes the outcome of the flush under way, waiting for it if `wait`.
void TakeWrite(bool wait) {
    if (!flushing.valid()) return;
    if (!wait && flushing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taking the result leaves the future invalid, so each outcome is told once and later calls
    // return at the first check.
    const std::optional<std::string> failure = flushing.get();
    if (failure) {
        Log::Error(fmt::format("The preferences were not saved. {}", *failure));
        if (loadedStore) loadedStore->changed = true;  // for the next save to try again
    }
    Written(!failure);
}

/// On the virtual clock each frame ends with the write, so that a game repeats.
void TellWrites() { TakeWrite(/*wait=*/Clock::IsVirtual()); }

void SaveOnPause() {
    static bool wasPaused = false;
    // Saves only on the frame where a pause begins: for paused states no, yes, yes, no, yes it
    // saves on the second and the fifth.
    if (Application::IsPaused() && !wasPaused) Save();
    wasPaused = Application::IsPaused();
}

void SaveOnQuit() {
    Save();
    // Save only starts the flush, so the wait keeps the shutdown from going on before its outcome
    // is known.
    TakeWrite(/*wait=*/true);
}

FRAME_SYSTEM(Phase::FrameEnd, SaveOnPause);
FRAME_SYSTEM(Phase::FrameEnd, TellWrites);
FRAME_SYSTEM(Phase::Shutdown, SaveOnQuit);

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return GetStore().entries.contains(key); }

void DeleteKey(std::string_view key) { GetStore().changed |= GetStore().entries.erase(std::string(key)) > 0; }

void DeleteAll() {
    GetStore().entries.clear();
    GetStore().changed = true;
}

bool Save() {
    TakeWrite(/*wait=*/true);  // the last write's outcome is told before this one's
    // Checked after TakeWrite, because a failed flush marks the store as changed again and this
    // call then retries it.
    if (!loadedStore || !loadedStore->changed) return true;
    try {
        // Has to come before the write, which would otherwise replace the file that could not be
        // read.
        if (loadedStore->fileIsUnread) SetFileAside(*loadedStore);
        Files::WriteUnflushed(FilePath(), Document(*loadedStore));
    } catch (const IoError& error) {
        Log::Error(fmt::format("The preferences were not saved. {}", error.what()));
        return Written(false);
    }
    loadedStore->changed = false;
    // TakeWrite has emptied the future above, so this assignment drops no untold outcome. The
    // listener hears of this write when the future is next collected.
    flushing = Workers::Soon(
        [path = FilePath()]() -> std::optional<std::string> {
            try {
                Files::Flush(path);
                return std::nullopt;
            } catch (const IoError& error) {
                return error.what();
            }
        },
        Workers::Priority::Normal);
    return true;
}

void OnEachWrite(void (*listener)(bool written)) { writeListener = listener; }

void Reload() {
    // Collected before the reset, so that a failed flush marks the old store as changed and not
    // the one read next.
    TakeWrite(/*wait=*/true);
    loadedStore.reset();
}

}  // namespace engine::Preferences
