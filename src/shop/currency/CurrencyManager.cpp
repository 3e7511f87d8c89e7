/*
 * Connects the game with the currency bar: it reads and sets the shown totals, switches the bar
 * and its buttons, and hands bursts of icons to a few reusable animations that share one particle
 * pool. PlayCurrencies, PlayDelayedCurrencies and playPoints lead to PlayCurrenciesTarvo, which
 * looks for an idle animation and reports the whole amount at once if there is none. The bar may
 * be missing, so the code checks for it before each use.
 */
#include "shop/currency/CurrencyManager.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "regional/duel/MenuPoint.h"
#include "regional/shell/currency/QRVSprite.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/currency/CurrenciesAnimation.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudManager.h"
#include "ui/widgets/UICurrency.h"

namespace {

bool IsWeakDevice() { return Tarvo::DevicePerformanceManager::Instance().DeviceQuality() == Tarvo::DeviceQuality::Low; }

void OpenStore(EIAPTab tab) {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    // A tap is dropped while no menu is open or the current one blocks touches.
    if (!menu || menu->IsMenuTouchBlocked()) return;
    PopupManager::Instance()->OpenOfferOrIAP(tab, TarvoAnalytics::EIAPStoreOrigin::MenuButton);
}

}  // namespace

REGISTER(CurrencyManager) {
    FIELD(m_uISimpleCurrencyScript);
    FIELD(m_particleTemplate);
    FIELD(m_explosionDuration);
    FIELD(m_goToHudDuration);
    FIELD(m_explosionRange);
}

CurrencyManager::CurrencyManager() = default;
CurrencyManager::~CurrencyManager() = default;

Handle<CurrencyManager> CurrencyManager::Instance() {
    // The return relies on Awake having set s_instance during AddComponent. A manager made here
    // has no bar and no particle template, so its bursts skip straight to the callback.
    if (!s_instance) GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
    return s_instance;
}

void CurrencyManager::Awake() {
    // A manager that has a bar keeps its place. One without, such as one made by Instance, gives
    // way to the next that wakes.
    if (s_instance && s_instance->m_uICurrencyScript) return;
    s_instance = this;
    m_uICurrencyScript = m_uISimpleCurrencyScript;
    if (!IsWeakDevice()) CreateAnimations();
}

void CurrencyManager::CreateAnimations() {
    // Called from Awake and again before each burst, but the pool is built only once. Without a
    // template nothing is built, and PlayCurrenciesTarvo then finds no idle animation.
    if (!m_currencyAnimations.empty() || !m_particleTemplate) return;
    for (int i = 0; i < MAX_PARTICLES; ++i) {
        const Handle<CurrencyParticle> particle = Instantiate(m_particleTemplate, GetTransform());
        particle->GetGameObject()->SetName(Concat("Particle_Currency_", i));
        particle->GetGameObject()->SetActive(false);
        m_currencies.push_back(particle);
    }
    for (int i = 0; i < MAX_ANIMATIONS; ++i) {
        // Each animation gets its own list of handles to the same particles, so the m_isBeingUsed
        // flag on the particle is what keeps two bursts from sharing one.
        m_currencyAnimations.push_back(
            New<CurrenciesAnimation>(m_currencies, m_explosionDuration, m_explosionRange, m_goToHudDuration));
    }
}

void CurrencyManager::PlayCurrencies(Vector3 origin, int amount, ECurrencyType currency, Action<> callback) {
    PlayCurrenciesTarvo(origin, amount, currency, std::move(callback), nullptr, std::nullopt, nullptr);
}

void CurrencyManager::PlayCurrenciesTarvo(Vector3 origin, int amount, ECurrencyType currency, Action<> callback,
                                          DelegateOnCurrencyArrived onArrived, std::optional<Vector3> target,
                                          const Ref<Sprite>& icon) {
    if (IsWeakDevice() || !m_uICurrencyScript) return callback();
    CreateAnimations();
    // Filled in before the search for an idle animation, because the path without one calls it
    // too.
    if (!onArrived) onArrived = {m_uICurrencyScript, &UICurrency::OnCurrencyArrived};

    const auto idle = std::ranges::find_if(m_currencyAnimations, [](const auto& slot) { return !slot->m_isPlaying; });
    // With all three animations busy, a fourth burst lands here: the full amount arrives in one
    // step, so the total is right although nothing flies.
    if (idle == m_currencyAnimations.end()) {
        onArrived(amount, currency);
        return callback();
    }

    const bool gems = currency == ECurrencyType::Gems;
    if (!target) target = gems ? m_uICurrencyScript->GetGemsPosition() : m_uICurrencyScript->GetCoinsPosition();
    const auto finished = [this, callback] {
        // This runs after Finish has cleared the slot's m_isPlaying, which is how the ended slot
        // is recognised; those still flying stay in the list.
        std::erase_if(m_playingAnims, [](const auto& slot) { return !slot->m_isPlaying; });
        callback();
    };
    m_playingAnims.push_back(*idle);
    (*idle)->Play({origin, *target, amount, currency, icon ? icon : Atlas::GetCurrencySprite(gems), onArrived},
                  {this, finished});
}

