/*
 * Splits an amount over icons from a shared pool and moves them in two tween sequences. Play takes
 * free particles, throws them out from the origin and pauses; Fly sends them to the target, where
 * each landing reports its share and frees its particle; Finish ends the run and calls back.
 * m_isPlaying spans all of this, and Play must not be called while it is set, because the target
 * and the callback are single fields.
 */
#include "shop/currency/CurrenciesAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "shop/currency/ECurrencyType.h"

namespace {

constexpr int kCoinsForFullBurst = 10000;
constexpr int kGemsForFullBurst = 100;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 1.3f;
constexpr float kPauseSeconds = 0.5f;

}  // namespace

REGISTER(CurrencyParticle) { FIELD(m_currencyIcon); }

void CurrencyParticle::SetCurrencyIcon(const Ref<Sprite>& sprite) { m_currencyIcon->SetSprite(sprite); }

CurrenciesAnimation::CurrenciesAnimation(Particles pool, Tarvo::Range explosionDuration, float explosionRange,
                                         Tarvo::Range goToHudDuration)
    : m_currencies(std::move(pool)),
      m_explosionDuration(explosionDuration),
      m_explosionRange(explosionRange),
      m_goToHudDuration(goToHudDuration) {}

std::vector<int> CurrenciesAnimation::Shares(int amount, ECurrencyType currency) {
    const bool gems = currency == ECurrencyType::Gems;
    const int fewest = gems ? 1 : MIN_PARTICLES;
    // 10000 coins make 20 particles of 500. 99 coins make 5: the share rounds from 19.8 to 20, and
    // the last takes 99 - 80 = 19. With 3 coins the share rounds up to 1 and the last gets -1, so
    // the sum still holds. Below 100 gems a single particle carries everything.
    const int count = amount >= (gems ? kGemsForFullBurst : kCoinsForFullBurst) ? MAX_PARTICLES : fewest;
    const int share = RoundToInt(static_cast<float>(amount) / static_cast<float>(count));
    std::vector<int> shares(count, share);
    shares.back() = amount - (count - 1) * share;
    return shares;
}

Handle<CurrencyParticle> CurrenciesAnimation::TakeParticle() const {
    // The result is dereferenced unchecked, so a free particle must exist. CurrencyManager's pool
    // of 60 covers its three animations at 20 particles each.
    const auto particle = *std::ranges::find_if(m_currencies, [](const auto& each) { return !each->m_isBeingUsed; });
    // Marked at once, so that the next call in Play's loop passes over it.
    particle->m_isBeingUsed = true;
    return particle;
}

void CurrenciesAnimation::Play(const Arrival& arrival, Action<> callback) {
    m_callback = std::move(callback);
    m_targetPos = arrival.target;

    const Ref<TweenSequence> burst = Tweens::Sequence();
    Particles particles;
    for (const int share : Shares(arrival.amount, arrival.currency)) {
        const Handle<CurrencyParticle> particle = particles.emplace_back(TakeParticle());
        particle->m_currencyType = arrival.currency;
        particle->m_amount = share;
        particle->m_isPlaying = true;
        particle->SetCurrencyIcon(arrival.icon);
        const Handle<Transform> transform = particle->GetTransform();
        transform->SetPosition(arrival.origin);
        transform->SetLocalScale(kZero3);
        particle->GetGameObject()->SetActive(true);

        const float scale = Random::Range(kMinScale, kMaxScale);
        const float duration = m_explosionDuration.GetRandom();
        const Vector3 offset{Random::Range(-m_explosionRange, m_explosionRange),
                             Random::Range(-m_explosionRange, m_explosionRange), 0};
        burst->Insert(0, Tweens::Move(transform, arrival.origin + offset, duration)->SetEase(Ease::InQuart));
        burst->Insert(0, Tweens::Scale(transform, scale, duration)->SetEase(Ease::InQuart));
    }
    m_count = static_cast<int>(particles.size());
    m_isPlaying = true;
    burst->AppendInterval(kPauseSeconds);
    // The lambda copies the particles and the arrival, because Play has returned and its arguments
    // may be gone when the burst completes.
    burst->SetUnscaledTime()->OnComplete({this, [=, this] { Fly(particles, arrival.onArrived); }});
}

void CurrenciesAnimation::Fly(const Particles& particles, const CurrencyManager::DelegateOnCurrencyArrived& onArrived) {
    const Ref<TweenSequence> flight = Tweens::Sequence();
    for (const Handle<CurrencyParticle>& particle : particles) {
        const auto land = [particle, onArrived] {
            particle->m_isPlaying = false;
            onArrived(particle->m_amount, particle->m_currencyType);
            particle->GetGameObject()->SetActive(false);
            // Released last, after the share is reported and the icon is hidden, so no other burst
            // can claim the particle while it is still in use here.
            particle->m_isBeingUsed = false;
        };
        const float duration = m_goToHudDuration.GetRandom();
        const Handle<Transform> transform = particle->GetTransform();
        flight->Insert(0, Tweens::Move(transform, m_targetPos, duration)->SetEase(Ease::OutCubic));
        flight->Insert(0, Tweens::Scale(transform, 1.0f, duration)->SetEase(Ease::OutCubic));
        // Each particle lands at the end of its own random duration, so the shares arrive one
        // after another.
        flight->InsertCallback(duration, {particle, land});
    }
    flight->SetUnscaledTime()->OnComplete({this, &CurrenciesAnimation::Finish});
}

void CurrenciesAnimation::Finish() {
    m_isPlaying = false;
    // The flag is cleared and the member emptied before the call, so the callback can start this
    // animation again without its new callback being wiped.
    std::exchange(m_callback, nullptr)();
}
