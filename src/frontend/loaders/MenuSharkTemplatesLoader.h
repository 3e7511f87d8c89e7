#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Prelude.h"
#include "foundation/unions/Optional.h"
#include "sharks/SharkType.h"

class Menu_Shark;

namespace MENUS {

/// Fetches and keeps the templates of the menu sharks, so that showing one causes no stall.
class MenuSharkTemplatesLoader : public Object {
public:
    static const Ref<MenuSharkTemplatesLoader>& Instance();

    /// The first call loads the template of every shark, one a frame; so does the first call after `Release`, whose
    /// models it first makes ahead on the workers.
    Task<> LoadAsync();
    Task<> AwaitLoaded() const { return _loadTaskCompletionSource.GetTask(); }
    /// A missing template is tried again by the next call.
    Task<Tarvo::Optional<Handle<Menu_Shark>>> LoadSharkAsync(SharkType sharkType);
    /// Lets go of the templates, and of their models once nothing else holds them, while the menus are away: a run
    /// shows none of them. A load under way stops.
    void Release();

private:
    /// Until the menus load them again.
    Task<> UnloadModelsOnceFree();

    std::map<SharkType, Handle<Menu_Shark>> _templatesBySharkType;
    CompletionSource<> _loadTaskCompletionSource;
    bool _loaded = false;
    int _releases = 0;                     // a load that began before the last release stops
    std::vector<std::string> _modelPaths;  // of every template, known from the first release on
};

}  // namespace MENUS
