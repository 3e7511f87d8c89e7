/*
 * Hands out shark templates from one shared instance, which keeps the loaded ones in a map by
 * shark type so that a repeated request is answered from memory.
 */
#include "frontend/loaders/MenuSharkTemplatesLoader.h"

#include "engine/resources/Resources.h"
#include "foundation/utilities/UtilLoading.h"
#include "frontend/sharks/Menu_Shark.h"

namespace MENUS {

const Ref<MenuSharkTemplatesLoader>& MenuSharkTemplatesLoader::Instance() {
    static const Ref<MenuSharkTemplatesLoader> instance = New<MenuSharkTemplatesLoader>();
    return instance;
}

Task<> MenuSharkTemplatesLoader::LoadAsync() {
    PENDING();
    co_return;
}

Task<Tarvo::Optional<Handle<Menu_Shark>>> MenuSharkTemplatesLoader::LoadSharkAsync(SharkType sharkType) {
    if (const auto cached = _templatesBySharkType.find(sharkType); cached != _templatesBySharkType.end())
        co_return cached->second;
    // The map is searched before this wait and filled after it, so overlapping calls for one shark
    // each load it.
    const Handle<Menu_Shark> loaded = co_await Resources::LoadAsync<Menu_Shark>(Util::GetSharkResourcePath(sharkType));
    if (loaded) _templatesBySharkType[sharkType] = loaded;
    co_return loaded;
}

}  // namespace MENUS
