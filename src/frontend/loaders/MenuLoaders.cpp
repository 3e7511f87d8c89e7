/*
 * Loads the menus' shark templates, icons and loading screen ahead of their use. The loaders await
 * one resource at a time and keep what they find in maps by shark type or by name.
 * SharkIconsLoader answers only from what it has loaded, while SharkMuseumIconsLoader loads a
 * missing icon on the spot. The templates can also be released, which drops them, lets a later
 * LoadAsync start over, and goes on trying to unload their models for some frames.
 */
#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/utilities/UtilLoading.h"
#include "engine/models/Model.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "foundation/profiling/Profiling.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/loaders/GameplayLoadingScreenLoader.h"
#include "frontend/loaders/MenuSharkTemplatesLoader.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "frontend/sharks/Menu_Shark.h"

namespace MENUS {

namespace {

constexpr const char* kMuseumFolder = "Textures/Museum/";
// An upper limit, about five seconds at 60 frames a second.
constexpr int kFramesToAwaitTheMenusUnloading = 300;
// Each thread that shapes a shark holds its work, some 3 MB, in a heap of its own until all are done, and a run's end
// is the menus' busiest moment. Two stay well ahead of the loads, one a frame.
constexpr unsigned kThreadsShapingTheSharks = 2;

Ref<Tarvo::IProfilingBuilder> BeginProfiling(std::string name) {
    const Ref<Tarvo::IProfilingBuilder> profiler = Tarvo::ProfilingUtils::GetBuilder(std::move(name));
    profiler->Next("Load");
    return profiler;
}

std::vector<std::string> ModelsOfEveryTemplate() {
    std::vector<std::string> paths;
    for (int type = 0; type < SharkStats::numPlayerSharkTypes; ++type) {
        const Data source = Content::LoadExtended("resources", Util::GetSharkResourcePath(SharkType{type}));
        for (std::string& path : Model::PathsIn(source)) {
            // Sharks can share a model, so each path is kept once, in the order first met: a, b
            // and then b, c give a, b, c.
            if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace

Task<> GameplayLoadingScreenLoader::LoadAsync() {
    // The flag is set before the load starts, so a second call returns at once even if the first
    // is still loading.
    if (!std::exchange(_loaded, true)) co_await Resources::LoadAsync<GameObject>("UIPrefabs/Menus/Menu_loading_screen");
}

const Ref<MenuSharkTemplatesLoader>& MenuSharkTemplatesLoader::Instance() {
    static const Ref<MenuSharkTemplatesLoader> instance = New<MenuSharkTemplatesLoader>();
    return instance;
}

Task<> MenuSharkTemplatesLoader::LoadAsync() {
    if (std::exchange(_loaded, true)) co_return;
    const auto profiler = BeginProfiling("MenuSharkTemplatesLoader.LoadAsync");
    Model::PrepareAhead(_modelPaths, kThreadsShapingTheSharks);
    // Release raises the counter, and may do so during any wait below. If it was 2 here and
    // becomes 3, the loop starts no further shark.
    const int releases = _releases;
    for (int type = 0; type < SharkStats::numPlayerSharkTypes && releases == _releases; ++type) {
        co_await LoadSharkAsync(SharkType{type});
    }
    // A load that was overtaken by Release must not report success, since its templates were
    // dropped and a new load may be under way.
    if (releases != _releases) co_return;
    profiler->Complete();
    _loadTaskCompletionSource.TrySetResult();
}

Task<Tarvo::Optional<Handle<Menu_Shark>>> MenuSharkTemplatesLoader::LoadSharkAsync(SharkType sharkType) {
    if (const auto cached = _templatesBySharkType.find(sharkType); cached != _templatesBySharkType.end())
        co_return cached->second;
    const Handle<Menu_Shark> loaded = co_await Resources::LoadAsync<Menu_Shark>(Util::GetSharkResourcePath(sharkType));
    // A failed load is returned but not stored, so the next request tries again.
    if (loaded) _templatesBySharkType[sharkType] = loaded;
    co_return loaded;
}

void MenuSharkTemplatesLoader::Release() {
    ++_releases;
    _loaded = false;
    // The map is emptied before anything is destroyed, so a lookup cannot find a template that is
    // on its way out.
    for (const auto& [type, source] : std::exchange(_templatesBySharkType, {})) {
        if (!source) continue;
        GameObject& root = *source->GetGameObject();
        DestroyImmediate(&root);  // which keeps its memory until the frame's end
        Resources::UnloadAsset(root);
    }
    // Worked out once and kept, since it reads the data of every player shark.
    if (_modelPaths.empty()) _modelPaths = ModelsOfEveryTemplate();
    Model::ForgetAhead(_modelPaths);  // those that the start shapes for the menus and that a run would hold for nothing
    FireAndForget(UnloadModelsOnceFree());
}

// Tries every frame, as models still in use at one attempt may be free at a later one. It stops
// early once _loaded is true again, because a new load wants these models back.
Task<> MenuSharkTemplatesLoader::UnloadModelsOnceFree() {
    // The menus' sharks hold them until the end of the frame that unloads their scene, and the run holds the
    // player's as long as it lasts.
    for (int frame = 0; frame < kFramesToAwaitTheMenusUnloading && !_loaded; ++frame) {
        Model::UnloadUnused(_modelPaths);
        co_await AwaitNextFrame();
    }
}

// The file name ends in the enumerator's name, so renaming a SharkType value means renaming its
// textures as well.
std::string InGameSharkIconPath(SharkType sharkType) {
    return "Textures/SharkIcons/IC_ingame_shark_" + EnumName(sharkType);
}

Ref<Sprite> LoadInGameSharkIcon(SharkType sharkType) { return Resources::Load<Sprite>(InGameSharkIconPath(sharkType)); }

std::string DiscountSharkIconPath(SharkType sharkType) {
    return "Textures/SharkIcons/SharkDiscount/SD_shark_" + EnumName(sharkType);
}

std::string MuseumIconPath(std::string_view name) { return kMuseumFolder + std::string(name); }

Task<> SharkIconsLoader::LoadAsync() {
    if (std::exchange(_loaded, true)) co_return;
    const auto profiler = BeginProfiling("SharkIconsLoader.LoadAsync");
    _loading = true;
    try {
        for (int number = 0; number < SharkStats::numPlayerSharkTypes; ++number) {
            const SharkType type{number};
            const Ref<Sprite> icon = co_await Resources::LoadAsync<Sprite>(DiscountSharkIconPath(type));
            // A shark without a discount icon is skipped, and Get then finds nothing for it.
            if (icon) _iconsBySharkType[type] = icon;
        }
    } catch (...) {
        _loading = false;  // or whoever waits for an icon would wait for ever
        throw;
    }
    _loading = false;
    profiler->Complete();
    // Reached only when the loop ran to its end; an exception leaves by the handler above without
    // setting the result.
    _loadTaskCompletionSource.TrySetResult();
}

Tarvo::Optional<Ref<Sprite>> SharkIconsLoader::Get(SharkType sharkType) const {
    const auto cached = _iconsBySharkType.find(sharkType);
    return cached == _iconsBySharkType.end() ? Ref<Sprite>() : cached->second;
}

// Gives std::nullopt when there is no icon, whether it failed to load or has not been loaded yet.
SharkIconsLoader::Answer SharkIconsLoader::AnswerFor(SharkType sharkType) const {
    const auto icon = Get(sharkType);
    return icon ? Answer({sharkType, icon.UnsafeGet()}) : std::nullopt;
}

// If the icon is there or loading has ended, the callback runs before this returns, so callers
// must be ready for that. Otherwise it waits for the end and looks the icon up again then, as it
// was not there at the time of the call.
void SharkIconsLoader::GetWhenLoaded(SharkType sharkType, Action<Answer> callback) {
    if (Get(sharkType) || HasEnded()) return callback(AnswerFor(sharkType));
    const Action<> answer{this, [this, sharkType, callback] { callback(AnswerFor(sharkType)); }};
    FireAndForget(AwaitUntil({this, &SharkIconsLoader::HasEnded}), answer);
}

void SharkMuseumIconsLoader::Keep(SharkType sharkType, const Ref<Sprite>& icon) {
    // Stored under the type and under the enumerator's name, though the file is found by
    // spriteName. An icon that failed to load is not stored.
    if (icon) _iconsBySharkType[sharkType] = _iconsByName[EnumName(sharkType)] = icon;
}

Task<> SharkMuseumIconsLoader::LoadAsync() {
    const auto profiler = BeginProfiling("SharkMuseumIconsLoader.LoadAsync");
    // A copy of the list, so it stays valid across the waits even if the stats change meanwhile.
    const std::vector<Ref<SharkRecord>> sharks = SharkStats::OfRoot()->AllStats();
    for (const Ref<SharkRecord>& shark : sharks) {
        Keep(shark->sharkType(), co_await Resources::LoadAsync<Sprite>(MuseumIconPath(shark->spriteName())));
    }
    for (const Ref<SharkRecord>& shark : sharks) {
        // The suffix is part of the key too: sprite name "reef" is stored as "reefenemy", and
        // GetByIconName must be asked for that whole name. Not every shark needs such a picture,
        // so a missing one is passed over.
        const std::string name = shark->spriteName() + "enemy";
        if (const Ref<Sprite> icon = co_await Resources::LoadAsync<Sprite>(MuseumIconPath(name))) {
            _iconsByName[name] = icon;
        }
    }
    profiler->Complete();
}

Ref<Sprite> SharkMuseumIconsLoader::GetBySharkType(SharkType sharkType) {
    if (const auto cached = _iconsBySharkType.find(sharkType); cached != _iconsBySharkType.end()) return cached->second;
    // Not loaded yet, so this loads it while the caller waits. The result can be null, and then
    // the next call tries again.
    const auto icon = Resources::Load<Sprite>(MuseumIconPath(SharkStats::OfRoot()->GetStats(sharkType)->spriteName()));
    Keep(sharkType, icon);
    return icon;
}

Ref<Sprite> SharkMuseumIconsLoader::GetByIconName(const std::string& name) {
    // Finds icons stored by enumerator name as well as those stored by file name; on a miss,
    // `name` is taken as the file name.
    if (const auto cached = _iconsByName.find(name); cached != _iconsByName.end()) return cached->second;
    const auto icon = Resources::Load<Sprite>(MuseumIconPath(name));
    if (icon) _iconsByName[name] = icon;
    return icon;
}

}  // namespace MENUS
