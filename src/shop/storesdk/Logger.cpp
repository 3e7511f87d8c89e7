/*
 * Tags each message with its level and class name and hands it to the engine log, LogHelper first
 * copying the shared switch into its own Enable.
 */
#include "shop/storesdk/Logger.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace Morvane {

void Logger::Info(std::string_view message) {
    if (Enable) engine::Log::Info(fmt::format("[INFO][{}] {}", type, message));
}

void Logger::Warn(std::string_view message) {
    if (Enable) engine::Log::Warning(fmt::format("[WARN][{}] {}", type, message));
}

void Logger::Error(std::string_view message) { engine::Log::Error(fmt::format("[ERR][{}] {}", type, message)); }

void LogHelper::Info(std::string_view message) {
    // Must come before the base call, which tests Enable.
    Enable = IsDebugEnabled.load();
    Logger::Info(message);
}

}  // namespace Morvane
