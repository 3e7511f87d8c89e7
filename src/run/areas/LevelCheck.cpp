/*
 * Checks a level by collecting its grounds, walls and ways from the given trees and then testing
 * the places where things stand or the shark appears. Run goes through spawners, starts, arrivals,
 * portals and whirls, and each check adds its findings to one list of problems. The flood from an
 * arrival marks its cells in a set that all arrivals share, so water already searched is not
 * searched again. CheckLevel feeds this with the run's scenes and the seasonal sets, while
 * FindLevelProblems takes any trees.
 */
#include "run/areas/LevelCheck.h"

#include <fmt/format.h>

#include <set>

#include "creatures/world/Portal.h"
#include "engine/core/Format.h"
#include "engine/models/Terrain.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ContentCheck.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/AreaTransitionPortal.h"
#include "run/spawning/PlayerSpawnPoint.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kStep = 2;              // of the search for holes; no shark fits through less
constexpr float kHeadroom = 20;         // above the highest ground, for a leap
constexpr float kRockTolerance = 0.3f;  // what stands on the ground may sink in this far
constexpr std::string_view kRunScenes[] = {"scenes/Master.yaml", "scenes/Master_spawn.yaml",
                                           "scenes/World_Titanic.yaml", "scenes/World_VolcanoIsland.yaml"};
// The seasons' sets, which the run scene loads at the world's origin while their season is on.
constexpr std::string_view kSeasonalSets = "resources/Prefabs/SeassonalSpawners/";

using Way = AreaTransitionManager::AreaTransition;

Vector3 PlaceOf(const Component& component) { return component.GetTransform()->Position(); }

class LevelCheck {
public:
    // All reads m_roots, so m_roots must stay declared before m_grounds: members are initialized
    // in the order of their declaration.
    explicit LevelCheck(std::vector<Handle<GameObject>> roots) : m_roots(std::move(roots)), m_grounds(All<Terrain>()) {
        for (const auto& manager : All<AreaTransitionManager>()) m_ways = manager->m_areaTransitions;
        for (const auto& box : All<BoxCollider>()) {
            // Only boxes on the world colliders' layer stop the flood; other boxes are ignored.
            if (box->GetGameObject()->Layer() == GameLogic::layerIndexWorldColliders)
                m_walls.emplace_back(box->WorldBounds());
        }
    }

    // Moves the list of problems out at the end, so an object is good for one run.
    std::vector<std::string> Run() {
        for (const auto& spawner : All<Spawner>()) CheckInOpen("the spawner " + spawner->Name(), PlaceOf(*spawner));
        for (const auto& start : All<PlayerSpawnPoint>()) CheckArrival("the start", PlaceOf(*start));
        for (const Ref<Way>& way : m_ways) {
            // Hyperspace has no ground: the devada's portal brings the shark there and takes it back.
            if (way->area != Area::Hyperspace) CheckArrival(Concat("the arrival in ", way->area), way->targetPos);
        }
        for (const auto& door : All<Portal>()) CheckDoor(*door);
        for (const auto& whirl : All<AreaTransitionPortal>()) CheckWhirl(*whirl);
        return std::move(m_problems);
    }

private:
    template <class T>
    std::vector<Handle<T>> All() const {
        std::vector<Handle<T>> all;
        for (const Handle<GameObject>& root : m_roots) {
            // Inactive objects count too, since something switched off in the scene may be
            // switched on during a run.
            std::ranges::copy(root->GetComponentsInChildren<T>(Inactive::Include), std::back_inserter(all));
        }
        return all;
    }

    void Report(std::string_view what, std::string_view problem, Vector2 place) {
        m_problems.push_back(fmt::format("{} {} at ({:.0f}, {:.0f})", what, problem, place.x, place.y));
    }

    /// The ground that spans this point's x.
    Handle<Terrain> GroundAt(const Vector3& point) const {
        // Only x decides, with both borders included, so a point far above or below still belongs
        // to the ground. Where grounds overlap, the first one found wins.
        for (const Handle<Terrain>& ground : m_grounds) {
            if (const Rect extent = ground->Extent(); point.x >= extent.XMin() && point.x <= extent.XMax())
                return ground;
        }
        return nullptr;
    }

    // True also promises that GroundAt finds a ground here, which CheckArrival relies on. A depth
    // of 0.2 passes as standing on the ground, while 0.5 is reported as inside rock.
    bool CheckInOpen(std::string_view what, const Vector3& place) {
        const Handle<Terrain> ground = GroundAt(place);
        if (ground && ground->Depth(place) <= kRockTolerance) return true;
        Report(what, ground ? "is inside rock" : "is outside the world", place);
        return false;
    }

