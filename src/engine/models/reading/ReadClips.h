#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/models/reading/Blueprint.h"

namespace engine::models {

/// Samples each entry of a model's `clips` into keys on its bones.
std::vector<Ref<AnimationClip>> ReadClips(const Recipe& clips, const Blueprint& blueprint);

}  // namespace engine::models
