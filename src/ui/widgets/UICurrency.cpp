/*
 * Drives the coins-and-gems bar and a form for editing balances by hand. Each currency has its own
 * Counter: Change takes a signed amount, Step moves the label towards the new number once a frame,
 * and Set jumps there directly. A total takes in a change when its count ends, or in part when
 * another change interrupts it, so it can trail the label. Sums are made in double, which holds
 * the sum of two ints exactly, so they do not overflow int. The editing form works on SharkStats
 * rather than on the bar.
 */
#include "ui/widgets/UICurrency.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

/// Balances may stand at the limits of their range.
int SaturatedSum(int a, int b) { return ToInt(static_cast<double>(a) + b); }

// Digit grouping follows the current culture, so the labels have to be written again when the
// language changes.
void Write(Label& label, int number) {
    label.SetText(ToText(number, "N0", Localization::instance()->CurrentCultureInfo()));
}

}  // namespace

REGISTER(UICurrency) {
    FIELD(m_goldLabel);
    FIELD(m_gemsLabel);
    FIELD(m_goldButton);
    FIELD(m_goldAddOns);
    OPTIONAL_FIELD(m_gemsButton);
    OPTIONAL_FIELD(m_gemsAddOns);
    OPTIONAL_FIELD(m_alertIcon);
    FIELD(m_coinsPosition);
    FIELD(m_gemsPosition);
    FIELD(m_goldLabelTeenColor);
    FIELD(m_goldLabelTeenScale);
    MESSAGE(OnButton_AddCurrency);
    MESSAGE(OnButton_AddCurrencyCoins);
    MESSAGE(OnCompleteTween);
}

void UICurrency::Counter::Set(int amount, Label& label) {
    // A toAdd of 0 makes Step idle. The old increment may stay, since it is not read while idle
    // and Change clears it.
    toAdd = 0;
    total = amount;
    Write(label, total);
}

void UICurrency::Counter::Change(int amount, Label& label) {
    // The part already on screen moves into the total, and the rest joins the new amount. With
    // total 100, toAdd 50 and increment 20, a change of 30 gives total 120 and toAdd 60, which
    // still ends at 180.
    if (toAdd != 0) {
        total = SaturatedSum(total, increment);
        Write(label, total);
        toAdd -= increment;
    }
    toAdd = SaturatedSum(toAdd, amount);
    increment = 0;
    currentTime = 0;
    // The absolute value lets a decrease take as long as an equal increase. A change of 25000 is
    // half of MAX_CURRENCY and takes 2.525 s.
    maxTime = Lerp(MIN_TIME, MAX_TIME, std::abs(static_cast<float>(toAdd)) / MAX_CURRENCY);
}

void UICurrency::Counter::Step(Label& label) {
    if (toAdd == 0) return;
    currentTime += Time::UnscaledDelta();
    const bool isOver = currentTime >= maxTime;
    // The last step takes toAdd itself, so float rounding cannot leave the count short. The
    // division is reached only while currentTime is below maxTime, which is therefore above 0.
    increment = isOver ? toAdd : ToInt(Clamp01(currentTime / maxTime) * static_cast<float>(toAdd));
    Write(label, SaturatedSum(total, increment));
    if (!isOver) return;
    currentTime = 0;
    toAdd = 0;
    // Until this point the total excludes the running increment. Adding it any earlier would count
    // it twice on the label.
    total = SaturatedSum(total, increment);
}

// The subscription is undone in OnDestroy with the same object and method; otherwise the event
// would go on calling a destroyed bar.
void UICurrency::Awake() { Localization::instance()->LocalizationChanged += {this, &UICurrency::OnLocalise}; }
void UICurrency::OnDestroy() { Localization::instance()->LocalizationChanged -= {this, &UICurrency::OnLocalise}; }

void UICurrency::Update() {
    m_gems.Step(*m_gemsLabel);
    m_gold.Step(*m_goldLabel);
    // The icon is an optional field, and its state is worked out anew each frame, so it needs no
    // event when a reward becomes claimable.
    if (m_alertIcon)
        m_alertIcon->SetActive(GameProgress::BizLogic::IsAdsFree() &&
                               AdsFreeOfferPackManager::Instance()->IsRewardClaimable());
}

