/*
 * Runs the two popups of the reward exchange between this game and its sibling. The first lays out
 * a cycle as two parallel strips, where index i in both lists stands for day i + 1, and keeps one
 * selected index in step with the scroll, the arrows, the taps and the joypad. Its action button
 * either collects today's reward or opens the sibling game, and XpromoManager does the paying and
 * counting. The second popup presents one reward that arrived from outside, names what it replaces
 * if it is an alternative, and marks it as given when collected.
 */
#include "offers/crosspromo/Popup_Xpromo.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/ScrollSnapContent.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "offers/crosspromo/XpromoViews.h"
#include "run/input/InputManager.h"
#include "run/input/TarvoControllerMapper.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"

namespace {

constexpr float kCellSpacing = 440;  // units between cells

XpromoManager& Xpromo() { return *XpromoManager::Instance(); }

template <class View>
Handle<View> Cell(const Handle<View>& source, const Handle<RectTransform>& strip, float x) {
    const Handle<View> cell = Instantiate(source, strip);
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    cell->GetGameObject()->SetActive(true);
    RectTransform::Require(*cell)->SetAnchoredPosition({x, 0});
    return cell;
}

std::string AmountText(std::string_view key, int amount) {
    // Groups the digits by the player's culture before the text takes them in: 1500 becomes
    // "1,500" in English.
    const Ref<Localization> texts = Localization::instance();
    return texts->Get(key, Format(texts->CurrentCultureInfo(), "{0:N0}", amount));
}

}  // namespace

REGISTER(Popup_Xpromo) {
    FIELD(m_dayTemplate);
    FIELD(m_rewardTemplateZQE);
    FIELD(m_rewardTemplateZV);
    FIELD(m_collectButton);
    FIELD(m_buttonLabel);
    FIELD(m_scroll);
    FIELD(m_arrowLeft);
    FIELD(m_arrowRight);
    FIELD(m_rewardsContent);
    FIELD(m_daysContent);
    MESSAGE(OnButton_ArrowLeft);
    MESSAGE(OnButton_ArrowRight);
    MESSAGE(OnButton_DayX);
    MESSAGE(OnReward_Clicked);
}

// Call once for each popup: it appends to the view lists and destroys the templates it copies
// from.
void Popup_Xpromo::Setup() {
    m_currentDayToReward = Xpromo().CalcDayToReward();
    // When the next day has not opened yet, CalcDayToReward gives the day last collected, and this
    // comparison then marks it as done.
    m_todaysRewardAlreadyCollected = Xpromo().GetLastDayRewarded() >= m_currentDayToReward;
    m_todayReward = Xpromo().GetReward(m_currentDayToReward);
    m_allRewards = Xpromo().GetRewardsList();
    const int count = static_cast<int>(m_allRewards.size());
    for (int i = 0; i < count; ++i) {
        // Both cells of a day get the same x, 0 for the first, 440 for the second and 880 for the
        // third, which lets Update align the strips by copying one coordinate.
        const float x = kCellSpacing * static_cast<float>(i);
        const Handle<XPromoDayView> day = Cell(m_dayTemplate, m_daysContent, x);
        day->Setup(i + 1, m_currentDayToReward, i + 1 == count);
        m_daysViews.push_back(day);
        const Ref<XpromoManager::Reward>& reward = m_allRewards[i];
        const Handle<XpromoRewardView> cell =
            Cell(reward->IsForZQE() ? m_rewardTemplateZQE : m_rewardTemplateZV, m_rewardsContent, x);
        cell->Setup(reward, Xpromo().GetLastDayRewarded() >= reward->day);
        m_rewardsViews.push_back(cell);
        // Both cells of a day lead to the same handler. Each callback captures its own copy of the
        // handle, as the loop variable is gone by the time of a tap.
        for (const Handle<Component>& tapped : {Handle<Component>(day), Handle<Component>(cell)}) {
            if (const auto button = tapped->GetComponent<Button>())
                button->onClick += {this, [this, tapped] { OnReward_Clicked(tapped); }};
        }
    }
    // The templates go only after the last copy has been made from them.
    for (const Handle<Component>& source : {Handle<Component>(m_dayTemplate), Handle<Component>(m_rewardTemplateZQE),
                                            Handle<Component>(m_rewardTemplateZV)}) {
        Destroy(source->GetGameObject());
    }
    m_scroll->Setup();
    // Opens on today's reward without a scrolling animation. With no reward for today, as after
    // the end of the cycle, the first day is selected.
    Select(m_todayReward ? m_todayReward->day - 1 : 0, /*animate=*/false);
}

