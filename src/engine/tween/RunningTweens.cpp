/*
 * Keeps the running tweens and steps them in the frame's tween phase, dropping dead ones and those
 * placed in a sequence.
 */
#include "engine/tween/RunningTweens.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<Ref<Tween>>& RunningTweens::List() {
    static std::vector<Ref<Tween>> tweens;
    return tweens;
}

std::vector<Ref<Tween>> RunningTweens::All() {
    std::erase_if(List(), [](const Ref<Tween>& tween) { return !tween->IsFree(); });
    return List();
}

void RunningTweens::StepFrame() {
    // `All` returns a copy, so callbacks may add tweens meanwhile; those wait for the next frame.
    for (const Ref<Tween>& tween : All()) {
        if (tween->HasLostTarget()) tween->Kill();
        tween->Step(tween->UsesUnscaledTime() ? Time::UnscaledDelta() : Time::Delta());
    }
}

void RunningTweens::DropAll() { List().clear(); }

FRAME_SYSTEM(Phase::Tweens, RunningTweens::StepFrame);
FRAME_SYSTEM(Phase::Shutdown, RunningTweens::DropAll);

}  // namespace engine
