#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

/// Collects the lines that reach the engine's log while it exists.
class LogLines {
public:
    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
    engine::Log::Listener m_listener{[this](engine::LogLevel, const std::string& line) { m_lines.push_back(line); }};
};
