#pragma once

#include <functional>

/// For a window of the program's own that lies over the game and reads the input before everyone else.
namespace engine::Input {

/// Runs `listener` each frame as soon as the devices have been read, before any reader: a window that may take this
/// frame's press decides there whether to hold the input.
void AddReadListener(void (*listener)());
/// Reads as if nobody held the input: for the developer screens, which lie over everything.
void ReadPastHolders(const std::function<void()>& read);

}  // namespace engine::Input
