#pragma once

#include "engine/core/Value.h"

/// A member of a saved dictionary converted as `fallback` is, or `fallback` when it is absent or cannot be read: a
/// damaged save keeps the defaults.
template <class T>
T SavedValueOr(const engine::Value& saved, std::string_view key, T fallback) {
    try {
        return saved.GetOr(key, fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}
