/*
 * Turns collisions with the player's shark into counted hits on the boss. A collision passes the
 * filters in OnCollisionEnter before it reaches TakeRam, which jolts the shark, lowers
 * m_hitsToKillIt and then either kills the boss or starts a shrink. The shrink runs as a routine
 * over later frames, while Tick runs down the wait during which further hits do not count. Awake
 * and Start record the first hit count and scale, against which each shrink is measured.
 */
#include "liveops/bosses/AITrashBoss.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(AITrashBoss) {
    FIELD(m_hitsToKillIt);
    FIELD(m_minScaleMultiplier);
    FIELD(m_hitWaitTimer);
    FIELD(m_totalScaleTime);
}

namespace {
constexpr float kTrashBossFacing = 0.70710677f;  // the cosine of 45 degrees
constexpr float kTrashBossJoltSeconds = 1;
constexpr int kTrashBossGibs = 1;
constexpr float kTrashBossGibsRadius = 3;
constexpr float kTrashBossGibsScale = 2;
}  // namespace

void AITrashBoss::Awake() {
    AIGenericFish::Awake();
    m_audioSource = GetGameObject()->AddComponent<AudioSource>();
    m_angleFacing = kTrashBossFacing;
    // m_hitsToKillIt itself counts down, so its starting value is kept as the divisor for the
    // share of hits left.
    mInitialHits = m_hitsToKillIt;
}

void AITrashBoss::Start() {
    AIGenericFish::Start();
    mInitialScale = GetTransform()->LocalScale();
}

void AITrashBoss::Tick() {
    AIGenericFish::Tick();
    if (App::paused()) return;
    m_currentHitWait = std::max(m_currentHitWait - Time::Delta(), 0.0f);
}

void AITrashBoss::OnCollisionEnter(const Collision& collision) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark || collision.gameObject != shark->GetGameObject()) return;
    if (!Tarvo::TarvoUtilities::isFacing(shark->GetTransform(), GetTransform(), m_angleFacing)) return;
    // Tested before the boost, so a slow bump during the wait brings up no hint either. A boss
    // with no hits left ignores further contact, which keeps the reward from being paid twice.
    if (m_currentHitWait > 0 || m_hitsToKillIt <= 0) return;
    if (!shark->isBoosting()) {
        if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage())
            messages->ShowMessage(ScreenMessage::EPresetStyle::Info,
                                  Localization::instance()->Get("IG_TEXTPULSE_GGJBOSS_BOOST"), messages->m_defaultColor,
                                  messages->m_defaultMaterial);
        return;
    }
    TakeRam(collision);
}

void AITrashBoss::TakeRam(const Collision& collision) {
    Tarvo::Player& shark = *GameLogic::player();
    shark.ApplyJolt(-shark.GetTransform()->Right(), kTrashBossJoltSeconds);
    --m_hitsToKillIt;
    if (m_hitsToKillIt <= 0) {
        const Vector3 position = GetTransform()->Position();
        const auto kills = New<KillAccumulator>(position, 0.0f, true);
        m_edible->OnBitten(shark.eater(), Edible::KillStyle::instagibs, kills);
        kills->ProcessKills(true);
        return;
    }
    if (m_animControl) m_animControl->PlayHitReact();
    ParticleManager::SpawnGibs(kTrashBossGibs, collision.GetContact(0).point, kTrashBossGibsRadius, kTrashBossGibsScale,
                               true);
    const float left = std::clamp(static_cast<float>(m_hitsToKillIt) / static_cast<float>(mInitialHits), 0.0f, 1.0f);
    // With 5 hits and a least multiplier of 0.3, the first ram leaves 4/5 and scales to 0.3 + 0.7
    // * 0.8 = 0.86; the fourth leaves 1/5 and scales to 0.44.
    const Vector3 target = mInitialScale * (m_minScaleMultiplier + (1 - m_minScaleMultiplier) * left);
    // Two shrinks at once would share m_scaleTime and fight over the scale. The new one starts
    // from the present scale, so an interrupted shrink does not jump.
    StopRoutine(m_scaling);
    m_scaleTime = 0;
    m_scaling = StartRoutine(ScaleDownBoss(GetTransform()->LocalScale(), target));
    m_currentHitWait = m_hitWaitTimer;
}

Routine AITrashBoss::ScaleDownBoss(Vector3 from, Vector3 to) {
    // A total time of zero skips the loop, and with it the division, and the scale is set at once.
    while (m_scaleTime < m_totalScaleTime) {
        GetTransform()->SetLocalScale(Lerp(from, to, std::clamp(m_scaleTime / m_totalScaleTime, 0.0f, 1.0f)));
        m_scaleTime += Time::Delta();
        co_await NextFrame();
    }
    GetTransform()->SetLocalScale(to);  // the last frame's blend falls short of it
}
