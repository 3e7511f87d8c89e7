/*
 * Warms shader collections in turn or ahead of need, and drops those that belong to neither the
 * front end nor ordinary gameplay.
 */
#include "app/flow/ShaderPrewarmer.h"

#include "engine/core/Register.h"
#include "foundation/slicing/TimeSlicing.h"

REGISTER(ShaderPrewarmingConfiguration) {
    FIELD(FrontEndShadersCollections);
    FIELD(GameplayShadersCollections);
    FIELD(EventWorldShadersCollections);
}

// Takes the list by value, since the coroutine may be suspended between collections and outlive
// the caller's own list.
Task<> ShaderPrewarmer::PrewarmAsync(std::vector<Ref<ShaderCollection>> shadersCollection) {
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor30Fps);
    for (const Ref<ShaderCollection>& collection : shadersCollection) {
        collection->WarmUp();
        co_await slicer->TryTimeSlice();
    }
}

void ShaderPrewarmer::PrewarmAhead(const std::vector<Ref<ShaderCollection>>& shadersCollection) {
    for (const Ref<ShaderCollection>& collection : shadersCollection) collection->WarmUpAhead();
}

void ShaderPrewarmer::ForgetTheRunsOwn(const ShaderPrewarmingConfiguration& configuration) {
    // A copy, so that appending the gameplay collections leaves the configuration untouched.
    std::vector<Ref<ShaderCollection>> kept = configuration.FrontEndShadersCollections;
    kept.insert(kept.end(), configuration.GameplayShadersCollections.begin(),
                configuration.GameplayShadersCollections.end());
    ShaderCollection::ForgetAllBut(kept);
}
