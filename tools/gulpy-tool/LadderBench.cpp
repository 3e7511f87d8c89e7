// Whether each of the first six sharks eats something that hurt the one before, and may go deeper.

#include <fmt/format.h>

#include <array>

#include "BenchGame.h"
#include "FeelSeeds.h"
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

// The index into this array is also the index of the seed and of the shark's wall in kWalls, so
// both arrays must keep the same order and length.
constexpr std::array kSharks{SharkType::reef,  SharkType::mako,       SharkType::hammerhead,
                             SharkType::tiger, SharkType::greatWhite, SharkType::megalodon};
constexpr const char* kWalls[] = {"ReefWall",  "MakoWall",       "HammerheadWall",
                                  "TigerWall", "GreatWhiteWall", "MegalodonWall"};

// What lives in open water, after "PF_".
constexpr std::array kCreatures{
    "Sardine",
    "Tuna",
    "Turtle",
    "Mahimahi",
    "Blobfish",
    "Lionfish",
    "TurkeyFish",
    "Barracuda",
    "Jellyfish1",
    "EnemySharkReef",
    "DiverKnife",
    "CrabBlue",
    "PufferFish",
    "Stingray",
    "Sailfish",
    "Angler",
    "BabySealEnemy",
    "EnemySharkRival",
    "DiverSpearGun",
    "Jellyfish2",
    "ElectricEel",
    "Gulper",
    "EnemySharkHammerhead",
    "Jellyfish3",
    "EnemySharkGreatWhite",
    "EnemySharkMegalodon",
    "Mine",
    "MegaMine",
    "Sub",
};

constexpr Vector3 kOpenWater{0, -9, 0};
// Where a creature waits, facing the shark: some of these ways of meeting it let the one strike first, some the other.
constexpr float kAheadDistances[] = {3, 5, 10};
// With the three distances ahead, this makes nine meetings for each creature.
constexpr float kAboveDistances[] = {-1, 0, 1};
constexpr double kMeetingSeconds = 6;
constexpr int kFramesForABlast = 60;
// Serves both as the most health and as the health before each meeting, so that any lower reading
// shows a hurt. A float holds 1e6 exactly, so the comparison needs no margin.
constexpr float kUnhurtable = 1e6;
constexpr int kMostFrames = 5000;

// The flags sit in arrays of fixed size, because a child process fills them in shared memory; the
// contents of a vector would stay behind in the child.
struct Meetings {
    std::array<bool, kCreatures.size()> eats{}, hurtBy{};  // by creature
    float safeDepth = 0, wallDepth = 0;
};

Tarvo::Player& Shark() { return *GameLogic::player(); }

// Closes popups as it waits, and throws after 5000 frames so that a game that never gets there
// ends with the name of what was missing.
void RunFramesUntil(const char* what, const std::function<bool()>& isDone) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == kMostFrames) throw StateError(std::string("Waited in vain for ") + what);
        tool::ClosePopup();
        RunFrame();
    }
}

/// A run in which nothing lives but what is put beside the shark, and nothing but a creature hurts it.
void EnterAnEmptySea() {
    tool::EnterRun();
    RunFramesUntil("control", [] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky && !App::paused(); });
    App::missionAchievementsManager()->SetMissionsSystemEnabled(false);
    // Spawners go before the creatures, so that they cannot replace what is removed. Inactive ones
    // are included, as they could wake later in the run.
    for (const auto& spawner : FindComponents<Spawner>(Inactive::Include)) Destroy(spawner->GetGameObject());
    for (const auto& edible : FindComponents<Edible>(Inactive::Include)) Destroy(edible->GetGameObject());
    // Health must not fall with time, since MeetOnce takes any loss of it for a hurt by the
    // creature.
    Shark().m_healthDrainPerSecond = 0;
    Shark().m_healthPowerMax = kUnhurtable;
    tool::RunFrames(60);
}

// Restores place, speed and health before every meeting, so that the harm done by one creature is
// not counted against the next.
void PutSharkAtRest() {
    Shark().GetTransform()->SetPositionAndRotation(kOpenWater, kIdentity);
    Shark().ResetVelocity();
    Shark().SetHealthPower(kUnhurtable);
    GameLogic::gameCamera()->Snap();
    tool::RunFrames(5);
}

