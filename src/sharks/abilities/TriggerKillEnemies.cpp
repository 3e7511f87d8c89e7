/*
 * Destroys what enters the trigger in a way that suits its kind. A contact first passes the
 * general refusals, is then tried as a breakable wall, and after that as a mine or another victim.
 * Kill chooses the means and answers whether Hit should finish the contact with the sound, the
 * particles, the live event and perhaps the end of this object. One accumulator is carried through
 * these steps to collect the kills.
 */
#include "sharks/abilities/TriggerKillEnemies.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AICollisionBasedEntity.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "creatures/vehicles/AISub.h"
#include "creatures/world/SharkCage.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "liveops/bosses/AIHelicopter.h"
#include "liveops/bosses/AIMine.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/walls/BreakWallController.h"
#include "ui/hud/UIHudManager.h"

REGISTER(TriggerKillEnemies) {
    FIELD(m_vfx);
    FIELD(m_sfx);
    FIELD(m_destroyWall);
    FIELD(m_instaKillInvaders);
    FIELD(m_destroyWhenTriggered);
    FIELD(causeOfDeath);
    FIELD(m_destroySharkCages);
    FIELD(m_killStyle);
    FIELD(m_canKillAllEnemies);
}

TriggerKillEnemies::TriggerKillEnemies() : m_sfx(SoundEffect::sfx_CageImpactHard) {}

// An instance named "Missile(Clone)" becomes "Missile", so copies of one prefab report the same
// event name in Hit.
void TriggerKillEnemies::Awake() { m_templateName = Text::Replace(GetGameObject()->Name(), "(Clone)", ""); }

void TriggerKillEnemies::OnPlayerDead(Vector3 position) {
    App::soundPlayer()->PlaySoundEffectAtPos(m_sfx, GetTransform()->Position());
    ParticleManager::EmitBatchedParticle(m_vfx, position);
    // This end does not depend on m_destroyWhenTriggered, and m_callback is not called.
    Destroy(GetGameObject());
}

bool TriggerKillEnemies::Ignores(const Handle<Collider>& other) const {
    // The player test at the end lets the later steps of a contact use GameLogic::player() without
    // testing it again.
    const auto& flow = Rozu::_FlowManager;
    return !other || !flow || flow->State == FlowManager::EState::InFrontEnd || other->CompareTag("shield") ||
           !GameLogic::player();
}

void TriggerKillEnemies::OnTriggerEnter(Handle<Collider> other) {
    if (Ignores(other)) return;
    const Handle<GameObject> victim = other->GetGameObject();
    // A broken wall ends the contact without Hit, so this object stays even when
    // m_destroyWhenTriggered is set.
    if (BreaksWall(victim)) return;
    if (const auto creature = victim->GetComponent<AI>(); creature && creature->OnHitDone()) return;
    const auto kills = New<KillAccumulator>(GetTransform()->Position(), 0.0f, false);
    if (const auto mine = victim->GetComponent<AIMine>()) {
        // A mine bypasses Kill but still gets the common ending in Hit.
        mine->Explode(false, true);
    } else if (!Kill(victim, kills)) {
        return;
    }
    Hit(other->GetTransform()->Position(), kills);
}

bool TriggerKillEnemies::BreaksWall(const Handle<GameObject>& victim) const {
    if (!m_destroyWall || victim->Tag() != "BreakableWall") return false;
    const auto wall = victim->GetComponentInParent<BreakWallController>();
    // A wall that the player's shark type cannot break answers false, and the contact goes on like
    // one with any other object.
    if (!wall || !wall->CanBeDestroyed(GameLogic::player()->SharkType)) return false;
    wall->DestroyWall(victim->GetTransform()->Position());
    return true;
}

// The order of the tests decides for an object that fits several kinds. A cage met while
// m_destroySharkCages is off falls through to the later branches.
bool TriggerKillEnemies::Kill(const Handle<GameObject>& victim, const Ref<KillAccumulator>& kills) {
    const Handle<Eater> eater = GameLogic::player()->eater();
    const auto invader = victim->GetComponent<AIEnemyPlayers>();
    const auto sub = victim->GetComponent<AISub>();
    const auto cage = victim->GetComponent<SharkCage>();
    // The edible alone is also looked for among the parents; the other components must sit on the
    // struck object itself.
    const auto edible = victim->GetComponentInParent<Edible>();
    if (const auto helicopter = victim->GetComponent<AIHelicopter>()) {
        helicopter->Kill(eater, kills, causeOfDeath);
    } else if (cage && m_destroySharkCages) {
        cage->RequestExplode(false);
    } else if (sub) {
        // The cause is set first, so it is in place when the destruction runs.
        sub->m_deathCause = causeOfDeath;
        sub->OnSelfDestruct(kills);
    } else if (edible && edible->GetGameObject()->Tag() == "SharkzillaBuilding") {
        if (const auto building = edible->GetComponent<AICollisionBasedEntity>()) {
            building->Destroy(eater);
            if (const auto hud = UIHudManager::Instance()) {
                hud->SetAbilityAmount(hud->AbilityAmount() + static_cast<float>(edible->m_healthForKilling));
            }
        }
        // Answering false skips Hit, so a building leaves this object in place and sets off none
        // of its effects.
        return false;
    } else {
        // An invader killed here still goes on to the edible step, since the two do not exclude
        // each other.
        if (invader && m_instaKillInvaders) invader->Kill();
        // A victim with no edible gets a fixed impact sound, without particles or a live event.
        // Because false skips Hit, the accumulator and the end of this object are dealt with here.
        if (!edible) {
            App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_CageImpactHard, GetTransform()->Position());
            kills->ProcessKills(true);
            DestroyIfDone();
            return false;
        }
        KillEdible(edible, kills);
    }
    return true;
}

void TriggerKillEnemies::KillEdible(const Handle<Edible>& edible, const Ref<KillAccumulator>& kills) {
    if (!edible->Enabled()) edible->SetEnabled(true);
    // The size limit and the cause of death are set before the bite, because later changes could
    // not affect it.
    if (m_canKillAllEnemies) edible->SetUseMinSharkType(false);
    edible->CauseOfDeath = causeOfDeath;
    edible->OnBitten(GameLogic::player()->eater(), m_killStyle, kills, causeOfDeath);
}

void TriggerKillEnemies::Hit(Vector3 at, const Ref<KillAccumulator>& kills) {
    // Victims reach this point with their kills collected but not yet processed, so this call
    // belongs to every path that ends here.
    kills->ProcessKills(true);
    App::soundPlayer()->PlaySoundEffectAtPos(m_sfx, GetTransform()->Position(), true, 1, 1);
    ParticleManager::EmitBatchedParticle(m_vfx, at);
    if (App::gameLogic() && App::gameLogic()->LiveEventSession()) {
        App::gameLogic()->LiveEventSession()->AddGenericEvent(m_templateName, 1);
    }
    DestroyIfDone();
}

void TriggerKillEnemies::DestroyIfDone() {
    if (!m_destroyWhenTriggered) return;
    // The callback runs before the destruction, so it receives an object that still exists.
    if (m_callback) m_callback(GetGameObject());
    Destroy(GetGameObject());
}
