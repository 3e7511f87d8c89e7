#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Fields.h"

namespace engine {

/// A file's bytes: `resources/<path>` with the extension .txt, .json, .csv, .xml or .bytes. A folder of that name gives
/// its .txt files, joined in order of name.
class TextAsset : public Asset {
public:
    std::string text;

    REGISTERED(TextAsset, Asset);
};

/// Loads by path, without extension. The same path gives the same shared thing each time, and a missing one gives
/// nothing. Faulty content throws `ContentError`.
namespace Resources {

/// Makes the asset at a path, or gives nothing when no such file exists.
using Loader = Ref<Asset> (*)(const std::string& path);

/// Without a loader of its own, an asset class is read from `resources/<path>.yaml`, whose `type` names it.
bool AddLoader(const TypeInfo& (*type)(), Loader loader);

/// An asset, a template's root object, or a component of that root.
Object* Find(std::string_view path, const detail::Wanted& wanted);

template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<Asset, T>, Ref<T>, Handle<T>>;

/// `T` is an asset class, `GameObject` for a template, or a component class on a template's root. A template is an
/// object outside every scene: no hook runs on it, and changes to it show in the copies made afterwards.
template <class T>
Loaded<T> Load(std::string_view path) {
    return Cast<T>(Find(path, detail::Want<T>()));
}

/// Reads these templates' files, and resolves what they extend and hold, on a core that nothing else wants, one after
/// another, so that their first `Load` only makes their objects: the files of a screen's template, parsed and merged,
/// take several milliseconds of the frame that first loads it. Templates loaded already, and asset files, are left.
/// A fault shows when the template is loaded.
void ReadAhead(std::vector<std::string> paths);

/// Completes at the start of the next frame.
Task<> NextLoadPoint();
/// Completes at the start of a later frame, in the order of the calls: the next one, unless the turns taken before it
/// there, with what their callers did on getting them, have used up the share of that frame that loads may take.
/// Then it waits for the frame after, so that many loads asked for together come over several frames.
Task<> NextLoadTurn();
/// Of a frame's period, the share that asynchronous loads may take: the first turn of a frame is always given.
constexpr double kLoadsShareOfAFrame = 0.4;

/// Loads at a turn of its own (`NextLoadTurn`).
template <class T>
Task<Loaded<T>> LoadAsync(std::string path) {
    co_await NextLoadTurn();
    co_return Load<T>(path);
}

/// What loads have kept, in the order of their paths: assets, and the roots of templates.
std::vector<Ref<Object>> LoadedObjects();
/// Lets go of whatever nobody but the loads holds, so that a later load reads it again. The number let go.
int UnloadUnusedAssets();
/// Lets go of one thing that a load kept; whoever holds it keeps it.
void UnloadAsset(const Object& asset);

/// The resource paths below a folder of resources/, sorted.
std::vector<std::string> List(std::string_view folder);

template <class T>
std::vector<Loaded<T>> LoadAll(std::string_view folder) {
    std::vector<Loaded<T>> all;
    for (const std::string& path : List(folder)) {
        if (auto loaded = Load<T>(path)) all.push_back(std::move(loaded));
    }
    return all;
}

}  // namespace Resources

/// Gives templates a lower-case key of its own, such as `model:`. `apply` runs while the object is built, before its
/// components and children are read: it may add both, and the template can then override what it added.
bool AddObjectKey(const char* key, void (*apply)(GameObject& object, const Data& value));
/// From an object key's `apply`, or a step that it left: `step` comes after it as a step of its own, before the
/// object's next key, in the order of the calls, so that a scene built ahead a step at a time spreads a large key's
/// work over frames (`SceneBuild`); anywhere else it runs at once.
void ThenAsAStep(std::function<void()> step);

/// Builds an object from template data under `parent`. An object key's `apply` uses it to place other templates.
Handle<GameObject> BuildChild(GameObject& parent, const std::string& name, const Data& data);
/// The same from data whose `extends`, `params` and `with` are resolved already (`ExtendObject` with "resources"), so
/// that a template placed many times is resolved once.
Handle<GameObject> BuildExtendedChild(GameObject& parent, const std::string& name, const Data& extended);

}  // namespace engine

/// At namespace scope: `ASSET_LOADER(Texture, LoadTexture);`
#define ASSET_LOADER(Type, loader)                              \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(kLoader) = \
        ::engine::Resources::AddLoader(&Type::StaticType, loader)

/// At namespace scope: `OBJECT_KEY("model", ApplyModel);`
#define OBJECT_KEY(key, apply) \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(kKey) = ::engine::AddObjectKey(key, apply)
