#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class EmissionFading;

/// The button of a shark's special ability. It fills with the food eaten, and fires the ability once it is full.
class UIHudAbility : public Component {
public:
    /// `Default` is an ultimate ability.
    CLASS_ENUM(EType, Default = -1, Portal);

    float AbilityAmount() const { return m_amount; }
    /// It stays at 0 while the ability plays.
    void SetAbilityAmount(float amount);
    /// It stays hidden for a shark without an ultimate ability.
    void HideAbilityButton(bool hide);
    bool IsAbilityAvailable() const { return m_isButtonEnabled && !m_buttonHidden; }
    void OnButton_Ability();
    void SetAbilityEnabled(bool /*ignored*/) { SetAbilityEnabledTarvo(true); }
    void SetAbilityEnabledTarvo(bool enabled);

    float m_maxFoodNeeded = 100;
    bool InstantAbilityReplenish = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsAbilityPlaying() const;
    bool IsDoubleBoostPress();

    EType m_abilityType = EType::Default;
    Handle<Button> m_abilityButton;
    Handle<Image> m_abilityFill;
    Handle<GameObject> m_abilityCompleted;
    Handle<Image> m_abilitySecondFill;
    Color m_completedColor = Color::kWhite;
    Color m_normalColor = Color::kWhite;
    float m_amount = 0;
    Handle<EmissionFading> m_emission;
    bool m_isButtonEnabled = false;
    bool m_buttonHidden = false;
    int m_tapsDone = 0;
    float m_tapsTime = 0;
    bool m_oldTapPos = false;
    bool m_tapPos = false;

    REGISTERED(UIHudAbility, Component);
};
