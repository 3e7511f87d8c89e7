#pragma once

#include <filesystem>

/// The folders that the program reads and writes. Nothing is written outside the data, settings, cache and pictures
/// folders, which are made, for their owner only, by the first file that is written into them.
namespace engine::Paths {

/// The read-only content: `share/gulpy/content` beside an installed program, or else the checkout's `content`.
const std::filesystem::path& Content();

/// Saves and preferences: `$XDG_DATA_HOME/gulpy`.
std::filesystem::path Data();

/// Files that the player edits: `$XDG_CONFIG_HOME/gulpy`.
std::filesystem::path Settings();

/// Whatever can be made or fetched again: `$XDG_CACHE_HOME/gulpy`.
std::filesystem::path Cache();

/// The pictures that the player shares: `$XDG_PICTURES_DIR/Gulpy`, else `~/Pictures/Gulpy`.
std::filesystem::path Pictures();

/// Moves the four writable folders to `data`, `settings`, `cache` and `pictures` under `root`.
void SetRoot(const std::filesystem::path& root);

}  // namespace engine::Paths
