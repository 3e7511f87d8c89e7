#pragma once

#include "engine/render/ShaderCollection.h"
#include "foundation/Prelude.h"

/// The shaders to make ready during the boot, and those to make ready while a run loads.
class ShaderPrewarmingConfiguration : public Asset {
public:
    std::vector<Ref<ShaderCollection>> FrontEndShadersCollections;
    std::vector<Ref<ShaderCollection>> GameplayShadersCollections;
    /// Those that only an event's own world draws with, made ready only for a run in such a world.
    std::vector<Ref<ShaderCollection>> EventWorldShadersCollections;

    REGISTERED(ShaderPrewarmingConfiguration, Asset);
};

namespace ShaderPrewarmer {
/// Lets a frame pass between two collections whenever they have taken long enough to stop a spinner.
Task<> PrewarmAsync(std::vector<Ref<ShaderCollection>> shadersCollection);
/// Begins warming the collections up in the frames' spare time, so that a later `PrewarmAsync` of them is quick.
void PrewarmAhead(const std::vector<Ref<ShaderCollection>>& shadersCollection);
/// As a run goes: keeps the programs of the menus' shaders and of those that every run draws with, made once for the
/// process, and deletes those of the rest, such as an event's world's, which only the run that ended drew with.
void ForgetTheRunsOwn(const ShaderPrewarmingConfiguration& configuration);
}  // namespace ShaderPrewarmer
