#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

/// A native module is not there, or lacks the entry point that was asked for.
struct ModuleError : Error {
    using Error::Error;
};

/// The native modules that the program carries, each a table of plain C entry points looked up by name, as a platform
/// looks them up in a shared library. Safe on any thread.
namespace NativeModules {

using EntryPoint = void (*)();
using Entries = std::vector<std::pair<std::string, EntryPoint>>;

/// Adds the module, or replaces one of that name.
void Register(std::string module, Entries entries);
void Unregister(std::string_view module);
bool IsRegistered(std::string_view module);

/// The entry point's address; a missing module or entry point throws a ModuleError naming it.
EntryPoint Find(std::string_view module, std::string_view entryPoint);

template <class Function>
EntryPoint Entry(Function* function) {
    return reinterpret_cast<EntryPoint>(function);
}

}  // namespace NativeModules

}  // namespace engine
