#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "engine/render/Shader.h"

namespace engine {

/// Shaders that are made ready together, so that their first use causes no stall.
class ShaderCollection : public Asset {
public:
    /// Does the whole collection inside this call, and leaves none of it to warm up ahead. Without a window there is
    /// nothing to do.
    virtual void WarmUp();
    /// Warms the collection up a little at the end of each frame to come, in what is left of the frame, once the
    /// helpers that fill the driver's cache are done, so that a `WarmUp` later finds the driver's work done. Each
    /// shader is warmed up ahead once, until it is forgotten, and not at all once warmed up whole.
    void WarmUpAhead();
    /// The warm-ups that still wait for the frames ahead, each a shader into one kind of target.
    static size_t WarmUpsAhead();
    /// Deletes the compiled programs of every shader that none of `kept` lists, as a scene that drew with them goes,
    /// and drops them from the work ahead. A later warm-up, or draw, compiles them again.
    static void ForgetAllBut(const std::vector<Ref<ShaderCollection>>& kept);
    void OnFieldsRead() override;

    std::vector<std::string> shaders;                     // by name
    std::vector<DrawTarget> targets{DrawTarget::Screen};  // what they draw into, each of which is warmed up apart

    REGISTERED(ShaderCollection, Asset);
};

}  // namespace engine
