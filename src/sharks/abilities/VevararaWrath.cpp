/*
 * Drives one set of visual effects along two separate paths, with InFrontEnd deciding which of
 * them acts. In a run, LateUpdate follows the player: eyes and skin switch with boosting, and
 * death forces the full look off. In the front end, Update cycles a demonstration through Normal,
 * Transform and Wrath, timed by clips and counters, while the main menu's current shark is this
 * one. Both paths share the skin blend, the wrath particles and the explosion, where
 * StartBlendTextures(false) goes to the glowing skin and true goes back.
 */
#include "sharks/abilities/VevararaWrath.h"

#include "app/boot/App.h"
#include "creatures/environment/NightDayEffect.h"
#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/scene/DelayedCalls.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"
#include "sharks/abilities/ChangeSkin.h"
#include "sharks/abilities/VevararaUltimateAbility.h"

namespace {

constexpr float kLookDelay = 0.3f;   // into the transformation clip before the look changes
constexpr float kBeamGrowth = 0.3f;  // seconds

void ShowDarkness(bool value) {
    if (const auto dayCycle = NightDayEffect::Instance()) dayCycle->ChangeToDarkness(value);
}

bool AboveLowTier() { return Tarvo::DevicePerformanceManager::Instance().DeviceQuality() > Tarvo::DeviceQuality::Low; }

// Hiding works on every device, but showing takes effect only above the low quality tier; below
// that, a request to show switches the objects off. Empty handles in the list are skipped.
void ShowAll(const std::vector<Handle<GameObject>>& objects, bool show) {
    for (const Handle<GameObject>& object : objects) {
        if (object) object->SetActive(show && AboveLowTier());
    }
}

}  // namespace

REGISTER(VevararaWrath) {
    OPTIONAL_FIELD(m_ultimate);
    FIELD(m_wrathParticles);
    FIELD(m_eyesParticles);
    FIELD(m_changeSkin);
    OPTIONAL_FIELD(m_explosion);
    OPTIONAL_FIELD(m_beam);
    OPTIONAL_FIELD(m_beamStart);
    FIELD(m_beamDistance);
    FIELD(m_MaxTimeToTransform);
    FIELD(m_initialTime);
}

void VevararaWrath::Awake() {
    ShowWrathParticles(false);
    ShowEyes(false);
    m_anim = GetComponentInChildren<Animation>(Inactive::Include);
    if (const auto carousel = SharksCarouselManager::Instance()) {
        // The callback captures this component, so OnDestroy has to remove it before the carousel
        // can fire it again.
        carousel->OnStartScroll += {this, [this](SharkType) { OnCarouselScroll(); }};
    }
}

void VevararaWrath::OnDestroy() {
    if (const auto carousel = SharksCarouselManager::Instance()) carousel->OnStartScroll.RemoveAll(this);
    // A ShowBeam queued by StepDemo may still be waiting and must not run on a destroyed
    // component.
    DelayedCalls::Cancel(this, nullptr);
}

void VevararaWrath::ShowEyes(bool show) { ShowAll(m_eyesParticles, show); }
void VevararaWrath::ShowWrathParticles(bool show) { ShowAll(m_wrathParticles, show); }

void VevararaWrath::ActivateEffects(bool value) {
    // Repeated calls with the same value do nothing, so a blend that is under way is not started
    // again.
    if (value == m_effectActive) return;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    const bool boosting = shark && shark->isBoosting();
    if (value) {
        m_changeSkin->StartBlendTextures(false);
        ShowDarkness(true);
    } else {
        // A boost needs the glowing skin and the eyes on its own account, so ending the effects
        // during one leaves both alone. UpdateEyes blends them back when the boost ends.
        if (!boosting) m_changeSkin->StartBlendTextures(true);
        ShowDarkness(false);
    }
    m_effectActive = value;
    if (!value && !boosting) {
        m_eyesActive = false;
        ShowEyes(false);
    }
    ShowWrathParticles(value);
    if (m_explosion) m_explosion->SetActive(value);
}

void VevararaWrath::LateUpdate() {
    if (Tarvo::AbilityHelpers::InFrontEnd()) return;
    UpdateInRun();
}

void VevararaWrath::UpdateInRun() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // m_playerDead makes a death count once: it is set after the effects are switched off, and
    // cleared here on the first frame the player is alive again.
    if (m_playerDead && shark && !shark->isDead()) m_playerDead = false;
    if (App::paused() || m_playerDead || !shark) return;
    if (shark->isDead()) {
        ActivateEffects(false);
        m_playerDead = true;
        return;
    }
    UpdateEyes(*shark);
}

void VevararaWrath::UpdateEyes(Tarvo::Player& player) {
    // The eyes are left as they are during a gold rush or the ultimate. m_eyesActive records what
    // is shown, not whether the player boosts, so a boost that began or ended meanwhile is picked
    // up on the first frame afterwards.
    if (player.IsGoldRush || (m_ultimate && m_ultimate->IsAbilityActive())) return;
    if (m_eyesActive && !player.isBoosting()) {
        m_eyesActive = false;
        ShowEyes(false);
        m_changeSkin->StartBlendTextures(true);
    } else if (!m_eyesActive && player.isBoosting()) {
        m_eyesActive = true;
        ShowEyes(true);
        m_changeSkin->StartBlendTextures(false);
    }
}