void Popup_Xpromo::Select(int index, bool animate) {
    // The index is stored before the scroll moves, so that Update, once the strip rests on this
    // cell, sees no difference and does not report a scroll by the player.
    m_currentRewardSelected = index;
    m_scroll->SetCurrentElement(index, !animate);
    SetButton();
}

void Popup_Xpromo::SetButton() {
    // Also guards the lookup below, which needs at least one cell.
    if (!m_todayReward || m_rewardsViews.empty()) return m_collectButton->SetActive(false);
    const XpromoManager::Reward& selected = *m_rewardsViews.at(m_currentRewardSelected)->GetReward();
    const XpromoManager::Reward& today = *m_todayReward;
    const bool collected = selected.day < today.day || (selected.day == today.day && m_todaysRewardAlreadyCollected);
    const auto show = [this](std::string_view key) {
        m_collectButton->SetActive(true);
        m_buttonLabel->SetText(Localization::instance()->Get(key));
    };
    // Say today is day 3 and not yet collected. A sibling reward on day 2 or 3 offers the
    // installation and one on day 4 offers nothing; a reward of this game shows the collect button
    // on day 3 only.
    if (!selected.IsForZQE()) {
        if (selected.day <= today.day) {
            show("TID_XPROMO_BUTTON_INSTALL_ZV");
        } else {
            m_collectButton->SetActive(false);
        }
    } else if (!collected && selected.day == today.day) {
        show("TID_DAILYREWARD_COLLECT");
    } else {
        m_collectButton->SetActive(false);
    }
    // An arrow disappears at its end of the strip: with 7 cells, the left one at index 0 and the
    // right one at index 6.
    m_arrowLeft->SetActive(m_currentRewardSelected > 0);
    m_arrowRight->SetActive(m_currentRewardSelected < static_cast<int>(m_rewardsViews.size()) - 1);
}

void Popup_Xpromo::Update() {
    UIPopup::Update();
    // Tested after the base update, in case the popup was destroyed during it.
    if (IsDestroyed() || m_rewardsViews.empty()) return;
    // The days follow the rewards strip horizontally and keep their own height.
    m_daysContent->SetAnchoredPosition({m_rewardsContent->AnchoredPosition().x, m_daysContent->AnchoredPosition().y});
    const bool atRest = !m_scroll->IsScrolling && !m_scroll->IsDragging;
    // A strip at rest on another cell than the selected one means that the player dragged it
    // there. Storing the new index at once makes this one report for each move.
    if (atRest && m_scroll->GetCurrendIndex() != m_currentRewardSelected) {
        Xpromo().AnalyticsUIButtonPressed("scroll");
        m_currentRewardSelected = m_scroll->GetCurrendIndex();
        SetButton();
    }
    const Handle<InputManager> input = InputManager::Instance();
    const Handle<TarvoControllerMapper> mapper = TarvoControllerMapper::Instance();
    // The joypad is ignored while the strip moves, so a step starts only after the one before has
    // settled.
    if (!atRest || !input || !input->HasJoypadConnected() || !mapper) return;
    // The bounds are tested here although the arrow methods clamp as well, because those would
    // still report a press at the end of the strip.
    if (mapper->GetDPadLeft() && m_currentRewardSelected > 0) OnButton_ArrowLeft();
    if (mapper->GetDPadRight() && m_currentRewardSelected < static_cast<int>(m_rewardsViews.size()) - 1)
        OnButton_ArrowRight();
}

void Popup_Xpromo::OnButton_ArrowLeft() {
    // Clamped, so a press on the first cell selects it again instead of leaving the list.
    Select(std::max(0, m_currentRewardSelected - 1), /*animate=*/true);
    Xpromo().AnalyticsUIButtonPressed("arrow_left");
}

void Popup_Xpromo::OnButton_ArrowRight() {
    Select(std::min(static_cast<int>(m_rewardsViews.size()) - 1, m_currentRewardSelected + 1), /*animate=*/true);
    Xpromo().AnalyticsUIButtonPressed("arrow_right");
}

