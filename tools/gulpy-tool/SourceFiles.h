#pragma once

#include <functional>
#include <regex>
#include <string>

namespace tool {

/// Calls `visit` with each match of `pattern` in the code under src/, and its "file:line". Only the lines that hold
/// `hint` are searched, each together with the next, as a call may wrap. An installed game has no sources to search.
void ForEachMatchInSources(const std::string& hint, const std::regex& pattern,
                           const std::function<void(const std::smatch& match, const std::string& where)>& visit);

}  // namespace tool
