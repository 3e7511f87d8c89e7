#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Callback.h"

namespace engine {

class GameObject;

/// A loaded scene, which owns its root objects. Handles to it expire when it is unloaded.
class Scene : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return m_name; }
    std::vector<Handle<GameObject>> RootObjects() const;

private:
    friend class Lifecycle;

    std::string m_name;
    std::vector<Ref<GameObject>> m_roots;
};

enum class LoadMode { Single, Additive };

/// Loads the files of content/scenes/ by name. All of a scene's objects exist before its first creation hook, hooks run
/// in file order, and what they create belongs to that scene.
namespace Scenes {

bool Exists(std::string_view name);

/// Loads before it returns. Throws `ContentError` for a missing or faulty scene, leaving the loaded ones as they were.
Handle<Scene> Load(std::string_view name, LoadMode mode = LoadMode::Single);

/// Loads at the start of a later frame, in the order of the calls. For a missing scene it logs an error and returns no
/// task; for a faulty one it logs the error and completes with an empty handle.
Task<Handle<Scene>> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

/// How long the end of a frame spends on building scenes ahead: after the frame's picture has gone to the driver, a
/// share of what a frame at 60 frames a second leaves spare.
constexpr double kSecondsBuildingAheadEachFrame = 0.002;

/// Builds the scene's objects a step at a time at the end of later frames (`SceneBuild`), for
/// `kSecondsBuildingAheadEachFrame` a frame and one step at least, running none of their hooks, so that its next load
/// only has to wake them; a load before the build is done finishes it. Scenes are built in the order of the calls; a
/// scene built or asked for already, and a missing one, are left as they are. A faulty one is not built, and its load
/// reports the fault. Before the first one that is begun while none is held, memory that nothing uses goes back
/// (`Memory::ReleaseUnused`).
void BuildAhead(std::string_view name);
/// Whether the scene has been built ahead and not loaded since.
bool IsBuiltAhead(std::string_view name);
/// Whether the scene has been asked for ahead and its build is neither done nor dropped as faulty.
bool IsBeingBuiltAhead(std::string_view name);

void Unload(const Handle<Scene>& scene);
/// Returns no task when no such scene is loaded.
Task<> UnloadAsync(std::string_view name);

/// An asynchronous load is held back while `isBusy` answers true for what `mark` answered as the load was asked for,
/// for one second at most: the answers to the requests sent before a load come before it, while one sent later, as a
/// scene's own start or a log of the last frame's work may send, does not hold it up.
void HoldLoadsWhile(std::uint64_t (*mark)(), bool (*isBusy)(std::uint64_t markWhenAsked));

Handle<Scene> Find(std::string_view name);
/// In the order of loading, without the one that holds what was kept across scenes.
std::vector<Handle<Scene>> Loaded();

/// Where new root objects go.
Handle<Scene> Active();
void SetActive(const Handle<Scene>& scene);

/// Makes `object` a root of `scene`.
void MoveTo(const Handle<GameObject>& object, const Handle<Scene>& scene);

/// After the scene's creation and enable hooks.
Event<Handle<Scene>, LoadMode>& SceneLoaded();
Event<const std::string&>& SceneUnloaded();

}  // namespace Scenes
}  // namespace engine
