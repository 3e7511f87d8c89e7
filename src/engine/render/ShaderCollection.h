#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace engine {

/// Shaders that are made ready together, so that their first use causes no stall.
class ShaderCollection : public Asset {
public:
    /// Does the whole collection inside this call. Without a window there is nothing to do.
    virtual void WarmUp();
    void OnFieldsRead() override;

    std::vector<std::string> shaders;  // by name

    REGISTERED(ShaderCollection, Asset);
};

}  // namespace engine