void Popup_Xpromo::OnReward_Clicked(const Handle<Component>& cell) {
    // Stays at -1 for a null cell or one from neither list, and the tap is then ignored.
    int index = -1;
    for (size_t at = 0; at < m_rewardsViews.size(); ++at) {
        // Compares the game objects, since the handle may point to a day cell or to a reward cell;
        // either one gives the same index.
        if (cell && (cell->GetGameObject() == m_rewardsViews[at]->GetGameObject() ||
                     cell->GetGameObject() == m_daysViews[at]->GetGameObject())) {
            index = static_cast<int>(at);
        }
    }
    // A tap on the cell already selected neither scrolls nor reports.
    if (index < 0 || index == m_currentRewardSelected) return;
    Select(index, /*animate=*/true);
    Xpromo().AnalyticsUIButtonPressed("reward");
}

void Popup_Xpromo::OnButtonClose() {
    Xpromo().AnalyticsUIButtonPressed("close");
    UIPopup::OnButtonClose();
}

// Acts on the selected cell. Away from today, or once today is collected, the press can only open
// the sibling game and leaves the cycle alone. The first press on today's cell advances the cycle,
// whichever game the reward belongs to.
void Popup_Xpromo::OnButton_DayX(int /*day*/) {
    if (m_rewardsViews.empty()) return;
    const Handle<XpromoRewardView> view = m_rewardsViews.at(m_currentRewardSelected);
    const Ref<XpromoManager::Reward> reward = view->GetReward();
    if (m_todaysRewardAlreadyCollected || !m_todayReward || reward->day != m_todayReward->day) {
        if (!reward->IsForZQE()) {
            Xpromo().AnalyticsUIButtonPressed("install");
            Xpromo().OpenTargetGame(*reward);
        }
        return;
    }
    // Raised before anything is given, so that a second press takes the branch above and cannot
    // advance the cycle again.
    m_todaysRewardAlreadyCollected = true;
    if (reward->IsForZQE()) {
        CollectToday(view, *reward);
        // A newly won shark closes the popup inside CollectToday, so its cells must not be touched
        // after that.
        if (IsDestroyed() || mPopupAlreadyClosed) return;
    } else {
        Xpromo().OpenTargetGame(*reward);
        Xpromo().AnalyticsUIButtonPressed("install");
        // For a reward of the sibling game this pays nothing here and only moves the cycle on by
        // one day.
        Xpromo().GiveRewardAndIncreaseCycle(m_currentDayToReward, view->GetTransform());
    }
    // Redraws the days with the same numbering as in Setup, now that today is collected.
    for (size_t at = 0; at < m_daysViews.size(); ++at) {
        m_daysViews[at]->Setup(static_cast<int>(at) + 1, m_todayReward->day, at + 1 == m_daysViews.size());
    }
    // Days start at 1 and the views at 0, hence the subtraction.
    m_rewardsViews.at(m_todayReward->day - 1)->ShowTick(true);
    SetButton();
}

// A reward already owned still ticks the day: its alternative is paid instead, and the cycle goes on.
void Popup_Xpromo::CollectToday(const Handle<XpromoRewardView>& view, const XpromoManager::Reward& reward) {
    Xpromo().AnalyticsUIButtonPressed("collect");
    const SharkType shark = view->GetSharkReward();
    // Ownership has to be read before the reward is given; afterwards the shark would count as
    // owned and the jump to it would never happen.
    const bool newShark = shark != SharkType::none && !SharkStats::OfRoot()->IsSharkOwned(shark);
    Xpromo().GiveRewardAndIncreaseCycle(m_currentDayToReward, view->GetTransform());
    // For other rewards, and for a shark already owned, the popup stays open and the caller
    // refreshes it.
    if (!newShark) return;
    Close(ECloseAction::AcceptButton);
    // The cast gives null when another menu than the main one is current, and the scroll to the
    // shark is then skipped.
    if (const auto menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>()) menu->OnTryScrollToShark(shark);
}

REGISTER(Popup_XpromoReward) {
    FIELD(m_rewardBox);
    FIELD(m_collectButton);
    FIELD(m_description);
    MESSAGE(OnButton_Collect);
}

