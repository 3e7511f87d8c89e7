#include "app/utilities/Pools.h"

#include "app/sound/ActiveAudioSource.h"

namespace Tarvo {

Pools& Pools::Instance() {
    static Pools& pools = *new Pools();  // never torn down, so that it can be used during shutdown
    return pools;
}

Pools::Pools() : AudioSources(engine::New<ActiveAudioSource>) {
    AudioSources.GetAction += [](const engine::Ref<ActiveAudioSource>& entry) { entry->Clear(); };
}

}  // namespace Tarvo
