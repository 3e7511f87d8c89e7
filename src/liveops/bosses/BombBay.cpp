/*
 * Finds the moments of arriving and leaving by swapping the caller's doorsOpen flag, and keeps no
 * state of its own.
 */
#include "liveops/bosses/BombBay.h"

#include "engine/animation/Animation.h"
#include "run/kills/KillFeedback.h"

namespace {

constexpr float kDoorsSpeed = 0.5f;
constexpr const char* kDoorsClip = "doors open";

void PlayDoors(const Handle<Animation>& animation, bool open) {
    if (!animation || !animation->Play(kDoorsClip)) return;
    const Ref<AnimationState> clip = animation->State(kDoorsClip);
    clip->speed = open ? kDoorsSpeed : -kDoorsSpeed;
    // Closing plays the opening clip backwards, so it has to start from the clip's end.
    clip->SetNormalizedTime(open ? 0 : 1);
}

}  // namespace

bool StepBombBay(bool overTarget, float frequency, float& timer, bool& doorsOpen, const Handle<Animation>& animation,
                 Vector3 position) {
    if (!overTarget) {
        if (std::exchange(doorsOpen, false)) PlayDoors(animation, false);
        return false;
    }
    if (!std::exchange(doorsOpen, true)) {
        // Time left over from an earlier pass must not shorten the wait for the first bomb.
        timer = frequency;
        PlayDoors(animation, true);
        KillFeedback::PlayAt(SoundEffect::sfx_CraneRelease, position);
    }
    timer -= Time::Delta();
    if (timer > 0) return false;
    timer = frequency;
    return true;
}