/// Sets a creature at `ahead` of the shark, facing it, and lets the shark swim at it: the shark may eat it, be hurt
/// by it, both, or neither.
void MeetOnce(const Handle<GameObject>& prefab, Vector3 ahead, bool& eats, bool& hurts) {
    PutSharkAtRest();
    // The half turn about the vertical axis makes the creature face the shark. An offset of {3,
    // -1, 0} puts it at {3, -10, 0}.
    const Handle<GameObject> creature = SpawnerManager::Spawn(prefab, nullptr, kOpenWater + ahead, Euler(0, 180, 0));
    const int eatsBefore = GameLogic::numEats;
    InjectInput::KeyDown(Key::RightArrow);
    // The meeting ends after 6 seconds, or sooner when the creature is gone or the shark is dead.
    for (double seconds = 0; seconds < kMeetingSeconds && creature && !Shark().isDead(); seconds += Time::Delta())
        RunFrame();
    InjectInput::KeyUp(Key::RightArrow);
    // A creature that blows up is gone before its blast has done its harm, so the health is read
    // only after these frames.
    tool::RunFrames(kFramesForABlast);
    // Earlier results are kept: one success among the nine ways is enough, and a later miss does
    // not undo it.
    eats = eats || GameLogic::numEats > eatsBefore;
    hurts = hurts || Shark().healthPower() < kUnhurtable || Shark().isDead();
    if (creature) Destroy(creature);
    tool::RunFrames(1);
}

/// Whether the shark eats the creature, and whether the creature hurts it, in any of the ways of meeting it.
void Meet(const char* name, bool& eats, bool& hurts) {
    const auto prefab = Resources::Load<GameObject>(std::string("Prefabs/Creatures/PF_") + name);
    // A wrong name in kCreatures fails here; otherwise it would pass for a creature that neither
    // feeds nor hurts.
    if (!prefab) throw StateError(std::string("No creature ") + name);
    for (const float ahead : kAheadDistances) {
        for (const float above : kAboveDistances) {
            if (!Shark().isDead()) MeetOnce(prefab, {ahead, above, 0}, eats, hurts);
        }
    }
}

Meetings MeetEveryone(int index) {
    Meetings meetings;
    // The first shark is not chosen, as a new player's game already starts with it. For the others
    // the choice comes before the run is entered.
    if (index > 0) tool::ChooseShark(kSharks[index]);
    EnterAnEmptySea();
    // Once the shark is dead no more creatures are met, and those not reached keep false for both
    // questions.
    for (size_t creature = 0; creature < kCreatures.size() && !Shark().isDead(); ++creature)
        Meet(kCreatures[creature], meetings.eats[creature], meetings.hurtBy[creature]);
    meetings.safeDepth = SharkStats::OfRoot()->CurrentStats()->healthDrainDepthMin();
    // Turns a height into a depth: with the water at 0 and the wall at -40, the depth is 40.
    meetings.wallDepth = GameLogic::WaterHeight - GameObject::Find(kWalls[index])->GetTransform()->Position().y;
    return meetings;
}

using Kinds = std::array<bool, kCreatures.size()>;

std::string Names(const Kinds& kinds) {
    std::string names;
    for (size_t creature = 0; creature < kCreatures.size(); ++creature)
        if (kinds[creature]) names += fmt::format("{}{}", names.empty() ? "" : " ", kCreatures[creature]);
    return names.empty() ? "nothing" : names;
}

}  // namespace

BENCH("feel ladder") {
    // MeetEveryone takes the index, so each seed plays another shark: index 2 is the hammerhead,
    // with seed 3.
    const std::vector<Meetings> meetings = tool::ForEachSeed(kSharks.size(), MeetEveryone);
    for (size_t step = 0; step < kSharks.size(); ++step) {
        const Meetings& now = meetings[step];
        const std::string shark(EnumName(kSharks[step]));
        // The finding is in the label; the 0 only fills the place of the figure.
        bench.Report(shark + " eats: " + Names(now.eats), 0, "");
        bench.Report(shark + " is hurt by: " + Names(now.hurtBy), 0, "");
        bench.Report(shark + " drain rises below", now.safeDepth, "units");
        bench.Report(shark + " breaks the wall at depth", now.wallDepth, "units");
        if (step == 0) continue;
        const Meetings& before = meetings[step - 1];
        Kinds answers{};
        // A creature counts when this shark ate it and it hurt the shark before, which never ate
        // it. One that the shark before was hurt by but also ate is left out.
        for (size_t creature = 0; creature < kCreatures.size(); ++creature)
            answers[creature] = now.eats[creature] && before.hurtBy[creature] && !before.eats[creature];
        bench.Report(fmt::format("{} eats what hurt the {}, which could not eat it: {}", shark,
                                 EnumName(kSharks[step - 1]), Names(answers)),
                     static_cast<double>(std::ranges::count(answers, true)), "kinds");
    }
}
