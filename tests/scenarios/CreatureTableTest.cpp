/*
 * Takes the creature templates listed in kRows through life, stuns and death beside a lone shark.
 * CreatureTable makes one test of each row: it spawns the template where the row says, stuns it if
 * it allows that, then bites it or kills it from afar and compares the outcome with the row's End.
 * CreatureParade walks the same rows within a single test, luring and burning those that qualify.
 * Both get their spawn points from PositionFor, so a new row is picked up by both.
 */
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "engine/resources/Resources.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/spawning/SpawnerManager.h"
#include "support/LoneShark.h"

namespace {

enum class Place { Water, Surface, Floor, Air };
// Eaten sends a row down the biting path. BlownUp and Lasts both go through the remote kill, which
// the first must not survive and the second must.
enum class End { Eaten, BlownUp, Lasts };

struct Row {
    const char* name;  // after "PF_"
    Place place;
    End end;
};

// A name completes the prefab's path and also serves as the test's name. It must therefore be
// unique and hold only characters that GoogleTest accepts there, such as letters and digits.
const Row kRows[] = {
    {"Angler", Place::Water, End::Eaten},
    {"Barracuda", Place::Water, End::Eaten},
    {"Blobfish", Place::Water, End::Eaten},
    {"Butterflyfish", Place::Water, End::Eaten},
    {"ClownFish", Place::Water, End::Eaten},
    {"Cod", Place::Water, End::Eaten},
    {"DodovBass", Place::Water, End::Eaten},
    {"ElectricEel", Place::Water, End::Eaten},
    {"FlyingFish", Place::Water, End::Eaten},
    {"Giftopus", Place::Water, End::Eaten},
    {"BabySealEnemy", Place::Water, End::Eaten},
    {"EnemySharkRival", Place::Water, End::Eaten},
    {"Gemfish", Place::Water, End::Eaten},
    {"Gulper", Place::Water, End::Eaten},
    {"Jellyfish1", Place::Water, End::Eaten},
    {"Jellyfish2", Place::Water, End::Eaten},
    {"Jellyfish3", Place::Water, End::Eaten},
    {"Lanternfish", Place::Water, End::Eaten},
    {"Lionfish", Place::Water, End::Eaten},
    {"Mahimahi", Place::Water, End::Eaten},
    {"PufferFish", Place::Water, End::Eaten},
    {"Sailfish", Place::Water, End::Eaten},
    {"Sardine", Place::Water, End::Eaten},
    {"Stingray", Place::Water, End::Eaten},
    {"Tang", Place::Water, End::Eaten},
    {"Tuna", Place::Water, End::Eaten},
    {"TurkeyFish", Place::Water, End::Eaten},
    {"Turtle", Place::Water, End::Eaten},
    {"EnemySharkReef", Place::Water, End::Eaten},
    {"EnemySharkHammerhead", Place::Water, End::Eaten},
    {"EnemySharkGreatWhite", Place::Water, End::Eaten},
    {"EnemySharkMegalodon", Place::Water, End::Eaten},
    {"Diver", Place::Water, End::Eaten},
    {"DiverKnife", Place::Water, End::Eaten},
    {"DiverSpearGun", Place::Water, End::Eaten},
    {"PenguinSwimmer", Place::Water, End::Eaten},
    {"CageMan", Place::Water, End::Eaten},
    {"CageWoman", Place::Water, End::Eaten},
    {"CageCameraman", Place::Water, End::Eaten},
    {"CageGunner", Place::Water, End::Eaten},
    {"Snowman", Place::Floor, End::Eaten},
    {"SwimmerMale", Place::Surface, End::Eaten},
    {"SwimmerFemale", Place::Surface, End::Eaten},
    {"BeachMale", Place::Surface, End::Eaten},
    {"BeachFemale", Place::Surface, End::Eaten},
    {"Lifeguard", Place::Surface, End::Eaten},
    {"Explorer", Place::Surface, End::Eaten},
    {"SharkMan", Place::Surface, End::Eaten},
    {"Elf", Place::Surface, End::Eaten},
    {"Marlo", Place::Surface, End::Eaten},
    {"Tukka", Place::Surface, End::Eaten},
    {"Penguin", Place::Surface, End::Eaten},
    {"TubeMan", Place::Surface, End::Eaten},
    {"ShipwreckedMale", Place::Surface, End::Eaten},
    {"ShipwreckedFemale", Place::Surface, End::Eaten},
    {"Fisherman", Place::Surface, End::Eaten},
    {"FishermanSkipper", Place::Surface, End::Eaten},
    {"HarpoonMan", Place::Surface, End::Eaten},
    {"SharkFinner", Place::Surface, End::Eaten},
    {"SharkFinnerButcher", Place::Surface, End::Eaten},
    {"Pelican", Place::Surface, End::Eaten},
    {"RareBird", Place::Surface, End::Eaten},
    {"AlienPelican", Place::Air, End::Eaten},
    {"Treasure1", Place::Floor, End::Eaten},
    {"Treasure15", Place::Floor, End::Eaten},
    {"Crab", Place::Floor, End::Eaten},
    {"CrabBlue", Place::Floor, End::Eaten},
    {"GiantCrab", Place::Floor, End::Lasts},
    {"GiantCrabBlack", Place::Floor, End::Lasts},
    {"ToxicBarrel", Place::Floor, End::Lasts},
    {"Volcano", Place::Floor, End::Lasts},
    {"LaserTurret", Place::Floor, End::Lasts},
    {"BallTurret", Place::Floor, End::Lasts},
    {"Mine", Place::Water, End::Eaten},
    {"MegaMine", Place::Water, End::Eaten},
    {"UltraMine", Place::Water, End::Eaten},
    {"IceMine", Place::Water, End::Eaten},
    {"Sub", Place::Water, End::BlownUp},
    {"AlienSub", Place::Water, End::BlownUp},
    {"Dinghy", Place::Surface, End::BlownUp},
    {"FishingBoat", Place::Surface, End::BlownUp},
    {"Yacht", Place::Surface, End::BlownUp},
    {"FinningBoat", Place::Surface, End::BlownUp},
    {"HarpoonBoat", Place::Surface, End::BlownUp},
    {"CageBoat", Place::Surface, End::Lasts},
    {"CageBoatLarge", Place::Surface, End::Lasts},
    {"JetSki", Place::Surface, End::Eaten},
    {"Surfer", Place::Surface, End::Eaten},
    {"Paraglider", Place::Surface, End::Eaten},
    {"Lover", Place::Surface, End::Eaten},
    {"LoverMale", Place::Surface, End::Eaten},
};

class CreatureTable : public LoneShark, public testing::WithParamInterface<Row> {
protected:
    // Starts 8 units to the left of the open water point, and the place changes only the height.
    // Water keeps the point's own height, Surface takes the water's, Air is 5 above that, and
    // Floor is 2 above the ground found beneath.
    static Vector3 PositionFor(Place place) {
        Vector3 position = kOpenWater + kLeft * 8.0f;
        if (place == Place::Surface) position.y = GameLogic::WaterHeight;
        if (place == Place::Air) position.y = GameLogic::WaterHeight + 5;
        if (place == Place::Floor) position.y = GameLogic::GetGroundHeight(position, kInfinity) + 2;
        return position;
    }
};

TEST_P(CreatureTable, LivesIsStunnedAndMeetsItsEnd) {
    const Row& row = GetParam();
    // Many rows bite, sting or explode, and the shark has to outlast them to finish the test.
    Shark().IsGodMode = true;
    const auto prefab = Resources::Load<GameObject>(std::string("Prefabs/Creatures/PF_") + row.name);
    const auto creature = SpawnerManager::Spawn(prefab, nullptr, PositionFor(row.place), kIdentity);
    RunSeconds(1.5);
    // The template has to survive a second and a half on its own; one that removed itself would
    // leave nothing to test.
    ASSERT_TRUE(creature);

    App::particleManager()->InitElectricityParticles();
    const auto edible = creature->GetComponent<Edible>();
    // Some templates may have no Edible or may refuse a stun, and these steps are then passed
    // over. A stun of 0.3 seconds gets a full second to wear off.
    if (edible && edible->CanBeLaserStunned()) {
        edible->OnLaserStun(0.3f, false);
        EXPECT_TRUE(RunUntil([&] { return !edible->IsLaserStunned(); }, 1));
    }
    if (edible && edible->CanBeFrozen()) {
        edible->OnFreeze(0.3f, false, false);
        EXPECT_TRUE(RunUntil([&] { return !edible->IsFrozen(); }, 1));
    }

    // Taken after the stuns, so that a rise can come only from the kill below.
    const int64_t score = GameLogic::playerScore();
    const auto kills = New<KillAccumulator>(kZero3);
    if (row.end == End::Eaten) {
        // The biggest shark, in its mega state, so that size is no reason for a bite to fail. This
        // branch uses edible without a null check, so a row marked Eaten needs an Edible on its
        // prefab.
        App::sharkStats()->currentGameplaySharkType = SharkType::megalodon;
        Shark().IsMegaShark = true;
        edible->SetEnabled(true);  // it was too large for the shark that it was made beside
        // RunUntil calls this repeatedly, and each call is a new bite, until OnBitten reports
        // success or ten seconds have passed.
        const auto bite = [&] { return edible->OnBitten(Shark().eater(), KillStyle::normal, kills); };
        EXPECT_TRUE(RunUntil(bite, 10)) << "Even a creature that takes several bites must give in";
    } else {
        Shark().RemoteKillGameObject(creature, kills, false, DeathCause::BlownUp);
    }
    // The kills were gathered in the accumulator, so it is processed before the score is compared.
    kills->ProcessKills(true);
    // For a row that Lasts, the wait must run its whole three seconds with the creature still
    // there, and the score must not have moved.
    EXPECT_EQ(RunUntil([&] { return !creature; }, 3), row.end != End::Lasts);
    EXPECT_EQ(GameLogic::playerScore() > score, row.end != End::Lasts);
    RunSeconds(0.5);
}

// Names each test after its row, so that one creature can be picked with a filter, for example one
// ending in "/Angler".
INSTANTIATE_TEST_SUITE_P(Templates, CreatureTable, testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

// Shares PositionFor and the shark with the table but is used with TEST_F, so it has no parameter
// and its test must not call GetParam().
class CreatureParade : public CreatureTable {};

TEST_F(CreatureParade, EachIsLuredAndBurnt) {
    Shark().IsGodMode = true;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const auto prefab = Resources::Load<GameObject>(std::string("Prefabs/Creatures/PF_") + row.name);
        // The prefab is asked before anything is spawned, so a row that cannot burn leaves nothing
        // in the water.
        const auto burns = prefab->GetComponent<Edible>();
        if (!burns || !burns->m_allowIgnite || prefab->GetComponent<AIEnemyPlayers>()) continue;  // it takes more
        // All rows share one game, so the shark is put back at the point from which PositionFor
        // measures.
        PutAt(kOpenWater);
        const auto edible =
            SpawnerManager::Spawn(prefab, nullptr, PositionFor(row.place), kIdentity)->GetComponent<Edible>();
        RunSeconds(0.2);
        if (edible->CanBeLured()) {
            edible->OnLured(Shark().GetTransform(), true);
            RunSeconds(0.2);
            // The lure is taken away again, so that the fire meets a creature that is no longer
            // following the shark.
            edible->OnLured(Shark().GetTransform(), false);
        }
        edible->OnIgnite(0.3f, New<KillAccumulator>(kZero3));
        // The creature may already be gone when it is asked, so the handle is tested before
        // isDying().
        EXPECT_TRUE(RunUntil([&] { return !edible || edible->isDying(); }, 2));
    }
}

}  // namespace