void Popup_XpromoReward::Setup(const Ref<XpromoManager::Reward>& reward, const std::string& deepLink,
                               const std::string& experiment, const Ref<XpromoManager::Reward>& originalReward) {
    m_reward = reward;
    m_deepLink = deepLink;
    m_experiment = experiment;
    // Comes before the texts, because nameOf takes the shop item or the shark from the filled box.
    m_rewardBox->Setup(reward, Xpromo().IsIncomingRewardAlreadyGiven(reward->day));
    // An original reward is passed only when the first argument stands in for it; this selects the
    // longer text, which names both.
    mIsAlternativeReward = originalReward != nullptr;
    const Ref<Localization> texts = Localization::instance();
    const auto nameOf = [](const XpromoRewardView& cell) {
        if (cell.GetShopItem()) return cell.GetShopItem()->LocalisedName();
        if (cell.GetSharkReward() != SharkType::none)
            return SharkStats::OfRoot()->GetStats(cell.GetSharkReward())->LocalisedShortName();
        return std::string();
    };
    std::string rewardText;
    if (reward->rewardSku == "Coins") {
        rewardText = AmountText("FE_EVENT_REWARD_COINS", reward->amount);
    } else if (reward->rewardSku == "Gems") {
        rewardText = AmountText("FE_EVENT_REWARD_GEMS", reward->amount);
    } else {
        rewardText = nameOf(*m_rewardBox);
    }
    if (!mIsAlternativeReward) {
        m_description->SetText(texts->Get("TID_XPROMO_REWARD_POPUP_DESC", rewardText));
        return;
    }
    // Stays empty when the original reward is neither a shark nor an item known to the shop.
    std::string replaced;
    if (GameProgress::IsRewardSkuAShark(originalReward->rewardSku)) {
        replaced = SharkStats::OfRoot()
                       ->GetStats(GameProgress::GetRewardSkuShark(originalReward->rewardSku))
                       ->LocalisedShortName();
    } else if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(originalReward->rewardSku)) {
        replaced = item->LocalisedName();
    }
    // The currency text is filled with an empty amount to get its wording alone, since the
    // sentence below takes the number as a separate argument.
    const std::string currency =
        texts->Get(reward->rewardSku == "Coins" ? "FE_EVENT_REWARD_COINS" : "FE_EVENT_REWARD_GEMS", "");
    m_description->SetText(Format(texts->Get("TID_XPROMO_REWARD_POPUP_ALTERNATIVE_DESC"), replaced,
                                  Format(texts->CurrentCultureInfo(), "{0:N0}", reward->amount), currency));
}

void Popup_XpromoReward::OnButton_Collect() {
    const SharkType shark = m_rewardBox->GetSharkReward();
    const Ref<ShopItem>& item = m_rewardBox->GetShopItem();
    const bool isShark = shark != SharkType::none;
    // A shark must not be owned yet, and a shop item must have a quantity of 0. A reward with
    // neither, such as coins, can be collected without a check.
    const bool collectable = isShark ? !SharkStats::OfRoot()->IsSharkOwned(shark)
                                     : (!item || Rozu::_Instance->_InventoryManager->GetItemQuantity(item->id) == 0);
    if (!collectable) {
        // The callback is dropped first, so closing without a collection does not trigger it.
        SetOnCloseCallback(nullptr);
        return Close(ECloseAction::PopupXButton);
    }
    // Marked as given before it is paid, so the stored record already blocks the same day when the
    // payment saves the game.
    Xpromo().SetIncomingRewardAsGiven();
    Xpromo().ApplyDailyReward(*m_reward, m_rewardBox->GetTransform());
    Xpromo().AnalyticsUIButtonPressed("collect_incoming");
    // A shark closes the popup with the accept action, which tells the close callback that it was
    // collected.
    if (isShark) return Close(ECloseAction::AcceptButton);
    // Other rewards stay on view with a tick. The collect button goes, so they cannot be taken
    // twice, and the close button becomes the way out.
    m_rewardBox->ShowTick(true);
    m_collectButton->SetActive(false);
    SetShowClosePopupButton(true);
}

void Popup_XpromoReward::OpenAlternativeReward(const Ref<XpromoManager::Reward>& /*reward*/) {
    // Closes without running the callback, like the refusal in OnButton_Collect.
    SetOnCloseCallback(nullptr);
    Close(ECloseAction::PopupXButton);
}
