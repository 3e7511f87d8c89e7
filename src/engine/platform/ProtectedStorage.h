#pragma once

#include <string>
#include <string_view>

/// Passwords and personal details, kept apart from the preferences in `protected.json` in the data folder: for the
/// owner only, never logged, shown or sent. Each change is written at once. A damaged or unreadable file is set aside
/// and counts as empty, so the player signs in anew.
namespace engine::ProtectedStorage {

std::string GetString(std::string_view key);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Moves a value that an older version kept in the preferences in here, and removes it there.
void MoveFromPreferences(std::string_view key);

/// Forgets what was read, as a new process would.
void Reload();

}  // namespace engine::ProtectedStorage
