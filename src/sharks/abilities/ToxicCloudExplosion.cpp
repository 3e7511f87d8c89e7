/*
 * Swells a trigger sphere along a curve and kills the listed species that enter it, then destroys
 * its own object when the time is up. The growing radius itself brings creatures into contact, so
 * the curve also decides when they die.
 */
#include "sharks/abilities/ToxicCloudExplosion.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(ToxicCloudExplosion) {
    FIELD(m_collider);
    FIELD(m_speedCurve);
    FIELD(m_maxRadius);
    FIELD(m_expanseMaxTime);
    FIELD(m_enemySpecies);
}

void ToxicCloudExplosion::Start() {
    if (App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_kelvar_toxicity, GetTransform()->Position());
    }
}

void ToxicCloudExplosion::Update() {
    m_expanseCurrentTime += Time::Delta();
    // With a life of 4 seconds, 1 second gives a share of 0.25, at which the curve is read. A life
    // of zero or less counts as fully gone, which avoids a division by zero.
    const float share = m_expanseMaxTime > 0 ? Clamp01(m_expanseCurrentTime / m_expanseMaxTime) : 1.0f;
    m_collider->SetRadius(m_maxRadius * m_speedCurve.Evaluate(share));
    if (m_expanseCurrentTime < m_expanseMaxTime) return;
    m_collider->SetRadius(kSpentRadius);
    Destroy(GetGameObject());
}

void ToxicCloudExplosion::OnTriggerEnter(Handle<Collider> other) {
    const Handle<Edible> edible = other->GetComponent<Edible>();
    if (!edible) return;
    const Handle<TypeAttributes> attributes = edible->GetTypeAttributes();
    if (!attributes || !attributes->OwnsToSpecies(m_enemySpecies)) return;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const auto kills = New<KillAccumulator>(other->GetTransform()->Position(), 0.0f, false);
    // Without a player the bite still goes ahead, with no eater to credit.
    edible->OnBitten(player ? player->eater() : nullptr, KillStyle::instagibs, kills, DeathCause::None);
    kills->ProcessKills(true);
}
