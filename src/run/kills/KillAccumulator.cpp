/*
 * Gathers what one bite or blast kills, then shows it all at once. UpdateBiteKills runs for each
 * victim: it reports the kill to missions and museum, adds up the points and checks whether a
 * shoal is finished. ProcessKills then plays the sounds and shows the texts from the gathered
 * fields, and empties the tally. ProcessNonEdibleKill stands apart: it clears the tally and gives
 * its feedback straight away.
 */
#include "run/kills/KillAccumulator.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/vehicles/AISub.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/CoinsDealer.h"
#include "run/eating/Edible.h"
#include "run/kills/BonusMultiplier.h"
#include "run/kills/KillFeedback.h"
#include "run/kills/KillManager.h"
#include "run/kills/ObjectStrings.h"
#include "run/spawning/Shoal.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/players/PlayerRobo.h"
#include "shop/inventory/MuseumManager.h"

using Tarvo::MissionSystem::MissionEventManager;

namespace {

constexpr float kOffScreenTextReach = 0.25f;  // of the screen's size, from its centre
constexpr float kQuipBelowPoints = 0.06f;  // of the screen's height: a line of floating text, so the two part at once

void CountBonusObject(Edible& edible) {
    std::optional<std::string> name;
    if (const auto renderer = edible.GetComponentInChildren<Renderer>()) {
        // Drops the instance suffix, so that analytics gets the plain name. Without a renderer the
        // type's ID is reported instead.
        name = Text::Replace(renderer->Name(), "(Clone)", "");
    }
    BonusMultiplier::Instance()->IncreaseTimesEaten(edible.TypeID(), name);
}

bool IsLastOfItsShoal(const Edible& edible) {
    const auto spawned = edible.GetComponent<SpawnedObject>();
    const Spawner* spawner = spawned ? spawned->spawner().Get() : nullptr;
    // The one active member is the victim itself, so this has to run before the spawner lets it
    // go. Asking for two spawned keeps a lone creature from counting as a shoal.
    return spawner && spawner->numActive() == 1 && spawner->numSleeping() == 0 && spawner->numSpawned() >= 2;
}

const char* DrawWolfQuip(bool goldRush) {
    const float draw = Random::Value();
    // In a gold rush, draws above 0.6 give this line and those above 0.4 the last one. Otherwise
    // the second line starts at 0.7 and the last fills the range from 0.4 up to it. At 0.4 or less
    // there is no quip.
    if (draw > 0.6f && goldRush) return "IG_TEXTPULSE_WERESHARK_MOONRUSH";
    if (draw >= 0.7f) return "IG_TEXTPULSE_SK_WERESHARK_MOONDAY";
    return draw > 0.4f ? "IG_TEXTPULSE_SK_WERESHARK_FANGTASTIC" : nullptr;
}

Vector3 PlayersMouth() { return GameLogic::player()->mouthPoint()->Position(); }

}  // namespace

void KillAccumulator::ResetKills() {
    m_biteKills = 0;
    m_killedType.clear();
    m_killedObjectStrings = nullptr;
    m_shoalBonus = false;
    m_bitePoints = 0;
}

void KillAccumulator::UpdateBiteKills(const Handle<Edible>& edible, bool incrementEat) {
    KillManager& kills = *App::killManager();
    // Read before AddEat, so the victim is scored with the multiplier that held before its own eat
    // was counted.
    const int multiplier = kills.GetCurrentPointsMultiplier();
    const std::string& id = edible->TypeID();
    m_attrib = edible->GetTypeAttributes().Lock();

    kills.UpdateSunkenItemState(id);
    if (incrementEat) kills.TheBonusMultiplierManager().AddEat();
    Rozu::_Instance->_MuseumManager->IncreaseTimesEaten(m_attrib);
    if (m_attrib->OwnsToSpecie(TypeAttributes::Species::bonus)) CountBonusObject(*edible);
    // A victim without strings leaves those of an earlier one in place.
    if (edible->GetObjectStrings()) m_killedObjectStrings = edible->GetObjectStrings().Lock();
    if (m_isBite && id == "mine" && GameLogic::player()->SharkType == SharkType::robo) {
        if (const auto robo = GameLogic::player().As<PlayerRobo>()) robo->IncrementRoboMinesProjectilesStored();
    }

    ++m_biteKills;
    MissionEventManager::Instance()->FireKillEvent(edible);
    // The product is formed in 64 bits, and the accessory scaling applies to each victim rather
    // than to the sum.
    m_bitePoints += GameLogic::GetAccessoryScaledPoints(int64_t{multiplier} * edible->pointsForKilling());
    if (m_killedType.empty()) {
        m_killedType = id;
    } else if (m_killedType == id) {
        m_killedType = "multiple";
    }
    CountShoalKill(*edible, multiplier);
}

void KillAccumulator::CountShoalKill(Edible& edible, int multiplier) {
    const auto member = edible.GetComponent<ShoalObject>();
    if (!member || !member->shoal()) return;
    Shoal& shoal = *member->shoal();
    // Both totals are raised before the test for the last member, so that this victim counts
    // towards its own shoal's bonus.
    shoal.SetNumKilled(shoal.numKilled() + 1);
    shoal.SetCashEarned(shoal.cashEarned() + edible.cash());
    if (!IsLastOfItsShoal(edible)) return;

    m_shoalBonus = true;
    m_shoalBonusPoints = multiplier * edible.pointsForKilling();
    if (shoal.numKilled() < MinShoalKillsForPointsBonus) return;
    // With a multiplier of 2, 100 points a kill and 6 kills, this is 200 * 6 = 1200.
    m_shoalBonusPoints *= shoal.numKilled();
    GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(m_shoalBonusPoints, 0, 0, shoal.cashEarned(), 0, 0);
    CoinsDealer::Instance()->InstantiateCoins(edible.position(), shoal.cashEarned());
}

