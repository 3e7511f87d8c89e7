/*
 * Turns errors and exceptions into text for the `ZQ::External` channel, while a failed assertion
 * goes straight to the engine's log and so is not recorded by any channel.
 */
#include "foundation/logging/Debug.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"

bool Debug::isDebugBuild() { return Tarvo::BuildPlatform::IsDevelopment(); }

void Debug::LogError(const engine::FormatArgument& message) { ZQ::External.Error(engine::ToText(message)); }

void Debug::LogException(const std::exception& error, const engine::Handle<engine::SceneThing>& context) {
    // With a context named Shark the line starts with "[Shark] "; without one it is the
    // exception's text alone.
    ZQ::External.Error(context ? "[" + context->Name() + "] " + error.what() : error.what());
}

void GameAssert::Assert(bool test, std::string_view assertString) {
    if (!test) engine::Log::Error("Assert! " + std::string(assertString));
}