void CurrencyManager::PlayDelayedCurrencies(Vector3 origin, int amount, ECurrencyType type, float time,
                                            Action<> callback) {
    if (!IsWeakDevice()) StartRoutine(PlayAfter(time, origin, amount, type, std::move(callback)));
}

// The parameters are taken by value because the coroutine resumes after its caller has returned.
Routine CurrencyManager::PlayAfter(float time, Vector3 origin, int amount, ECurrencyType type, Action<> callback) {
    co_await Seconds(time);
    PlayCurrencies(origin, amount, type, callback);
}

void CurrencyManager::playPoints(Vector3 origin, int amount, Action<> callback) {
    const auto menu = MenuManager::Instance()->GetCurrentMenu().As<QRV::MenuPoint>();
    // If the current menu is not the points menu there is no target to fly to, so only the
    // callback runs.
    if (!menu) return callback();
    // An empty handler has to be passed: a null one would be replaced by the bar's update, and the
    // points would be counted as gems.
    const auto leaveBarAlone = [](int, ECurrencyType) {};
    // Passing Gems also picks the gem split: fewer than 100 points fly as one icon, 100 or more as
    // 20.
    PlayCurrenciesTarvo(origin, amount, ECurrencyType::Gems, std::move(callback), leaveBarAlone,
                        menu->poinTargetPosition(), QRV::QRVSprite::Instance()->point);
}

int CurrencyManager::GetCurrency(ECurrencyType type) const {
    if (!m_uICurrencyScript) return 0;
    return type == ECurrencyType::Gems ? m_uICurrencyScript->TotalGems() : m_uICurrencyScript->TotalGold();
}

void CurrencyManager::SetCurrency(int amount, ECurrencyType type) {
    if (!m_uICurrencyScript) return;
    type == ECurrencyType::Gems ? m_uICurrencyScript->SetGems(amount) : m_uICurrencyScript->SetGold(amount);
}

void CurrencyManager::AddCurrency(int amount, ECurrencyType type) {
    const bool gems = type == ECurrencyType::Gems;
    if (Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame) {
        if (const auto hud = UIHudManager::Instance()) gems ? hud->AddGems(amount) : hud->AddGold(amount);
    } else if (m_uICurrencyScript && amount < 0) {
        gems ? m_uICurrencyScript->SubstractGems(amount) : m_uICurrencyScript->SubstractGold(amount);
    } else if (m_uICurrencyScript) {
        gems ? m_uICurrencyScript->AddGems(amount) : m_uICurrencyScript->AddGold(amount);
    }
}

void CurrencyManager::InitializeUICurrency() {
    EnableUICurrency();
    ShowCurrencyBar();
}

void CurrencyManager::ShowCurrencyBar() {
    if (!m_uICurrencyScript) return;
    m_uICurrencyScript->CurrencyInteractable(true);
    m_uICurrencyScript->ActivateCurrencyHud();
}

// Only interaction is switched here; HideUICurrency is what deactivates the bar's object.
void CurrencyManager::FadeCurrencyBar() {
    if (m_uICurrencyScript) m_uICurrencyScript->CurrencyInteractable(false);
}

void CurrencyManager::HideUICurrency() {
    if (m_uICurrencyScript) m_uICurrencyScript->GetGameObject()->SetActive(false);
}

void CurrencyManager::EnableUICurrency() {
    if (m_uICurrencyScript) m_uICurrencyScript->GetGameObject()->SetActive(true);
}

bool CurrencyManager::isUICurrencyEnabled() const {
    return m_uICurrencyScript && m_uICurrencyScript->GetGameObject()->ActiveSelf();
}

void CurrencyManager::CurrencyButtonsActive(bool value) {
    if (m_uICurrencyScript) m_uICurrencyScript->CurrencyButtonsActive(value);
}

void CurrencyManager::OnButton_AddCurrency() { OpenStore(EIAPTab::Gems); }
void CurrencyManager::OnButton_AddCurrencyCoins() { OpenStore(EIAPTab::Coins); }
