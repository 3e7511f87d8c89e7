#pragma once

#include "engine/resources/Resources.h"
#include "foundation/Prelude.h"
#include "foundation/unions/Optional.h"

namespace Tarvo::ResourcesExtensions {

/// Nothing, and no log line, for a resource that is missing or of another type.
template <class T>
Task<Optional<Resources::Loaded<T>>> LoadAsync(std::string path) {
    co_return co_await Resources::LoadAsync<T>(path);
}

template <class T>
Task<Resources::Loaded<T>> UnsafeLoadAsync(std::string path) {
    const auto loaded = co_await LoadAsync<T>(path);
    if (!loaded) throw Error("Resource " + path + " could not be loaded");
    co_return loaded.UnsafeGet();
}

/// What was loaded by path stays shared for good, since it is small and a second run then starts at once. Everything
/// else goes with its last reference, so all that is left to do is to let this frame's destruction finish, and to
/// hand the freed pages back.
Task<> UnloadUnusedAssetsAsync();

}  // namespace Tarvo::ResourcesExtensions
