#pragma once

#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"

namespace engine {
class Image;
}

/// One flying coin or gem.
class CurrencyParticle : public Component {
public:
    void SetCurrencyIcon(const Ref<Sprite>& sprite);

    Handle<Image> m_currencyIcon;
    bool m_isPlaying = false;
    bool m_isBeingUsed = false;
    int m_amount = 0;  // its share
    ECurrencyType m_currencyType = ECurrencyType::Coins;

    REGISTERED(CurrencyParticle, Component);
};

/// Plays one arrival at a time: particles of the shared pool spring out, wait, and fly to their target.
class CurrenciesAnimation : public Object {
public:
    using Particles = std::vector<Handle<CurrencyParticle>>;

    static constexpr int MAX_PARTICLES = 20;
    static constexpr int MIN_PARTICLES = 5;

    struct Arrival {
        Vector3 origin;
        Vector3 target;
        int amount;
        ECurrencyType currency;
        Ref<Sprite> icon;
        CurrencyManager::DelegateOnCurrencyArrived onArrived;
    };

    CurrenciesAnimation(Particles pool, Tarvo::Range explosionDuration, float explosionRange,
                        Tarvo::Range goToHudDuration);

    /// What each particle carries. The last takes the remainder, which may be negative.
    static std::vector<int> Shares(int amount, ECurrencyType currency);

    void Play(const Arrival& arrival, Action<> callback);

    bool m_isPlaying = false;

private:
    Handle<CurrencyParticle> TakeParticle() const;
    void Fly(const Particles& particles, const CurrencyManager::DelegateOnCurrencyArrived& onArrived);
    void Finish();

    Particles m_currencies;
    Vector3 m_targetPos{0, 0, 0};
    int m_count = 0;
    Tarvo::Range m_explosionDuration;
    float m_explosionRange;
    Tarvo::Range m_goToHudDuration;
    Action<> m_callback;
};
