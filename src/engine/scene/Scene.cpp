/*
 * Holds the one list of loaded scenes, the queue of asynchronous loads, the scenes built ahead and
 * a separate scene for kept objects. A load takes a build made ahead or builds anew, unloads the
 * old scenes in single mode, links the new objects as roots and then wakes them. LoadAsync just
 * queues; CompleteAsyncLoads completes the load point, gives out load turns and then starts one
 * queued load at most. BuildScenesAhead fills the store that later loads draw from. Nearly every
 * function works on the state behind List(), and hooks may call back into it, so entries are taken
 * out before foreign code runs.
 */
#include "engine/scene/Scene.h"

#include <strings.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/platform/Memory.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

constexpr double kLongestHold = 1.0;  // seconds

struct QueuedLoad {
    std::string name;
    LoadMode mode;
    CompletionSource<Handle<Scene>> done;
    std::uint64_t mark = 0;  // what the hold's mark answered as the load was asked for
    // Runs from the request, so time spent behind other loads counts too: one that queued for 1.2
    // seconds is past the limit of 1.0 and is not held at all.
    Stopwatch waited = Stopwatch::StartNew();
};

/// A scene asked for ahead, and its build once begun.
struct AheadBuild {
    std::string name;
    // Null until the first step is due, and null again after a fault.
    std::unique_ptr<SceneBuild> build;
};

struct SceneList {
    std::vector<Ref<Scene>> loaded;
    // Never put into `loaded`, so a single-mode load does not unload it and Loaded() does not list
    // it.
    Ref<Scene> kept = New<Scene>("Kept");
    Handle<Scene> active;
    // Set while a CreationScope exists, and then wins over `active` as the home of new roots.
    Handle<Scene> waking;
    std::deque<QueuedLoad> queue;
    std::deque<AheadBuild> toBuildAhead;
    // Each object is a holder in no scene, whose children become the scene's roots. The
    // transparent comparison allows lookup by string_view.
    std::map<std::string, Ref<GameObject>, std::less<>> builtAhead;
    // One source for all waiters, replaced at each load point, whereas every waiter for a turn has
    // its own entry in `loadTurns`.
    CompletionSource<> loadPoint;
    std::deque<CompletionSource<>> loadTurns;
    std::uint64_t (*mark)() = nullptr;
    bool (*isBusy)(std::uint64_t) = nullptr;
    Event<Handle<Scene>, LoadMode> onLoaded;
    Event<const std::string&> onUnloaded;
    bool unloadedOne = false;
};

SceneList& List() {
    // Never deleted, so static destruction at exit does not tear down scenes after things they
    // rely on.
    static auto* list = new SceneList;
    return *list;
}

/// While it exists, new root objects go to one scene.
class CreationScope {
public:
    // Remembering the outer scene lets scopes nest: a load made inside a creation hook points new
    // objects at the inner scene, then back at the outer one.
    explicit CreationScope(Handle<Scene> scene) : m_outer(std::exchange(List().waking, std::move(scene))) {}
    ~CreationScope() { List().waking = m_outer; }

private:
    Handle<Scene> m_outer;
};

/// What destruction hooks spawn goes with the scene.
void DestroyObjectsOf(const Ref<Scene>& scene) {
    // A destruction hook may spawn a new root, which the next round destroys. The limit stops
    // hooks that spawn without end.
    constexpr int kMostRounds = 16;
    const CreationScope scope(scene);
    for (int round = 0; round < kMostRounds && !Lifecycle::RootsOf(*scene).empty(); ++round) {
        // Goes over a copy, because destroying a root changes the scene's own list. A hook may
        // also have destroyed a later root or moved it to another scene, hence the test below.
        for (const Ref<GameObject>& root : std::vector(Lifecycle::RootsOf(*scene))) {
            if (!root->IsDestroyed() && root->GetScene() == scene.Get()) Lifecycle::DestroyNow(*root);
        }
    }
}

