#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Opens web addresses in the player's browser, never through a shell.
namespace engine::Browser {

/// Anything but an http(s) address is refused with a warning. Returns whether the address was taken.
bool Open(std::string_view url);

/// Every address that Open took, oldest first.
const std::vector<std::string>& Opened();

/// Off until start-up has a window, so that tests and headless runs only note their addresses.
void SetUsesDesktop(bool usesDesktop);

}  // namespace engine::Browser
