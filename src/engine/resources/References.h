#pragma once

#include "engine/core/Fields.h"

// How content names classes, resources and other objects.
namespace engine {

/// A path in the lower case by which files and resources are looked up.
std::string FoldedPath(std::string_view path);

/// The member that names a record's class: "type", or "class" where `type` is a field. Empty when there is none.
std::string_view ClassKey(const Data& data, const TypeInfo* expected);
const TypeInfo& FindClass(const Data& name);

Object* ReadResourceReference(const detail::Wanted& wanted, const Data& data);

/// Splits "SphereCollider#2" into its name and its number, which is 1 when none is written.
std::pair<std::string_view, int> SplitOrdinal(std::string_view key);

/// The `ordinal`-th component of exactly this class, counted from 1.
Component* NthComponent(const GameObject& object, const TypeInfo& type, int ordinal);

}  // namespace engine
