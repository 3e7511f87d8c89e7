/*
 * Awaits the next load point before handing unused memory back.
 */
#include "foundation/loading/ResourcesExtensions.h"

#include "engine/platform/Memory.h"

Task<> Tarvo::ResourcesExtensions::UnloadUnusedAssetsAsync() {
    co_await Resources::NextLoadPoint();
    Memory::ReleaseUnused();
}
