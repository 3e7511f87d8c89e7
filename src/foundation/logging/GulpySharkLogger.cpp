/*
 * Writes each line to the engine's log with a level tag and the channel's prefix, then hands the
 * bare text to `AddLog`, which in development builds stores it and tells the listeners.
 */
#include "foundation/logging/GulpySharkLogger.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "foundation/build/BuildPlatform.h"

bool GulpySharkLogger::LogEnabled() {
    return Tarvo::BuildPlatform::IsEditor() || !Tarvo::BuildPlatform::IsProduction();
}

void GulpySharkLogger::Error(std::string_view text) {
    engine::Log::Error(fmt::format("[E] [{}] {}", m_prefix, text));
    AddLog(text, GulpySharkLogType::Error);
}

void GulpySharkLogger::Warn(std::string_view text) {
    engine::Log::Warning(fmt::format("[W] [{}] {}", m_prefix, text));
    AddLog(text, GulpySharkLogType::Warn);
}

void GulpySharkLogger::Log(std::string_view text) {
    engine::Log::Info(fmt::format("[D] [{}] {}", m_prefix, text));
    AddLog(text, GulpySharkLogType::Log);
}

GulpySharkLogger::Recording& GulpySharkLogger::GetRecording() {
    if (!m_recording) m_recording = new Recording;
    return *m_recording;
}

void GulpySharkLogger::AddLog(std::string_view text, GulpySharkLogType type) {
    // Without this return the list would grow with every line in other builds too, as nothing here
    // trims it.
    if (!Tarvo::BuildPlatform::IsDevelopment()) return;
    const GulpySharkLog line{std::string(text), type};
    GetRecording()._logs.push_back(line);
    // Runs after the line is stored, so a listener that reads `Logs()` finds it. It gets the local
    // copy, because a listener that logs again may make the vector move its elements.
    OnLogAdded()(line);
}