// Takes the handle by value, as the coroutine outlives its caller's argument. If the scene goes
// before the load point, Unload finds nothing to do.
Task<> UnloadAtLoadPoint(Handle<Scene> scene) {
    co_await Resources::NextLoadPoint();
    Scenes::Unload(scene);
}

/// The objects of a scene built ahead, else newly built: one begun ahead is finished.
Ref<GameObject> TakeOrBuild(std::string_view name) {
    std::deque<AheadBuild>& waiting = List().toBuildAhead;
    const auto begun = std::ranges::find_if(waiting, [&](const AheadBuild& ahead) { return ahead.name == name; });
    if (begun != waiting.end()) {
        // The entry leaves the list before Finish, which may throw, so a faulty build is not met
        // again. One not yet begun has no build and falls through to a fresh BuildScene.
        const std::unique_ptr<SceneBuild> build = std::move(begun->build);
        waiting.erase(begun);
        if (build) return build->Finish();
    }
    const auto built = List().builtAhead.find(name);
    if (built == List().builtAhead.end()) return BuildScene(name);
    // A build serves one load; this reference keeps the holder alive once the map lets go of it.
    const Ref<GameObject> holder = built->second;
    List().builtAhead.erase(built);
    return holder;
}

/// Once the frame has been drawn: the steps of the scenes asked for ahead, in the order asked, for a share of a frame,
/// one step at least, so that a scene whose whole build takes two frames' time comes over many without a stutter. A
/// faulty one is dropped, for its load to report.
void BuildScenesAhead() {
    std::deque<AheadBuild>& waiting = List().toBuildAhead;
    const Stopwatch spent = Stopwatch::StartNew();
    while (!waiting.empty()) {
        AheadBuild& next = waiting.front();
        if (!next.build) {
            // Scenes built ahead come on top of all that is on show, at the program's busiest: before the first of
            // them, what nothing has drawn or used since the last frame goes back, such as the pictures of popups
            // closed meanwhile.
            if (List().builtAhead.empty()) Memory::ReleaseUnused();
            next.build = std::make_unique<SceneBuild>(next.name);
        }
        try {
            next.build->Step();
            if (next.build->IsDone()) List().builtAhead.emplace(next.name, next.build->Finish());
        } catch (const std::exception&) {
            // The empty build tells the line below to drop the entry.
            next.build.reset();
        }
        if (!next.build || List().builtAhead.contains(next.name)) waiting.pop_front();
        // Looked at after the step, which gives the promised minimum of one. With steps of 0.0015
        // seconds and a limit of 0.002, two run: 0.0015 is below the limit, 0.003 is not. `next`
        // may be gone by now.
        if (spent.ElapsedSeconds() >= Scenes::kSecondsBuildingAheadEachFrame) return;
    }
}

}  // namespace

FRAME_SYSTEM(Phase::FrameEnd, BuildScenesAhead);

Scene::Scene(std::string name) : m_name(std::move(name)) {}

// Ends because Link takes the object out of m_roots. Objects held elsewhere thus stop belonging to
// a scene that is going away.
Scene::~Scene() {
    while (!m_roots.empty()) Lifecycle::Link(*m_roots.back(), nullptr, nullptr);
}

std::vector<Handle<GameObject>> Scene::RootObjects() const { return {m_roots.begin(), m_roots.end()}; }

Scene* SceneForNewObjects() { return List().waking ? List().waking.Get() : Scenes::Active().Get(); }

void WalkScenes(Inactive inactive, const std::function<bool(GameObject&)>& visit) {
    const auto walk = [&](const Ref<Scene>& scene) {
        return std::ranges::all_of(Lifecycle::RootsOf(*scene), [&](const Ref<GameObject>& root) {
            // Walk tests only children for activity, so the root is tested here. A skipped root
            // answers true to let the visit go on.
            return (inactive == Inactive::Skip && !root->ActiveSelf()) || Lifecycle::Walk(*root, inactive, visit);
        });
    };
    // The kept scene comes last, and not at all once a visit has answered false.
    if (std::ranges::all_of(List().loaded, walk)) walk(List().kept);
}

