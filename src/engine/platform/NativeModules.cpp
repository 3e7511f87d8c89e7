/*
 * Keeps one table for the whole process, from module name to entry point name to address, which
 * Register fills and Find reads. Each function holds the table's mutex throughout its work, so a
 * lookup sees a module either before or after a replacement, not halfway.
 */
#include "engine/platform/NativeModules.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct ModuleTable {
    std::mutex mutex;
    // The transparent std::less<> lets a string_view be looked up without making a string of it.
    std::map<std::string, std::map<std::string, NativeModules::EntryPoint, std::less<>>, std::less<>> modules;
};

ModuleTable& RegisteredModules() {
    static auto* table = new ModuleTable;  // never destroyed: objects of a module may be released while statics go
    return *table;
}

}  // namespace

void NativeModules::Register(std::string module, Entries entries) {
    ModuleTable& table = RegisteredModules();
    const std::lock_guard lock(table.mutex);
    auto& kept = table.modules[std::move(module)];
    // Drops the entries of an earlier registration, so that names missing from the new list are no
    // longer found. A name listed twice keeps its last address.
    kept.clear();
    for (auto& [name, address] : entries) kept[std::move(name)] = address;
}

void NativeModules::Unregister(std::string_view module) {
    ModuleTable& table = RegisteredModules();
    const std::lock_guard lock(table.mutex);
    if (const auto found = table.modules.find(module); found != table.modules.end()) table.modules.erase(found);
}

bool NativeModules::IsRegistered(std::string_view module) {
    ModuleTable& table = RegisteredModules();
    const std::lock_guard lock(table.mutex);
    return table.modules.contains(module);
}

NativeModules::EntryPoint NativeModules::Find(std::string_view module, std::string_view entryPoint) {
    ModuleTable& table = RegisteredModules();
    const std::lock_guard lock(table.mutex);
    const auto found = table.modules.find(module);
    if (found == table.modules.end()) throw ModuleError("Unable to load native module '" + std::string(module) + "'");
    const auto entry = found->second.find(entryPoint);
    // A null address can be registered, but counts as missing here, so callers do not receive one
    // to call.
    if (entry == found->second.end() || !entry->second) {
        throw ModuleError("Unable to find an entry point named '" + std::string(entryPoint) + "' in native module '" +
                          std::string(module) + "'");
    }
    return entry->second;
}

}  // namespace engine