bool KillAccumulator::ProcessKills(bool showObjectStrings) {
    const bool anyKilled = m_biteKills > 0;
    if (anyKilled && GameLogic::player()) {
        const Handle<GameCamera>& camera = GameLogic::gameCamera();
        // A source out of view is pulled towards the centre, or its texts would appear where
        // nobody sees them.
        if (camera && !camera->IsOnScreen3D(m_damageSourcePosition)) ClampMouthPosToScreenRect(m_damageSourcePosition);
        if (m_shoalBonus && m_killedObjectStrings) ShowShoalBonus();
        KillFeedback::PlayFromMouth(SoundEffect::sfx_Bite1);
        KillFeedback::ShowPoints(m_bitePoints, m_damageSourcePosition);
        if (showObjectStrings && !m_killedType.empty()) {
            if (m_killedObjectStrings) ShowQuip();
            if (m_attrib) PlayKillSounds(*m_attrib);
        }
    }
    // Runs even when the player is gone, so that no kill is carried into the next event; the
    // result still says there was one.
    ResetKills();
    return anyKilled;
}

void KillAccumulator::ShowShoalBonus() {
    KillFeedback::PlayFromMouth(SoundEffect::sfx_achievement_sound);
    if (const auto quip = m_killedObjectStrings->StrShoalBonus(false)) KillFeedback::ShowBanner(*quip);
    // Shown at the mouth, while the bite's own points appear at the damage source.
    KillFeedback::ShowPoints(std::exchange(m_shoalBonusPoints, 0), PlayersMouth());
}

void KillAccumulator::ShowQuip() {
    const int index = TypeAttributes::GetCollectibleIndex(m_killedType);
    const auto quip =
        m_killedObjectStrings->StrSingleKill(false, false, GameLogic::player()->isSkateBoardInUse(), index);
    if (!quip) return;
    // A collectible has its quip on the banner. For other victims a wolf message, if one is drawn,
    // takes the quip's place.
    if (index >= 0) {
        KillFeedback::ShowBanner(*quip);
    } else if (!ShowWolfMessage()) {
        const Vector3 below{0, GameCamera::screenWorldBoundsFast.h() * kQuipBelowPoints, 0};
        KillFeedback::ShowFloating(*quip, m_damageSourcePosition - below);
    }
}

void KillAccumulator::ProcessNonEdibleKill(const Handle<GameObject>& go, int pointsForKilling) {
    const int64_t points = int64_t{pointsForKilling} * App::killManager()->GetCurrentPointsMultiplier();
    // Throws away whatever was counted so far, so this must not come between UpdateBiteKills and
    // ProcessKills.
    ResetKills();
    m_attrib = go->GetComponent<TypeAttributes>().Lock();

    const auto submarine = m_attrib->m_ID == "sub" ? go->GetComponent<AISub>() : nullptr;
    // A submarine carries its own cause of death; anything else, or a "sub" without an AISub,
    // takes the player's.
    const DeathCause cause = submarine ? submarine->m_deathCause : GameLogic::player()->GetDeathCause();
    MissionEventManager::Instance()->FireKillEvent(m_attrib, cause);
    Rozu::_Instance->_MuseumManager->IncreaseTimesEaten(m_attrib);

    KillFeedback::ShowPoints(points, PlayersMouth());
    if (!ShowWolfMessage()) {
        const auto strings = go->GetComponent<ObjectStrings>();
        if (const auto quip = strings ? strings->StrSingleKill(false, false, false, -1) : std::nullopt) {
            KillFeedback::ShowFloating(*quip, go->GetTransform()->Position(), KillFeedback::Look::Plain,
                                       KillFeedback::kFastRise);
        }
    }
    PlayKillSounds(*m_attrib);
}

void KillAccumulator::PlayKillSounds(const TypeAttributes& attrib) const {
    SoundEffect sound = attrib.m_sfxOnKilled;
    if (TypeAttributes::IsCollectable(attrib.m_ID)) {
        sound = SoundEffect::sfx_CollectHiddenObject;
    } else if (GameLogic::player()->IsRobo && attrib.m_ID == "mine") {
        sound = SoundEffect::sfx_RoboEatsMine;
    }
    // sfx_Illegal stands for no sound. The crunch below does not depend on this test, so a human
    // victim is heard either way.
    if (sound != SoundEffect::sfx_Illegal && attrib.m_ID != "pumpkin") KillFeedback::PlayAtPlayer(sound);
    if (attrib.OwnsToSpecie(TypeAttributes::Species::human)) KillFeedback::PlayAtPlayer(SoundEffect::sfx_BoneCrunch1);
}

bool KillAccumulator::ShowWolfMessage() {
    const Tarvo::Player& player = *GameLogic::player();
    // Only a wolf draws a line. Returning true tells the caller to leave out its own quip.
    const char* key = player.PlayerIsWolf() ? DrawWolfQuip(player.IsGoldRush) : nullptr;
    if (key) KillFeedback::ShowFloating(KillFeedback::Localize(key), player.position());
    return key != nullptr;
}

void KillAccumulator::ClampMouthPosToScreenRect(Vector3& pos) {
    const FastBounds2D& screen = GameCamera::screenWorldBoundsFast;
    const Vector3 centre = screen.GetCentre();
    const Vector2 direction = Normalized(ToVector2(pos - centre));
    // Only the direction of the source is kept, not its distance: in a view 40 wide and 20 high,
    // direction (0.6, 0.8) lands 6 across and 4 up from the centre.
    pos = centre + ToVector3(Vector2(screen.w(), screen.h()) * kOffScreenTextReach * direction);
}