Task<> Resources::NextLoadPoint() { return engine::List().loadPoint.GetTask(); }

Task<> Resources::NextLoadTurn() { return engine::List().loadTurns.emplace_back().GetTask(); }

namespace {

/// Those asked for before this frame, while it has time for them; a turn asked for meanwhile waits for the next.
void GiveLoadTurns() {
    std::deque<CompletionSource<>>& turns = List().loadTurns;
    if (turns.empty()) return;
    const Timeline::Span part(Timeline::Kind::Tasks, "resources loaded");
    const double share = Resources::kLoadsShareOfAFrame / Application::TargetFrameRate();
    // `due` is fixed before the first turn is given, so turns added meanwhile are left over. The
    // first is given however late the frame is, which keeps the queue moving.
    for (size_t due = turns.size(), given = 0; given < due && !turns.empty(); ++given) {
        if (given > 0 && FrameClock::SinceFrameStart() >= share) return;
        // Taken out before it completes, so the list is in order if the waiting code asks for
        // another turn at once.
        CompletionSource<> turn = std::move(turns.front());
        turns.pop_front();
        turn.SetResult();
    }
}

}  // namespace

void CompleteAsyncLoads() {
    // Noted before any waiter resumes: a load that one of them puts into an empty queue waits for
    // the next call.
    const bool hadQueuedLoad = !List().queue.empty();
    // The fresh source goes in first, so a waiter that asks again gets the next load point, not
    // this one.
    std::exchange(List().loadPoint, {}).SetResult();
    GiveLoadTurns();
    if (!hadQueuedLoad) return;
    const QueuedLoad& next = List().queue.front();
    // Holding the front load holds those behind it too, which keeps their order.
    if (List().isBusy && List().isBusy(next.mark) && next.waited.ElapsedSeconds() < kLongestHold) return;

    const QueuedLoad load = std::move(List().queue.front());
    List().queue.pop_front();
    Handle<Scene> scene;
    // A load that fails leaves `scene` empty, and the task is completed all the same.
    Guarded("a scene load", [&] { scene = Scenes::Load(load.name, load.mode); });
    load.done.SetResult(scene);
}

void UnloadEveryScene() {
    List().toBuildAhead.clear();
    List().builtAhead.clear();
    for (const Handle<Scene>& scene : Scenes::Loaded()) Scenes::Unload(scene);
    DestroyObjectsOf(List().kept);
}

bool TakeSceneUnloaded() { return std::exchange(List().unloadedOne, false); }

void KeepAcrossScenes(const Handle<SceneThing>& thing) {
    // Links the topmost ancestor, so the whole tree around `thing` is kept.
    Lifecycle::Link(*thing->GetTransform()->Root()->GetGameObject(), nullptr, List().kept.Get());
}

bool Scenes::Exists(std::string_view name) { return Content::Exists("scenes/" + std::string(name) + ".yaml"); }

Handle<Scene> Scenes::Load(std::string_view name, LoadMode mode) {
    const Ref<Scene> scene = New<Scene>(std::string(name));
    // Built before anything is unloaded, because a fault throws from here.
    const Ref<GameObject> holder = [&] {
        const Timeline::Span part(Timeline::Kind::Tasks, "scene built");
        return TakeOrBuild(name);
    }();
    if (mode == LoadMode::Single) {
        for (const Handle<Scene>& old : Loaded()) Unload(old);
        List().active = scene;
        FrameClock::NoteSceneLoad();
    }
    List().loaded.push_back(scene);

    // A copy, since each Link takes an object away from the holder.
    const std::vector<Ref<GameObject>> roots = holder->GetTransform()->ChildObjects();
    for (const Ref<GameObject>& root : roots) Lifecycle::Link(*root, nullptr, scene.Get());
    {
        const Timeline::Span part(Timeline::Kind::Tasks, "scene woken");
        const CreationScope scope(scene);
        Lifecycle::RefreshActive(roots);
    }
    // The scope has ended, so what a listener creates no longer goes to this scene by default, but
    // to the active one or that of an outer scope.
    List().onLoaded(scene, mode);
    return scene;
}

