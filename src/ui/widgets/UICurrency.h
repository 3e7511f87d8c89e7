#pragma once

#include "foundation/Prelude.h"
#include "shop/currency/ECurrencyType.h"

class ButtonAddOns;
class Localization;

namespace engine {
class Button;
class InputField;
class Label;
class TweenAnimation;
}  // namespace engine

/// The coins-and-gems bar. Its owners push totals and changes into it. A change is counted up or down on real time, for
/// longer the larger it is, and one that arrives meanwhile goes on from the number on screen.
class UICurrency : public Component {
public:
    static constexpr float MIN_TIME = 0.05f;
    static constexpr float MAX_TIME = 5.0f;
    static constexpr int MAX_CURRENCY = 50000;

    int TotalGold() const { return m_gold.total; }
    int TotalGems() const { return m_gems.total; }
    /// These end a running count.
    void SetGold(int amount) { m_gold.Set(amount, *m_goldLabel); }
    void SetGems(int amount) { m_gems.Set(amount, *m_gemsLabel); }
    /// These take only amounts above 0.
    void AddGold(int amount);
    void AddGems(int amount);
    /// These take only amounts below 0.
    void SubstractGold(int amount);
    void SubstractGems(int amount);

    Vector3 GetCoinsPosition() const { return m_coinsPosition->GetTransform()->Position(); }
    Vector3 GetGemsPosition() const { return m_gemsPosition->GetTransform()->Position(); }
    void OnCurrencyArrived(int amount, ECurrencyType type);
    void OnLocalise(Localization& localization);

    void OnButton_AddCurrency();
    void OnButton_AddCurrencyCoins();
    void ActivateCurrencyHud();
    void CurrencyButtonsActive(bool value);
    void CurrencyInteractable(bool value);
    void OnCompleteTween();

    Handle<Label> m_goldLabel;
    Handle<Label> m_gemsLabel;
    Handle<Button> m_goldButton;
    Handle<ButtonAddOns> m_goldAddOns;
    Handle<Button> m_gemsButton;
    Handle<ButtonAddOns> m_gemsAddOns;
    Handle<GameObject> m_alertIcon;
    Handle<GameObject> m_coinsPosition;  // where flying coins land
    Handle<GameObject> m_gemsPosition;

private:
    /// The count of one currency. The label shows the total plus the increment.
    struct Counter {
        void Set(int amount, Label& label);
        void Change(int amount, Label& label);
        void Step(Label& label);

        int toAdd = 0;  // 0 while idle
        int total = 0;
        int increment = 0;
        float maxTime = 0;
        float currentTime = 0;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Handle<TweenAnimation> m_goldLabelTeenColor;
    Handle<TweenAnimation> m_goldLabelTeenScale;
    Counter m_gold;
    Counter m_gems;

    REGISTERED(UICurrency, Component);
};

/// Changes a balance by hand, on a developer's screen.
class UICheatsCurrency : public Component {
public:
    void OnButton_Add(bool subtract);
    void OnButton_Reset();

private:
    ECurrencyType m_currencyType = ECurrencyType::Coins;
    Handle<InputField> m_inputField;

    REGISTERED(UICheatsCurrency, Component);
};
