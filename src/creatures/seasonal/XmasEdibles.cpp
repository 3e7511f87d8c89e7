/*
 * Adapts the base edible for two festive creatures. XmasEdible takes its points and reward chances
 * from its spawner, then adds a sound to bites and themed pieces to the base gibs.
 * RocketSantaEdible works out its points from its height at the moment they are asked for.
 */
#include "creatures/seasonal/XmasEdibles.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/seasonal/PulpyBurst.h"
#include "engine/core/Register.h"
#include "liveops/collectables/BottleSpawnerData.h"
#include "run/effects/ParticleManager.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"

REGISTER(XmasEdible) { FIELD(m_decoType); }

REGISTER(RocketSantaEdible) {
    FIELD(m_pointsForKillingAtTop);
    FIELD(m_bottomY);
    FIELD(m_topY);
}

void XmasEdible::Start() {
    m_canSwitchToShinyMaterial = false;
    const Handle<SpawnedObject> spawned = GetComponent<SpawnedObject>();
    // Without a spawner, or without bottle data on it, the edible keeps its own points and
    // chances.
    if (spawned && spawned->spawner()) {
        if (const auto bottle = spawned->spawner()->GetComponent<BottleSpawnerData>()) {
            m_pointsForKilling = bottle->m_points;
            int coins = 0;
            int gems = 0;
            int health = 0;
            bottle->GetReward(coins, gems, health);
            // Amounts become all or nothing: 25 coins and 0 gems give factors of 1 and 0.
            m_chanceOfCoinsFactor = coins > 0 ? 1.0f : 0.0f;
            m_chanceOfGemsFactor = gems > 0 ? 1.0f : 0.0f;
        }
    }
    Edible::Start();
}

bool XmasEdible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                          DeathCause cause) {
    // The sound does not depend on what the base call returns. An edible that is ignited, or died
    // that way, makes no sound here.
    if (!m_ignited && !m_diedWhileIgnited && App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_BaubleExplode, position());
    }
    return Edible::OnBitten(eater, killStyle, killAccumulator, cause);
}

void XmasEdible::SpawnGibs() {
    Edible::SpawnGibs();
    const Handle<ParticleManager>& particles = App::particleManager();
    if (!particles) return;
    const std::vector<Handle<GameObject>>* gibs = &particles->m_candyGibs;
    switch (m_decoType) {
        case XmasDecoType::Candy: gibs = &particles->m_candyGibs; break;
        case XmasDecoType::Choccy: gibs = &particles->m_chocolateGibs; break;
        case XmasDecoType::StarGold: gibs = &particles->m_starGoldGibs; break;
        case XmasDecoType::StarSilver: gibs = &particles->m_starSilverGibs; break;
        case XmasDecoType::StarRed: gibs = &particles->m_starRedGibs; break;
    }
    SpawnPulpyGibs(position(), *gibs);
}

void RocketSantaEdible::SetTopAndBottomHeights(float bottom, float top) {
    m_bottomY = bottom;
    m_topY = top;
}

int RocketSantaEdible::GetPointsForKillingInCurrentState() {
    const float span = m_topY - m_bottomY;
    const float rise = position().y - m_bottomY;
    // Equal heights would divide by zero, so anything above that height counts as the top and the
    // rest as the bottom.
    const float height = span != 0 ? std::clamp(rise / span, 0.0f, 1.0f) : (rise > 0 ? 1.0f : 0.0f);
    const float points = static_cast<float>(m_pointsForKilling) +
                         static_cast<float>(m_pointsForKillingAtTop - m_pointsForKilling) * height;
    // The fraction is dropped before multiplying: 50 points rising to 100, a quarter of the way
    // up, give 62.5, then 62, and a multiplier of 2 makes 124.
    return static_cast<int>(points) * GetStatePointsMultiplier();
}
