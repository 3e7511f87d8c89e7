/*
 * Decides whether a bite kills and pays the player for it. `OnBittenTarvo` fixes the cause of
 * death, lets `RefusesBite` and `SurvivesBite` call the kill off, awards it and hands over to the
 * death that fits the kill style. The order matters: a Christmas reward has to fill `m_cash` and
 * `m_gems` before `AwardPointsForKill` pays them, and the award reads the edible's state before
 * the body is altered. `m_isDying` guards the whole path and is taken back if the bite fails.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "creatures/ai/TypeAttributes.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "foundation/build/BuildPlatform.h"
#include "liveops/gacha/GachaManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/eating/CoinsDealer.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/eating/EdibleContext.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "sharks/abilities/Impaler.h"
#include "sharks/abilities/NarwhalAbility.h"
#include "sharks/companions/SpiralMovement.h"
#include "shop/inventory/InventoryManager.h"

using namespace EdibleContext;

namespace {

constexpr float kVoidMouthQuipChance = 0.05f;
constexpr float kMegaBreachTime = 2;

bool IsPlayers(const Handle<Eater>& eater) { return eater && eater->isPlayer(); }

/// A developer can stop the player's shark from biting anything, in a development build only.
bool PlayerMayNotBite(const Handle<Eater>& eater) {
    return IsPlayers(eater) && Tarvo::BuildPlatform::IsDevelopment() && !PlatformDebug::Instance()->m_canPlayerBite;
}

// Needs a narwhal player whose ability has a tusk; the answer is only used to tell the AI about a
// failed bite.
bool NarwhalCouldImpale(const Handle<Edible>& edible) {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player || player->SharkType != SharkType::narwhal) return false;
    const auto ability = player->GetComponentInChildren<NarwhalAbility>();
    return ability && ability->TuskPrefab() && ability->TuskPrefab()->CanImpale(edible);
}

void ExtendAreaTime(float seconds) {
    if (CurrentArea() != Area::VolcanoIsland && CurrentArea() != Area::Titanic) return;
    // No null check is needed: without a manager `CurrentArea` gives `MainMap`, and the line above
    // has returned.
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    areas->SetTimeRestriction(areas->TimeRestriction() + seconds);
}

}  // namespace

bool Edible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                      DeathCause cause) {
    return OnBittenTarvo(eater, killStyle, killAccumulator, cause);
}

bool Edible::OnBittenTarvo(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                           DeathCause cause) {
    if (PlayerMayNotBite(eater)) return false;
    // A second bite on a dying edible reports success but awards nothing again.
    if (m_isDying || !m_transform) return true;
    // Set before anything else is called, so that a bite arriving from inside those calls stops at
    // the check above.
    m_isDying = true;
    if (cause != DeathCause::None) {
        CauseOfDeath = cause;
    } else if (m_vortexStunned && m_isVoidMouth) {
        CauseOfDeath = DeathCause::VoidMouth;
    }
    if (m_isVoidMouth && Random::Value() < kVoidMouthQuipChance) {
        KillFeedback::ShowFloating(KillFeedback::Localize("IG_TEXTPULSE_ABYSSHARK_VOIDMOUTH"), position());
    }

    if (RefusesBite(eater, killStyle)) {
        m_isDying = false;
        if (m_ai) m_ai->OnFailedBite(eater, !NarwhalCouldImpale(this));
        return false;
    }
    // Comes after the refusal test, so a bite that is refused does no damage.
    if (SurvivesBite(eater)) {
        m_isDying = false;
        return false;
    }

    if (m_IsEnemyGrinch) GiveChristmasReward();
    AwardPointsForKill(eater, killAccumulator);
    switch (killStyle) {
        case KillStyle::normal: DieInMouth(eater, killAccumulator); break;
        case KillStyle::instakill: DieAtOnce(eater, killAccumulator); break;
        case KillStyle::instagibs: DieInPieces(eater, killAccumulator); break;
    }
    return true;
}

bool Edible::RefusesBite(const Handle<Eater>& eater, KillStyle killStyle) {
    // These two causes kill whatever the shark's size, so the cause has to be settled before this
    // is asked.
    if (CauseOfDeath == DeathCause::VevararaPortal || CauseOfDeath == DeathCause::Lightning) return false;
    // The size rule binds only the player's eater. Other eaters, a missing eater and `instagibs`
    // get past it.
    if (killStyle == KillStyle::instagibs || !IsPlayers(eater) || CanBeEatenByPlayerSharkType()) return false;
    const bool goldRush = GameLogic::player() && GameLogic::player()->IsGoldRush;
    // A shark too small for this edible can still eat it during a gold rush, or if its eater
    // accepts this type.
    return !goldRush && !eater->CanEatThis(TypeID());
}

bool Edible::SurvivesBite(const Handle<Eater>& eater) {
    // Only a rival player's AI can outlast a bite, and only one by the player's eater; for any
    // other AI the cast gives null and the bite kills.
    const auto rival = m_ai.As<AIEnemyPlayers>();
    if (!rival || !IsPlayers(eater) || GetComponent<SpiralMovement>()) return false;
    // The damage stays even when the rival survives, so repeated bites wear it down.
    rival->TakeDamage();
    return !rival->IsDead();
}

void Edible::GiveChristmasReward() {
    TarvoAnalytics::ReportXmasEnemyKilled();
    Ref<GachaManager::Reward> reward;
    const bool isAlternative = GachaManager::Instance()->GetGachaReward(reward);
    // There may be no reward to give; the kill then goes on with the usual coins and gems.
    if (!reward) return;

    if (reward->m_sku == "Coins") {
        // Replaces the amount instead of adding to it: with 5 coins on the edible and a reward of
        // 50, the kill pays 50.
        m_cash = reward->m_amount;
    } else if (reward->m_sku == "Gems") {
        m_gems = reward->m_amount;
    } else {
        GachaManager::Instance()->GiveRewardIngame(reward, position());
        App::inventoryManager()->AddItemToInventory(reward->m_sku, 1, false, GameLogic::player()->SharkType);
    }
    TarvoAnalytics::ReportXmasRewardCollected(reward->m_sku, reward->m_amount, isAlternative);
}

void Edible::AwardPointsForKill(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator) {
    if (!IsPlayers(eater) || !GameLogic::player()) return;
    // Has to come before the points and the multiplier are read, since both are asked for the
    // state at death.
    KeepStateAtDeath();
    if (!m_despawnedWhileIgnited) m_transform->SetParent(nullptr);  // one that despawns is being destroyed in place

    const int points = GetPointsForKillingInCurrentState();
    AwardEventPoints();
    GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(points, static_cast<float>(m_healthForKilling),
                                                               static_cast<float>(m_boostForKilling), m_cash, m_gems,
                                                               m_growthForKilling);
    // The second argument is false when a baby shark made the kill. The accumulator may be null,
    // and then nothing is counted.
    if (killAccumulator) killAccumulator->UpdateBiteKills(this, !eater->isBaby());
    if (m_areaTransitionDestination == Area::None) ExtendAreaTime(m_areaTransitionTimeBonus);
    if (m_cash > 0) CoinsDealer::Instance()->InstantiateCoins(position(), m_cash);
    if (m_gems > 0) CoinsDealer::Instance()->InstantiateDiamonds(position(), m_gems);
    GameLogic::IncrementNumEats(CauseOfDeath);

    // Null when no live event is running.
    if (auto* session = LiveEvent()) {
        if (GetTypeAttributes()->IsSpecialShark()) session->AddGenericEvent("SPECIAL_SHARK_EATEN", 1);
        session->EndEnemyMinTimeEvent(m_typeID);
    }
    if (m_alwaysMegaBreach) GameLogic::StartMegaBreach(kMegaBreachTime, true, true);
    // The text shows the template's points and the multiplier, not the sum awarded above.
    if (const int multiplier = GetStatePointsMultiplier(); multiplier > 1) {
        KillFeedback::ShowFloating(Concat(m_pointsForKilling, " X", multiplier), position(),
                                   KillFeedback::Look::Explode);
    }
}

void Edible::KeepStateAtDeath() {
    // The exchange clears the live flag and tests its old value in one step, so a second call
    // neither clears the material again nor loses what was recorded.
    if (std::exchange(m_laserStunned, false)) {
        ClearCustomMaterial();
        m_diedWhileLaserStunned = true;
    }
    if (std::exchange(m_frozenStunned, false)) m_diedWhileFrozenStunned = true;
    if (std::exchange(m_ignited, false)) m_diedWhileIgnited = true;
}

void Edible::AwardEventPoints() {
    const auto events = GameEventsManagersController::Instance();
    if (!events->IsPlayingGameEvent || !events->CanGainDAZCoins()) return;
    KillFeedback::AwardEventPoints(m_dazGarbageAmount, position());
}

Ref<KillAccumulator> Edible::KillForPlayer(KillStyle killStyle, DeathCause cause) {
    const auto kills = New<KillAccumulator>(position());
    // The result is dropped, so the accumulator comes back even if the bite was refused; it is
    // then without this kill.
    OnBitten(PlayerEater(), killStyle, kills, cause);
    return kills;
}
