#pragma once

#include <exception>

#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneThing;
}

/// The game's plain debug log. Only errors come out, on the channel `ZQ::External`.
namespace Debug {

bool isDebugBuild();

inline void Log(const engine::FormatArgument&) {}
inline void LogWarning(const engine::FormatArgument&) {}
void LogError(const engine::FormatArgument& message);
void LogException(const std::exception& error, const engine::Handle<engine::SceneThing>& context = nullptr);

/// Debug lines show in an editor's scene view only, and this engine has none.
inline void DrawLine(engine::Vector3 /*start*/, engine::Vector3 /*end*/, engine::Color = {}, float /*duration*/ = 0,
                     bool /*depthTest*/ = true) {}
inline void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color = {}, float duration = 0,
                    bool depthTest = true) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

}  // namespace Debug

/// A soft assertion: it logs an error and lets the game go on.
namespace GameAssert {
void Assert(bool test, std::string_view assertString);
}