    /// Floods the water and the air from a place where the shark appears, until that runs out at a side or below.
    void CheckArrival(std::string_view what, const Vector3& place) {
        if (!CheckInOpen(what, place)) return;
        const Handle<Terrain> ground = GroundAt(place);
        const Rect extent = ground->Extent();
        // The flood works on whole cells of kStep units. A place at (7.4, -3.2) becomes (3.7,
        // -1.6), rounds to cell (4, -2) and is tested as the point (8, -4).
        std::vector<Vector2Int> open{Vector2Int(glm::round(Vector2(place) / kStep))};
        while (!open.empty()) {
            const Vector2Int cell = open.back();
            open.pop_back();
            const Vector3 point(Vector2(cell) * kStep, 0);
            // The ceiling keeps the flood from climbing through open air without end. With the
            // highest ground at 30, points above 50 are dropped, and leaving by the top is no
            // hole.
            if (point.y > extent.YMax() + kHeadroom || ground->IsSolid(point)) continue;
            if (std::ranges::any_of(m_walls, [&](const FastBounds2D& wall) { return wall.Contains(point); })) continue;
            // A cell is marked before its neighbours are added, which ends the flood in a closed
            // basin. An arrival that starts on a marked cell stops here at once, so a second start
            // on the same spot does not repeat the report.
            if (!m_flooded.emplace(cell.x, cell.y).second) continue;
            // Rock and walls were ruled out above, so a point beyond the sides or the bottom was
            // reached through a gap. The first such point ends this flood.
            if (point.x < extent.XMin() || point.x > extent.XMax() || point.y < extent.YMin()) {
                return Report(what, "leads to a hole in the world's edge", point);
            }
            for (const Vector2Int& step : {Vector2Int(1, 0), {-1, 0}, {0, 1}, {0, -1}}) open.push_back(cell + step);
        }
    }

    void CheckDoor(const Portal& door) {
        const std::string what = "the portal " + door.Name();
        const auto partner = door.m_destinationPortal ? door.m_destinationPortal->GetComponent<Portal>() : nullptr;
        // Partners must name each other. If A leads to B but B leads to C, A is reported, and so
        // is a portal that leads to itself.
        if (!partner || partner.Get() == &door || partner->m_destinationPortal != door.GetGameObject()) {
            Report(what, "has no partner", PlaceOf(door));
        }
        // The shark comes out at a portal as well as going in, so its surroundings are flooded
        // like those of a start.
        CheckArrival(what, PlaceOf(door));
    }

    /// A whirl needs somewhere to arrive, and there either a clock or a whirl that leads home.
    void CheckWhirl(const AreaTransitionPortal& whirl) {
        const std::string what = "the portal " + whirl.Name();
        // The result is ignored on purpose of the checks below: a whirl inside rock still has its
        // destination examined, and may be reported for both.
        CheckInOpen(what, PlaceOf(whirl));
        const Area area = whirl.m_areaTransitionDestination;
        const auto way = std::ranges::find_if(m_ways, [area](const Ref<Way>& each) { return each->area == area; });
        if (way == m_ways.end()) return Report(what, "has no partner", PlaceOf(whirl));
        // The main map needs no way back, and a way with a time restriction counts as having one.
        if (area == Area::MainMap || (*way)->m_timeRestriction > 0) return;
        const auto leadsHome = [&](const Handle<AreaTransitionPortal>& other) {
            // The whirl home has to stand on the same ground as the point of arrival; one in
            // another area does not help.
            return other->m_areaTransitionDestination == Area::MainMap &&
                   GroundAt(PlaceOf(*other)) == GroundAt((*way)->targetPos);
        };
        if (std::ranges::none_of(All<AreaTransitionPortal>(), leadsHome))
            Report(what, "has no partner", PlaceOf(whirl));
    }

    std::vector<Handle<GameObject>> m_roots;
    std::vector<Handle<Terrain>> m_grounds;
    std::vector<Ref<Way>> m_ways;
    std::vector<FastBounds2D> m_walls;
    std::set<std::pair<int, int>> m_flooded;
    std::vector<std::string> m_problems;
};

void CheckLevel(ContentCheck& check) {
    std::vector<Handle<GameObject>> roots;
    size_t scenes = 0;
    for (const ContentCheck::Tree& tree : check.Trees()) {
        const bool scene = std::ranges::count(kRunScenes, tree.file) > 0;
        scenes += scene;
        if (scene || tree.file.starts_with(kSeasonalSets)) roots.emplace_back(tree.root.Get());
    }
    // The parts depend on each other, so a partial level would yield false problems, such as a
    // portal whose partner is in the absent scene.
    if (scenes < std::size(kRunScenes)) return;  // one failed to load, which has been reported
    for (const std::string& problem : FindLevelProblems(roots)) check.Problem("the level: " + problem);
}

}  // namespace

CONTENT_RULE(CheckLevel);

std::vector<std::string> FindLevelProblems(const std::vector<Handle<GameObject>>& roots) {
    return LevelCheck(roots).Run();
}
