/*
 * Advances the engine frame by frame; RunSeconds is a RunUntil whose condition never holds.
 */
#include "support/Testing.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace testing {

void RunFrames(int count) {
    while (count-- > 0) engine::RunFrame();
}

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const engine::Stopwatch waited = engine::Stopwatch::StartNew();
    // The condition is tested before the time, so one that already holds needs no frame.
    while (!condition()) {
        if (waited.ElapsedSeconds() >= seconds) return false;
        engine::RunFrame();
    }
    return true;
}

void RunSeconds(double seconds) {
    static_cast<void>(RunUntil([] { return false; }, seconds));
}

}  // namespace testing
