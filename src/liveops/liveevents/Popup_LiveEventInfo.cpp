/*
 * Fills the popup for the current live event in two separate steps. Start runs the Setup without
 * arguments for the texts and prize tiers, while the leaderboard waits for a call of the other
 * Setup with the entries. LateUpdate then keeps the remaining time current. While drawing the
 * prizes, ShowPrize remembers a shop item in m_shopItem, and OnButton_ItemInfo opens the buying
 * popup for it.
 */
#include "liveops/liveevents/Popup_LiveEventInfo.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventScreenTexts.h"
#include "liveops/liveevents/LiveEventViews.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/PrizeTier.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr int kLargestChest = 5;  // the first tier's
constexpr int kGemOnlyChest = 1;
constexpr float kScrollResetDelay = 0.05f;  // seconds
constexpr float kTimerInterval = 1;         // seconds

std::string InfoText(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

REGISTER(Popup_LiveEventInfo) {
    FIELD(m_messageLabel);
    FIELD(m_Prizes);
    FIELD(m_youEntry);
    FIELD(m_leaderboarEntryPrefab);
    FIELD(m_scrollRect);
    FIELD(m_noEntriesLabel);
    FIELD(m_clockPanel);
    FIELD(m_endLabel);
    FIELD(m_detailsPrefab);
    FIELD(m_timerLabel);
    FIELD(m_topOneBGColor);
    FIELD(m_topOneFontColor);
    MESSAGE(OnButton_Details);
    MESSAGE(OnButton_ItemInfo);
}

void Popup_LiveEventInfo::Start() {
    UIPopup::Start();
    Setup();
}

void Popup_LiveEventInfo::Setup() {
    const Ref<Tarvo::LiveEvent> event = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    // Without a current event the popup keeps whatever texts it already has.
    if (!event) return;
    SetTitleId(event->GetLocalisedEventName());
    m_messageLabel->SetText(event->GetLocalisedDescription());
    for (size_t index = 0; index < m_Prizes.size(); ++index) {
        LiveEventInfoPrizeView& view = *m_Prizes[index];
        // The number of views is fixed by m_Prizes: with five views and three tiers the last two
        // are hidden, and tiers beyond the views aren't shown.
        if (index < event->PrizeTiers().size()) {
            ShowPrize(view, static_cast<int>(index));
        } else {
            view.GetGameObject()->SetActive(false);
        }
    }
    Rozu::Wait(kScrollResetDelay, {this, &Popup_LiveEventInfo::ResetScroll});
}

// Needs a current event and an `index` below its number of tiers; Setup checks both before
// calling.
void Popup_LiveEventInfo::ShowPrize(LiveEventInfoPrizeView& view, int index) {
    const Tarvo::PrizeTier& tier = *Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent()->PrizeTiers()[index];
    // A view may have either label, or neither; m_topXLabel is preferred when both are there.
    const Handle<Label> top = view.m_topXLabel ? view.m_topXLabel : view.m_topYLabelTMP;
    if (top) top->SetText(Format(InfoText("FE_EVENT_REQUIREMENT_TOP_PERC"), tier.Percentile()));
    if (!tier.ItemRewardId().empty()) {
        if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(tier.ItemRewardId())) {
            if (view.m_itemLabel) view.m_itemLabel->SetText(item->LocalisedName());
            if (view.m_itemSprite) {
                view.m_itemSprite->SetSprite(Atlas::GetShopItem(item));
                view.m_itemSprite->GetGameObject()->SetActive(true);
            }
            // The first tier with a known item decides what the item button opens; later tiers
            // don't replace it.
            if (!m_shopItem) m_shopItem = item;
        } else {
            // An unknown id is shown in red in place of the item name and logged, and the rest of
            // the prize is still drawn.
            if (view.m_itemLabel) view.m_itemLabel->SetText("<color=#FF0000>" + tier.ItemRewardId() + "</color>");
            ZQ::LiveEvents.Error("Unknown shop item id: " + tier.ItemRewardId());
        }
    }
    // Chests shrink by one per tier: the first tier gives 5 and asks for chest sprite 4, the
    // fourth gives 2 and asks for sprite 1. The fifth gives 1 and gets the gem sprite in place of
    // a chest.
    const int chest = std::max(0, kLargestChest - index);
    if (chest == kGemOnlyChest) {
        view.m_rewardSprite->SetSprite(Atlas::GetCurrencySprite(/*isGem=*/true));
    } else {
        // One gem is enough to make it a chest of gems; otherwise it is a chest of coins.
        view.m_rewardSprite->SetSprite(tier.GemsRewardAmount() < 1 ? Atlas::GetChestOfCoins(chest - 1)
                                                                   : Atlas::GetChestOfGems(chest - 1));
    }
    // Coins, when the tier pays both, take the label.
    if (tier.GemsRewardAmount() > 0)
        view.m_rewardLabel->SetText(LiveEventScreenTexts::Grouped(tier.GemsRewardAmount()));
    if (tier.CoinsRewardAmount() > 0)
        view.m_rewardLabel->SetText(LiveEventScreenTexts::Grouped(tier.CoinsRewardAmount()));
}

