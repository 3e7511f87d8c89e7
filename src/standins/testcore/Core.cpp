/*
 * Keeps the table of live handles, hands texts to the binding and records the log. A handle is the
 * object's address; its entry either owns the object or points to one held elsewhere, and that
 * decides whether Delete or Forget may remove it. The table and the log each have their own mutex,
 * and object destructors and the log listener run with neither held because they can call back in
 * here. Log lines collect until TakeLogLines empties the store.
 */
#include "standins/testcore/Core.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "engine/core/Enum.h"

namespace standins::testcore {
namespace {

// The plain pointer is filled for owned and borrowed objects alike, so Find need not tell them
// apart.
struct Entry {
    CoreObject* object = nullptr;
    std::unique_ptr<CoreObject> owned;  // empty for one that another object holds
};

struct Table {
    std::mutex mutex;
    std::unordered_map<Handle, Entry> entries;
};

Table& Live() {
    static Table* table = new Table;  // handles may be released while statics are torn down
    return *table;
}

struct Log {
    std::mutex mutex;
    std::vector<std::string> kept;  // since the artefact source last flushed
};

// Never freed, so logging still works while statics are being destroyed.
Log& TheLog() {
    static Log* log = new Log;
    return *log;
}

// Once this many lines wait, new ones are left out and the older ones stay. The write listener
// still gets them.
constexpr std::size_t kMostKeptLines = 100000;
// Indexed by the level number, so the order must follow CoreLevel: 2 is "Info", 5 is "Error".
constexpr const char* kLevelNames[] = {"Trace", "Debug", "Info", "Success", "Warning", "Error", "Always", "Off"};

}  // namespace

Handle Objects::Add(std::unique_ptr<CoreObject> object) {
    Table& table = Live();
    const std::lock_guard lock(table.mutex);
    // Taken before the move, which empties the smart pointer; the address is both key and handle.
    CoreObject* raw = object.get();
    table.entries[raw] = {raw, std::move(object)};
    return raw;
}

void Objects::Borrow(CoreObject* object) {
    Table& table = Live();
    const std::lock_guard lock(table.mutex);
    // An address already in the table keeps its entry, so borrowing an owned object does not drop
    // its ownership.
    table.entries.try_emplace(object, Entry{object, nullptr});
}

void Objects::Forget(CoreObject* object) {
    Table& table = Live();
    const std::lock_guard lock(table.mutex);
    // Only borrowed entries go. An owned object stays in the table until Delete, and an unknown
    // address is ignored.
    if (const auto found = table.entries.find(object); found != table.entries.end() && !found->second.owned) {
        table.entries.erase(found);
    }
}

void Objects::Delete(Handle handle) {
    if (!handle) throw CoreFailure(FailureKind::ArgumentNull, "There is no object to release", "self");
    // Declared before the inner block so that it outlives the lock. The mutex is not recursive:
    // destroying a command list under it would have Forget lock it again on the same thread.
    std::unique_ptr<CoreObject> owned;
    {
        Table& table = Live();
        const std::lock_guard lock(table.mutex);
        const auto found = table.entries.find(handle);
        if (found == table.entries.end()) {
            throw CoreFailure(FailureKind::Argument, "The object was released before, or never made", "self");
        }
        if (!found->second.owned) {
            throw CoreFailure(FailureKind::InvalidOperation, "The object belongs to the core and is never released");
        }
        owned = std::move(found->second.owned);
        table.entries.erase(found);
    }
    // Destroyed outside the lock: a list forgets its elements as it goes.
}

// The lock covers the lookup and not the use of the result. The reference holds until the object
// is deleted, so a caller must not use it past that point.
CoreObject& Objects::Find(Handle handle, const char* what) {
    if (!handle) throw CoreFailure(FailureKind::NullReference, std::string("Attempt to dereference a null ") + what);
    Table& table = Live();
    const std::lock_guard lock(table.mutex);
    const auto found = table.entries.find(handle);
    if (found == table.entries.end()) {
        throw CoreFailure(FailureKind::Argument, std::string("The ") + what + " was released, or never made", "self");
    }
    return *found->second.object;
}

CommandListObject::~CommandListObject() {
    // The body runs before the members are destroyed, so the pointers are still good and no dead
    // address stays in the table.
    for (const auto& command : commands) Objects::Forget(command.get());
}

Callbacks& Registered() {
    static Callbacks callbacks;
    return callbacks;
}

char* MakeString(const std::string& text) {
    if (const SWIGStringDelegate make = Registered().makeString) return make(text.c_str());
    // Without the binding's callback the buffer is the C library's, which the binding frees the same way.
    char* buffer = static_cast<char*>(std::malloc(text.size() + 1));
    // Copies the closing zero too. If the allocation fails, the result is null.
    if (buffer) std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

std::string RenderLogLine(const LogStatementObject& statement) {
    const auto time = std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(statement.timestamp));
    // A level outside the names is printed as its number, so 9 appears as [9].
    const bool known = statement.level >= 0 && statement.level < static_cast<std::int32_t>(std::size(kLevelNames));
    const std::string level = known ? kLevelNames[statement.level] : std::to_string(statement.level);
    return fmt::format("{:%Y-%m-%d %H:%M:%S} [{}] [{}] {}", time, level, statement.channel, statement.message);
}

void WriteLog(std::int32_t level, const std::string& channel, const std::string& message, const std::string& file,
              std::int32_t line) {
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    LogStatementObject statement;
    statement.level = level;
    statement.message = message;
    statement.channel = channel;
    statement.file = file;
    statement.line = line;
    // The kept line and the listener share this one time, so the two records of a message agree.
    statement.timestamp = static_cast<std::uint64_t>(now.time_since_epoch().count());
    {
        Log& log = TheLog();
        const std::lock_guard lock(log.mutex);
        if (log.kept.size() < kMostKeptLines) log.kept.push_back(RenderLogLine(statement));
    }
    // Called with no lock held: the listener calls back into the core.
    if (const LogWriteCallback write = Registered().logWrite) {
        write(channel.c_str(), level, file.c_str(), line, message.c_str(), statement.timestamp);
    }
}

std::vector<std::string> TakeLogLines() {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    // Taking and emptying happen under one lock, so a line goes out in one batch and is neither
    // lost nor repeated between two calls.
    return std::exchange(log.kept, {});
}

}  // namespace standins::testcore
