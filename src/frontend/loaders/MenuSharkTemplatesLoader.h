#pragma once

#include <map>

#include "foundation/Prelude.h"
#include "foundation/unions/Optional.h"
#include "sharks/SharkType.h"

class Menu_Shark;

namespace MENUS {

/// Fetches and keeps the templates of the menu sharks, so that showing one causes no stall.
class MenuSharkTemplatesLoader : public Object {
public:
    static const Ref<MenuSharkTemplatesLoader>& Instance();

    /// The first call loads the template of every shark.
    Task<> LoadAsync();
    Task<> AwaitLoaded() const { return _loadTaskCompletionSource.GetTask(); }
    /// A missing template is tried again by the next call.
    Task<Tarvo::Optional<Handle<Menu_Shark>>> LoadSharkAsync(SharkType sharkType);

private:
    std::map<SharkType, Handle<Menu_Shark>> _templatesBySharkType;
    CompletionSource<> _loadTaskCompletionSource;
    bool _loaded = false;
};

}  // namespace MENUS
