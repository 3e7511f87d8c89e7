#pragma once

#include "foundation/Prelude.h"
#include "foundation/utilities/Range.h"

namespace engine {
class Sprite;
}
class CurrenciesAnimation;
class CurrencyParticle;
class UICurrency;
enum class ECurrencyType : int;

/// Owns the bar that shows the coins and gems, and plays arrivals: bursts of icons that fly into the bar, each adding
/// its share to the shown total. The balances themselves are `SharkStats`'s. It is part of "GUIPrefabs/GUIRoot".
class CurrencyManager : public Component {
public:
    using DelegateOnCurrencyArrived = Action<int, ECurrencyType>;

    static constexpr int MAX_PARTICLES = 60;
    static constexpr int MAX_ANIMATIONS = 3;

    CurrencyManager();
    ~CurrencyManager() override;

    /// Without a user interface, this is a manager that has no bar.
    static Handle<CurrencyManager> Instance();

    /// On the lowest device tier these only run the callback, and leave the bar alone.
    void PlayCurrencies(Vector3 origin, int amount, ECurrencyType currency, Action<> callback = nullptr);
    /// `onArrived` replaces the bar's update, `target` the bar's place, and `icon` the coin or gem.
    void PlayCurrenciesTarvo(Vector3 origin, int amount, ECurrencyType currency, Action<> callback,
                             DelegateOnCurrencyArrived onArrived, std::optional<Vector3> target,
                             const Ref<Sprite>& icon);
    void PlayDelayedCurrencies(Vector3 origin, int amount, ECurrencyType type, float time, Action<> callback = nullptr);
    /// Duel points, into the points menu.
    void playPoints(Vector3 origin, int amount, Action<> callback = nullptr);

    // The shown totals.
    int GetCurrency(ECurrencyType type) const;
    void SetCurrency(int amount, ECurrencyType type);
    /// Counts up or down. During a run it goes to the HUD.
    void AddCurrency(int amount, ECurrencyType type);

    void InitializeUICurrency();
    /// These two switch the bar's buttons on and off.
    void ShowCurrencyBar();
    void FadeCurrencyBar();
    void HideUICurrency();
    void EnableUICurrency();
    bool isUICurrencyEnabled() const;
    void CurrencyButtonsActive(bool value);
    Handle<UICurrency> GetUICurrencyScript() const { return m_uICurrencyScript; }

    void OnButton_AddCurrency();
    void OnButton_AddCurrencyCoins();

    Handle<UICurrency> m_uICurrencyScript;

private:
    void Awake() override;
    void CreateAnimations();
    Routine PlayAfter(float time, Vector3 origin, int amount, ECurrencyType type, Action<> callback);

    static inline Handle<CurrencyManager> s_instance;

    Handle<UICurrency> m_uISimpleCurrencyScript;
    Handle<CurrencyParticle> m_particleTemplate;
    Tarvo::Range m_explosionDuration;
    Tarvo::Range m_goToHudDuration;
    float m_explosionRange = 1;  // world units

    std::vector<Handle<CurrencyParticle>> m_currencies;
    std::vector<Ref<CurrenciesAnimation>> m_currencyAnimations;
    std::vector<Ref<CurrenciesAnimation>> m_playingAnims;

    REGISTERED(CurrencyManager, Component);
};