void VevararaWrath::Update() {
    if (!Tarvo::AbilityHelpers::InFrontEnd() || !Tarvo::AbilityHelpers::CarouselDemoUnlocked(SharkType::vevarara)) {
        return;
    }
    if (!Tarvo::AbilityHelpers::FindMainMenu(mMenuMain)) return;
    const bool current = mMenuMain->CurrentShark == SharkType::vevarara;
    if (!mIsSelected && current) {
        mIsSelected = true;
        m_state = EState::Normal;
        // The first transformation uses this shorter threshold, 0.5 by default; StepDemo then
        // replaces it with m_MaxTimeToTransform, 10 by default.
        m_timeToTransform = m_initialTime;
    } else if (mIsSelected && !current) {
        mIsSelected = false;
        if (m_isUltimateActive) ShowDemoLook(false);
        m_state = EState::Normal;
        return;
    }
    if (!mIsSelected) return;
    m_currentStateTime += Time::Delta();
    StepDemo();
    GrowBeam();
}

// One round goes Normal, Transform, Wrath, Transform, Normal. m_transformInverse tells the two
// passes through Transform apart, and m_isUltimateActive makes each pass change the look only
// once.
void VevararaWrath::StepDemo() {
    switch (m_state) {
        case EState::Normal:
            // Without a "Portal" clip the demonstration stays in Normal.
            if (m_currentStateTime >= m_timeToTransform && m_anim && m_anim->GetClip("Portal")) {
                m_currentStateTime = 0;
                m_anim->Play("Portal");
                m_state = EState::Transform;
                m_transformInverse = false;
                m_timeToTransform = m_MaxTimeToTransform;
            }
            break;
        case EState::Transform:
            if (m_currentStateTime > kLookDelay) {
                if (m_transformInverse && m_isUltimateActive) {
                    ShowWrathParticles(false);
                    m_changeSkin->StartBlendTextures(true);
                    if (m_explosion) m_explosion->SetActive(false);
                    m_isUltimateActive = false;
                } else if (!m_transformInverse && !m_isUltimateActive) {
                    ShowWrathParticles(true);
                    m_changeSkin->StartBlendTextures(false);
                    if (m_beamStart) m_beamStart->SetActive(true);
                    // The beam's start shows at once and the beam itself kLookDelay later, so
                    // about 0.6 seconds into the transformation.
                    DelayedCalls::Add(this, {this, &VevararaWrath::ShowBeam}, kLookDelay, 0);
                    if (m_explosion) m_explosion->SetActive(true);
                    m_isUltimateActive = true;
                }
            }
            // The end of the clip, not a timer, moves the demonstration on.
            if (m_anim && !m_anim->IsPlaying()) {
                m_state = m_transformInverse ? EState::Normal : EState::Wrath;
                m_anim->Play(m_transformInverse ? "Swim" : "Energy Beam");
                m_currentStateTime = 0;
            }
            break;
        case EState::Wrath:
            if (m_currentStateTime >= m_timeToTransform) {
                m_state = EState::Transform;
                m_currentStateTime = 0;
                m_transformInverse = true;
                if (m_anim) m_anim->Play("Shake to swim");
                // The beam goes as soon as the way back begins, while particles, explosion and
                // skin wait until kLookDelay into the clip.
                if (m_beam) m_beam->SetActive(false);
                if (m_beamStart) m_beamStart->SetActive(false);
            }
            break;
    }
}

void VevararaWrath::ShowBeam() {
    // The delayed call can arrive after the shark was scrolled away; the look is off by then, and
    // the beam must stay hidden.
    if (!m_beam || !m_isUltimateActive) return;
    m_beam->SetActive(true);
    m_beamTimer = 0;
    Vector3 scale = m_beam->GetTransform()->LocalScale();
    scale.x = 0;
    m_beam->GetTransform()->SetLocalScale(scale);
}

void VevararaWrath::GrowBeam() {
    if (!m_isUltimateActive || !m_beam || !m_beam->ActiveSelf() || m_beamTimer >= kBeamGrowth) return;
    m_beamTimer += Time::Delta();
    const float t = Clamp01(m_beamTimer / kBeamGrowth);
    Vector3 scale = m_beam->GetTransform()->LocalScale();
    // Grows the beam from a length of 1 to m_beamDistance, as a share of the full length. With 20,
    // the scale is 0.05 at the start, 0.525 after 0.15 seconds and 1 after 0.3. m_beamDistance
    // must not be zero.
    scale.x = (1 + (m_beamDistance - 1) * t) / m_beamDistance;
    m_beam->GetTransform()->SetLocalScale(scale);
}

void VevararaWrath::ShowDemoLook(bool show) {
    ShowWrathParticles(show);
    m_changeSkin->StartBlendTextures(!show);
    if (m_beam) m_beam->SetActive(show);
    if (m_beamStart) m_beamStart->SetActive(show);
    if (m_explosion) m_explosion->SetActive(show);
    m_isUltimateActive = show;
}

void VevararaWrath::OnCarouselScroll() {
    // If this shark is still the current one after the scroll, Update sees it as newly selected
    // and sets the short first threshold again.
    mIsSelected = false;
    if (m_isUltimateActive) {
        ShowDemoLook(false);
        if (m_anim) m_anim->Play("Swim");
    }
    m_state = EState::Normal;
}
