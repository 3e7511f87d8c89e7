/*
 * Runs an ability button from the food eaten to the activation. SetAbilityAmount decides whether
 * the button is ready and paints that state. The button's message, the ability key and a double
 * press of boost on a remote end in OnButton_Ability, which checks readiness and starts either the
 * player's ultimate ability or the portal. Whether the ability is playing is asked afresh, not
 * stored.
 */
#include "ui/hud/UIHudAbility.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "run/abilities/EmissionFading.h"
#include "run/input/IPlayerInputProvider.h"
#include "run/input/InputManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "services/device/PlatformUtils.h"
#include "sharks/abilities/PortalController.h"

namespace {

constexpr float kDoublePressSeconds = 2;

bool IsPlayerAlive() { return GameLogic::player() && !GameLogic::player()->isDead(); }

}  // namespace

REGISTER(UIHudAbility) {
    FIELD(m_abilityType);
    FIELD(m_abilityButton);
    FIELD(m_abilityFill);
    OPTIONAL_FIELD(m_abilityCompleted);
    OPTIONAL_FIELD(m_abilitySecondFill);
    FIELD(m_completedColor);
    FIELD(m_normalColor);
    FIELD(m_maxFoodNeeded);
    MESSAGE(OnButton_Ability);
}

void UIHudAbility::Awake() {
    // Without a player m_emission stays null, which SetAbilityAmount allows for.
    if (GameLogic::player()) m_emission = GameLogic::player()->GetComponent<EmissionFading>();
    HideAbilityButton(false);
}

void UIHudAbility::Start() { SetAbilityAmount(0); }

void UIHudAbility::HideAbilityButton(bool hide) {
    m_buttonHidden = hide || !GameLogic::player() || !GameLogic::player()->HasUltimateAbility();
    m_abilityButton->GetGameObject()->SetActive(!m_buttonHidden);
}

bool UIHudAbility::IsAbilityPlaying() const {
    if (m_abilityType == EType::Portal)
        return PortalController::Instance() && PortalController::Instance()->PortalIsInUse();
    return GameLogic::player() && GameLogic::player()->IsUltimateAbilityPlaying();
}

void UIHudAbility::SetAbilityAmount(float amount) {
    m_amount = IsAbilityPlaying() ? 0 : amount;
    m_isButtonEnabled = m_amount >= m_maxFoodNeeded;
    // 45 of 100 fills 0.45 of the image; a surplus is held at 1.
    m_abilityFill->SetFillAmount(m_isButtonEnabled ? 1 : m_amount / m_maxFoodNeeded);
    if (m_abilityCompleted) m_abilityCompleted->SetActive(m_isButtonEnabled);
    if (m_emission) m_emission->SetBlink(m_isButtonEnabled);
    if (m_abilitySecondFill) {
        m_abilitySecondFill->SetColor(m_isButtonEnabled ? m_completedColor : m_normalColor);
    } else {
        m_abilityFill->SetColor(m_isButtonEnabled ? m_completedColor : Color::kWhite);
    }
}

void UIHudAbility::SetAbilityEnabledTarvo(bool enabled) { m_abilityButton->SetInteractable(enabled); }

void UIHudAbility::OnButton_Ability() {
    // The message can arrive without the tests made in Update, so life and readiness are checked
    // here as well.
    if (!IsPlayerAlive() || !m_isButtonEnabled) return;
    if (m_abilityType == EType::Default) {
        GameLogic::player()->OnAcivateUltimateAbility();
    } else if (const Handle<PortalController> portal = PortalController::Instance()) {
        portal->OpenPortal();
    }
}

void UIHudAbility::Update() {
    if (App::paused() || !IsPlayerAlive()) return;
    if (!PlatformUtils::Instance().mIgnoreJoystickControl && !IsAbilityPlaying() && IsAbilityAvailable()) {
        const Handle<InputManager> input = InputManager::Instance();
        // IsDoubleBoostPress runs only while the ability is ready, so earlier presses do not
        // count.
        if (input->IsRemote ? IsDoubleBoostPress() : input->IsUltraSkill()) OnButton_Ability();
    }
    if (InstantAbilityReplenish && !IsAbilityPlaying()) SetAbilityAmount(m_maxFoodNeeded);
}

/// A television's remote has no key to spare for the ability.
bool UIHudAbility::IsDoubleBoostPress() {
    // The window runs from the first press in real time, unaffected by the time scale.
    if (m_tapsDone > 0) m_tapsTime += Time::UnscaledDelta();
    if (m_tapsTime > kDoublePressSeconds) {
        m_tapsDone = 0;
        m_tapsTime = 0;
    }
    m_oldTapPos = std::exchange(m_tapPos, GameLogic::player()->PlayerInputProvider->IsBoosting());
    // Only a change from released to pressed reaches the increment. Presses at 0 s and 1.5 s fire
    // on the second; at 0 s and 2.5 s the count has been cleared in between, and the second press
    // counts as a first.
    if (!m_tapPos || m_oldTapPos || ++m_tapsDone < 2) return false;
    m_tapsDone = 0;
    m_tapsTime = 0;
    return true;
}