void UICurrency::AddGold(int amount) {
    if (amount < 1) return;
    m_gold.Change(amount, *m_goldLabel);
    const bool inRun = Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame;
    // The two tweens start together, so the colour tween stands for both. Gold arriving while they
    // play does not restart them.
    if (inRun && !m_goldLabelTeenColor->GetTween()->IsPlaying()) {
        m_goldLabelTeenColor->Play();
        m_goldLabelTeenScale->Play();
    }
}

void UICurrency::AddGems(int amount) {
    if (amount >= 1) m_gems.Change(amount, *m_gemsLabel);
}

// The amount carries its own minus sign: -300 on a balance of 1000 counts down to 700. The report
// receives the negative number too.
void UICurrency::SubstractGold(int amount) {
    if (amount >= 0) return;
    CelebrationDataReportManager::Instance()->reportedData(ReportedSummerCelebrationType::ExpendGold, amount);
    m_gold.Change(amount, *m_goldLabel);
}

void UICurrency::SubstractGems(int amount) {
    if (amount >= 0) return;
    CelebrationDataReportManager::Instance()->reportedData(ReportedSummerCelebrationType::ExpendGames, amount);
    m_gems.Change(amount, *m_gemsLabel);
}

// The new balance appears at once, without counting. Any type other than Coins goes to the gems.
void UICurrency::OnCurrencyArrived(int amount, ECurrencyType type) {
    type == ECurrencyType::Coins ? SetGold(SaturatedSum(TotalGold(), amount))
                                 : SetGems(SaturatedSum(TotalGems(), amount));
}

void UICurrency::OnLocalise(Localization&) {
    // Setting a total to itself changes no balance but rewrites the label in the new number
    // format.
    SetGems(TotalGems());
    SetGold(TotalGold());
}

void UICurrency::OnButton_AddCurrency() { CurrencyManager::Instance()->OnButton_AddCurrency(); }
void UICurrency::OnButton_AddCurrencyCoins() { CurrencyManager::Instance()->OnButton_AddCurrencyCoins(); }

void UICurrency::ActivateCurrencyHud() {
    for (const Handle<ButtonAddOns>& addOns : {m_gemsAddOns, m_goldAddOns}) {
        // The gems add-ons are an optional field and may be empty, unlike the gold ones.
        if (!addOns) continue;
        addOns->RenderAs_Disabled();
        addOns->RenderAs_Normal();
    }
}

void UICurrency::CurrencyButtonsActive(bool value) {
    if (m_gemsAddOns) m_gemsAddOns->GetGameObject()->SetActive(value);
    m_goldAddOns->GetGameObject()->SetActive(value);
}

void UICurrency::CurrencyInteractable(bool value) {
    if (m_gemsButton) m_gemsButton->SetInteractable(value);
    m_goldButton->SetInteractable(value);
}

void UICurrency::OnCompleteTween() {
    // Both go back to their start, so the label regains its resting look and the next AddGold can
    // play them afresh.
    m_goldLabelTeenColor->Rewind();
    m_goldLabelTeenScale->Rewind();
}

REGISTER(UICheatsCurrency) {
    FIELD(m_currencyType);
    FIELD(m_inputField);
    MESSAGE(OnButton_Add);
    MESSAGE(OnButton_Reset);
}

void UICheatsCurrency::OnButton_Add(bool subtract) {
    const std::optional<int> typed = TryParseInt(m_inputField->GetText());
    // Text that does not parse as an int changes nothing.
    if (!typed) return;
    // Negating in double avoids overflow for the lowest int, whose positive counterpart does not
    // fit in an int.
    const int amount = subtract ? ToInt(-static_cast<double>(*typed)) : *typed;
    SharkStats& stats = *Rozu::_Instance->_SharkStats;
    if (m_currencyType == ECurrencyType::Coins) {
        stats.AddCurrency(amount, SharkStats::EAddCurrencyMode::Set);
    } else {
        stats.AddPremiumCurrency(amount, SharkStats::EAddCurrencyMode::Set);
    }
}

void UICheatsCurrency::OnButton_Reset() {
    SharkStats& stats = *Rozu::_Instance->_SharkStats;
    (m_currencyType == ECurrencyType::Coins ? stats.Currency : stats.PremiumCurrency) = 0;
    // The stored balance is zeroed directly above, so CurrencyManager is told of the new amount in
    // a step of its own.
    CurrencyManager::Instance()->SetCurrency(0, m_currencyType);
}
