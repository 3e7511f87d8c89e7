#pragma once

#include <string>

#include "foundation/pooling/Pool.h"

namespace engine {
class Collider;
class Component;
class Material;
class Renderer;
}  // namespace engine

struct ActiveAudioSource;

namespace Tarvo {

/// Scratch lists and texts for code that runs every frame: borrow one, use it and return it within the same call.
class Pools {
public:
    static Pools& Instance();

    ContainerPool<std::vector<int>> IntsList;
    ContainerPool<std::string> StringBuilders;
    Pool<engine::Ref<ActiveAudioSource>> AudioSources;
    ContainerPool<std::vector<engine::Handle<engine::Collider>>> CollidersList;
    ContainerPool<std::vector<engine::Handle<engine::Renderer>>> RenderersList;
    ContainerPool<std::vector<engine::Ref<engine::Material>>> MaterialsList;
    ContainerPool<std::vector<engine::Handle<engine::Component>>> MonoBehavioursList;

private:
    Pools();
};

}  // namespace Tarvo