void Popup_LiveEventInfo::ResetScroll() {
    // This runs a moment after Setup, so the scroll view and its content are checked again.
    if (m_scrollRect && m_scrollRect->content) m_scrollRect->content->SetAnchoredPosition({0, 0});
}

void Popup_LiveEventInfo::Setup(bool ended, const std::vector<Ref<Tarvo::Leaderboard::Entry>>& entries) {
    // This switches one way: a call with `ended` false leaves the clock and the end label as they
    // are.
    if (ended) {
        m_clockPanel->SetActive(false);
        m_endLabel->SetActive(true);
    }
    // Dashes go in first, so a player who isn't among the entries keeps "--" for position and
    // score. FillEntry overwrites them when it meets the player's entry.
    DrawEmptyEntryMe();
    if (entries.empty()) {
        m_scrollRect->GetGameObject()->SetActive(false);
        m_noEntriesLabel->SetActive(true);
        return;
    }
    m_scrollRect->GetGameObject()->SetActive(true);
    m_noEntriesLabel->SetActive(false);
    const Handle<RectTransform> content = m_scrollRect->content;
    for (const Ref<Tarvo::Leaderboard::Entry>& entry : entries) {
        const Handle<LiveEventLeaderboardEntry> row = Instantiate(m_leaderboarEntryPrefab, content->GetTransform());
        row->GetGameObject()->SetActive(true);
        FillEntry(*row, *entry);
    }
    // Has to wait until the last row is cloned from it. Afterwards nothing is left to clone, so a
    // popup can take a non-empty list only once; an empty list returns earlier and leaves the
    // template in place.
    DestroyImmediate(m_leaderboarEntryPrefab->GetGameObject());
    // Comes after the rows are added and the template is gone, so the layout is worked out from
    // the final content.
    Layout::RebuildNow(content);
}

void Popup_LiveEventInfo::FillEntry(LiveEventLeaderboardEntry& row, const Tarvo::Leaderboard::Entry& entry) {
    row.m_nameLabel->SetText(entry.Name());
    const std::string score = LiveEventScreenTexts::ScoreText(entry);
    row.m_scoreLabel->SetText(score);
    row.m_scoreLabelTop->SetText(score);
    const bool isPlayer = LiveEventScreenTexts::IsPlayer(entry);
    // Each row has two score labels with the same text, and one of them gets hidden: first place
    // keeps m_scoreLabelTop, the others keep m_scoreLabel.
    if (entry.Rank() == 1) {
        row.m_scoreLabel->GetGameObject()->SetActive(false);
        row.m_positionLabel->SetColor(m_topOneFontColor);
        row.m_positionBGImage->SetColor(m_topOneBGColor);
        // The player's separate row takes the first-place colours too, to match the one in the
        // list.
        if (isPlayer) {
            m_youEntry->m_positionLabel->SetColor(m_topOneFontColor);
            m_youEntry->m_positionBGImage->SetColor(m_topOneBGColor);
        }
    } else {
        row.m_scoreLabelTop->GetGameObject()->SetActive(false);
        row.m_nameLabel->SetColor(row.m_myPlayerColor);
    }
    const std::string position = LiveEventScreenTexts::PositionText(entry, isPlayer);
    if (isPlayer) {
        // The player's own name replaces the one in the entry, both in the list and in the
        // separate row, so the two agree.
        const std::string name = LiveEventScreenTexts::PlayerName();
        row.m_nameLabel->SetText(name);
        m_youEntry->m_nameLabel->SetText(name);
        m_youEntry->m_positionLabel->SetText(position);
        m_youEntry->m_scoreLabel->SetText(score);
    }
    row.m_positionLabel->SetText(position);
}

void Popup_LiveEventInfo::DrawEmptyEntryMe() {
    m_youEntry->m_positionLabel->SetText("--");
    m_youEntry->m_scoreLabel->SetText("--");
    m_youEntry->m_nameLabel->SetText(LiveEventScreenTexts::PlayerName());
}

void Popup_LiveEventInfo::LateUpdate() {
    m_timer += Time::Delta();
    if (m_timer < kTimerInterval) return;
    // Starting again from 0 drops the overshoot: with frames of 0.4 seconds the text is written
    // every 1.2 seconds. The first write comes after a full interval, not when the popup opens.
    m_timer = 0;
    if (const Ref<Tarvo::LiveEvent> event = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent())
        m_timerLabel->SetText(Util::TimeLeftToString(static_cast<int>(event->TimeLeft().TotalSeconds())));
}

void Popup_LiveEventInfo::OnButton_Details() { GUIRoot::Instance()->AddToPopupLayer(m_detailsPrefab, false); }

void Popup_LiveEventInfo::OnButton_ItemInfo() {
    // Stays empty when no tier had a known shop item, and the button then does nothing.
    if (!m_shopItem) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(m_shopItem, nullptr, /*fromOffers=*/true, /*buyingSkin=*/false, {});
    popup->ShowPopup();
}
