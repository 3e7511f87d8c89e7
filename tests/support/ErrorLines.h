#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

/// Collects the error lines that reach the engine's log while it exists.
class ErrorLines {
public:
    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
    engine::Log::Listener m_listener{[this](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Error) m_lines.push_back(line);
    }};
};
