#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Texture;
}
class Menu_Shark;
class SharkRecord;

/// Making things: menu sharks, downloaded pictures and copies of records.
namespace Util {

std::string GetSharkResourcePath(SharkType sharkType);
/// The template of the shark that the player steers in a run.
std::string GetPlayerSharkResourcePath(SharkType sharkType);
/// A new child of `container`; nothing when the shark has no template.
Handle<Menu_Shark> LoadMenuShark(const Ref<SharkRecord>& stats, const Handle<Transform>& container);
Task<Handle<Menu_Shark>> LoadMenuSharkAsync(Ref<SharkRecord> stats, Handle<Transform> container);

/// Calls back once: with true and the picture, or with false and nothing when there is no answer, the status is not 200
/// or the body is no picture.
void LoadTextureFromURL(std::string url, Action<bool, Ref<Texture>> callback);

/// Copies the registered fields, and the records that they hold. A class that is not registered is refused, even when
/// there is nothing to copy.
template <class T>
Ref<T> Clone(const Ref<T>& source) {
    if (!Registered<T>) throw ArgumentError("The type must be serializable. (Parameter 'source')");
    return source ? CloneRecord(source) : nullptr;
}

}  // namespace Util