Task<Handle<Scene>> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    if (!Exists(name)) {
        Log::Error("There is no scene '" + std::string(name) + "'");
        return {};
    }
    List().queue.push_back({std::string(name), mode, {}, List().mark ? List().mark() : 0});
    return List().queue.back().done.GetTask();
}

void Scenes::BuildAhead(std::string_view name) {
    if (!Exists(name) || List().builtAhead.contains(name)) return;
    if (std::ranges::none_of(List().toBuildAhead, [&](const AheadBuild& ahead) { return ahead.name == name; })) {
        List().toBuildAhead.push_back({std::string(name), nullptr});
    }
}

bool Scenes::IsBuiltAhead(std::string_view name) { return List().builtAhead.contains(name); }

bool Scenes::IsBeingBuiltAhead(std::string_view name) {
    return std::ranges::any_of(List().toBuildAhead, [&](const AheadBuild& ahead) { return ahead.name == name; });
}

void Scenes::Unload(const Handle<Scene>& handle) {
    // Keeps the scene alive past its removal from the list, as its name is still needed for the
    // event.
    const Ref<Scene> scene = handle.Lock();
    if (std::ranges::count(List().loaded, scene) == 0) return;
    // Hooks run while the scene is still listed, so they can find it.
    DestroyObjectsOf(scene);
    std::erase(List().loaded, scene);
    if (List().active == handle) List().active = nullptr;
    // A creation hook may unload the very scene being woken.
    if (List().waking == handle) List().waking = nullptr;
    List().unloadedOne = true;
    List().onUnloaded(scene->Name());
}

Task<> Scenes::UnloadAsync(std::string_view name) {
    const Handle<Scene> scene = Find(name);
    return scene ? UnloadAtLoadPoint(scene) : Task<>();
}

void Scenes::HoldLoadsWhile(std::uint64_t (*mark)(), bool (*isBusy)(std::uint64_t)) {
    List().mark = mark;
    List().isBusy = isBusy;
}

Handle<Scene> Scenes::Find(std::string_view name) {
    for (const Ref<Scene>& scene : List().loaded) {
        // Ignores case, unlike the lookup of scenes built ahead: "menu" finds "Menu". Of two with
        // one name, the first loaded wins.
        if (strcasecmp(scene->Name().c_str(), std::string(name).c_str()) == 0) return scene;
    }
    return nullptr;
}

std::vector<Handle<Scene>> Scenes::Loaded() { return {List().loaded.begin(), List().loaded.end()}; }

Handle<Scene> Scenes::Active() {
    // With nothing loaded an unnamed scene is made, so there is always a home for new objects.
    // After the active scene is unloaded, the oldest one left takes over.
    if (List().loaded.empty()) List().loaded.push_back(New<Scene>(""));
    if (!List().active) List().active = List().loaded.front();
    return List().active;
}

void Scenes::SetActive(const Handle<Scene>& scene) { List().active = &*scene; }

void Scenes::MoveTo(const Handle<GameObject>& object, const Handle<Scene>& scene) {
    // Leaves the old parent with its notifications, which Link does not send. For an object that
    // is a root already this returns at once, and Link alone moves it.
    object->GetTransform()->SetParent(nullptr);
    Lifecycle::Link(*object, nullptr, &*scene);
}

Event<Handle<Scene>, LoadMode>& Scenes::SceneLoaded() { return List().onLoaded; }
Event<const std::string&>& Scenes::SceneUnloaded() { return List().onUnloaded; }

}  // namespace engine
