/*
 * Fills the popup that closes a live event: Setup writes the title and the result texts, then
 * hands the prize on to ShowPrize, which fills the prize view. The reward must carry a prize,
 * since Setup dereferences it without a check. Texts come from localization keys, and numbers are
 * grouped before they are put into them.
 */
#include "liveops/liveevents/Popup_LiveEventReward.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/logging/ZQ.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventScreenTexts.h"
#include "liveops/liveevents/LiveEventViews.h"
#include "liveops/liveevents/PrizeTier.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/Atlas.h"

namespace {

// A reward with this position gets no ranking paragraph, so its message goes straight from the
// results to the thanks.
constexpr int kUnranked = -1;
constexpr const char* kParagraph = "\n\n";

std::string RewardText(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

REGISTER(Popup_LiveEventReward) {
    FIELD(m_messageLabel);
    FIELD(m_prizeView);
    FIELD(m_prizeMessageLabel);
}

void Popup_LiveEventReward::Setup(const Ref<Tarvo::LiveEvent>& liveEvent,
                                  const Tarvo::LiveEventsManager::OutstandingReward& reward) {
    SetTitleId(liveEvent->GetLocalisedEventName());
    m_messageLabel->SetText(RewardText("FE_EVENT_RESULT_ENDED"));
    std::string message = RewardText("FE_EVENT_RESULT_CONGRATS") + kParagraph +
                          liveEvent->GetLocalisedResults(liveEvent->GetLocalisedScore(reward.Score)) + kParagraph;
    if (reward.Position != kUnranked) {
        message += Format(RewardText("FE_EVENT_RESULTS_POSITION"), LiveEventScreenTexts::Grouped(reward.Position),
                          LiveEventScreenTexts::Grouped(reward.TotalEntries)) +
                   kParagraph;
    }
    m_prizeMessageLabel->SetText(message + RewardText("FE_EVENT_RESULTS_THANKS"));
    ShowPrize(*reward.Prize);
}

void Popup_LiveEventReward::ShowPrize(const Tarvo::PrizeTier& prize) {
    const LiveEventInfoPrizeView& view = *m_prizeView;
    // A prize view may have either of the two labels or neither; the first is preferred, and
    // without both the percentile is simply not shown.
    const Handle<Label> top = view.m_topXLabel ? view.m_topXLabel : view.m_topYLabelTMP;
    if (top) top->SetText(Format(RewardText("FE_EVENT_REQUIREMENT_TOP_PERC"), prize.Percentile()));

    std::string text;
    if (prize.ItemRewardId().empty()) {
        // The tier's sprite name selects a chest picture by index. A negative index means the name
        // is no currency icon, and the sprite already in the view stays. A tier with 0 gems gets
        // the coin chest, one with 50 gems the gem chest, even if it pays coins too.
        if (const int chest = Atlas::GetCurrencyIconIndexBySpriteName(prize.SpriteId()); chest >= 0)
            view.m_rewardSprite->SetSprite(prize.GemsRewardAmount() < 1 ? Atlas::GetChestOfCoins(chest)
                                                                        : Atlas::GetChestOfGems(chest));
    } else if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(prize.ItemRewardId())) {
        text = "[FFE400]" + item->LocalisedName() + "[-]";
        view.m_rewardSprite->SetSprite(Resources::Load<Sprite>(item->IconResourcePath()));
    } else {
        // PrizeTier::Parse turns away a tier whose item the shop does not know, but the lookup is
        // repeated here and can still fail. The raw id is then shown in place of a name, and the
        // picture is left alone.
        text = "[FF0000]" + prize.ItemRewardId() + "[-]";
        ZQ::LiveEvents.Error("Unknown shop item id: " + prize.ItemRewardId());
    }
    // Runs while the text holds just the item's name or id, so the amounts added below do not pass
    // through the tag replacement.
    text = MyUtils::ReplaceColorTags(text);
    // The line break goes in only when something stands before it: an item with 50 gems makes two
    // lines, 50 gems alone make one with no blank line above.
    const auto append = [&text](std::string line) {
        if (!text.empty()) text += "\n";
        text += line;
    };
    if (prize.GemsRewardAmount() > 0)
        append(Format(RewardText("FE_EVENT_REWARD_GEMS"), LiveEventScreenTexts::Grouped(prize.GemsRewardAmount())));
    if (prize.CoinsRewardAmount() > 0)
        append(Format(RewardText("FE_EVENT_REWARD_COINS"), LiveEventScreenTexts::Grouped(prize.CoinsRewardAmount())));
    view.m_rewardLabel->SetText(text);
}
