/*
 * Builds the two reward tracks and their progress bar, then brings the tile that matters most into
 * view. Setup makes the tiles and goal markers and must come before Start, whose opening scroll
 * reads the event. CheckThereIsRewardToCollect picks the target, and GetGoCurrentRewardPos hands
 * it to ScrollToReward, which either places the content at once or runs SmoothScroll. A single
 * handle, m_scrolling, holds the running scroll, so a new smooth one replaces the old. The blocker
 * raised for the opening scroll is lifted when a scroll ends or there is no target.
 */
#include "liveops/battlepass/Popup_BattlePassRewards.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/battlepass/Popup_BuyBattlepass.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIJoystickLayer.h"

namespace {

using Reward = BattlePassEvent::Reward;
using EState = Reward::EState;
using Tiles = std::vector<Handle<BattlePassRewardView>>;

constexpr float kFirstScrollDelay = 1;  // seconds before the view glides to the tile to collect
constexpr float kScrollSeconds = 1;     // for the way from the start to the first tile
// SmoothScroll scales this one too, so a step to a neighbouring tile takes only a fraction of it.
constexpr float kFocusScrollSeconds = 0.2f;

/// Scanning from the end: the newest tile whose reward is ready and not an empty tier.
Handle<BattlePassRewardView> LastReady(const Tiles& tiles) {
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
        const Reward& reward = *(*tile)->GetReward();
        if (!reward.IsEmpty() && reward.mState == EState::Ready) return *tile;
    }
    return nullptr;
}

/// The newest collected tile whose next real reward is still locked; the last tile once the track is all collected.
Handle<BattlePassRewardView> LastGiven(const Tiles& tiles) {
    // An empty track has to leave here: all_of is true for no tiles, and back() on an empty vector
    // is undefined.
    if (tiles.empty()) return nullptr;
    const auto done = [](const Handle<BattlePassRewardView>& tile) {
        const Reward& reward = *tile->GetReward();
        return reward.IsEmpty() || reward.mState == EState::Given;
    };
    // Empty tiers count as done, so they cannot keep a finished track from ending on its last
    // tile.
    if (std::ranges::all_of(tiles, done)) return tiles.back();
    Handle<BattlePassRewardView> found;
    const int count = static_cast<int>(tiles.size());
    for (int index = 0; index <= count - 2; ++index) {
        const Reward& reward = *tiles[index]->GetReward();
        if (reward.IsEmpty() || reward.mState != EState::Given) continue;
        // Empty tiers are stepped over to find the next real reward. With Given, Given, empty,
        // Locked, index 0 is followed by a Given one and does not count, while index 1 reaches the
        // Locked one and is found. A next reward that is Ready does not count either; callers ask
        // LastReady first. With no match the result is null.
        for (int next = index + 1; next < count; ++next) {
            const Reward& after = *tiles[next]->GetReward();
            if (after.IsEmpty()) continue;
            if (after.mState == EState::Locked) found = tiles[index];
            break;
        }
    }
    return found;
}

/// Where the content goes to show a tile a tile's width in from the view's left edge. The target is measured from the
/// view's middle, and the content is anchored at its left edge, half a view further on.
float ContentTargetFor(const RectTransform& tile, float viewWidth) {
    // The view's width cancels out, leaving the tile's width minus its x. For x 900, width 300 and
    // a view of 1000 this is -(900 + 500 - 300) + 500 = -600, which puts the tile 300 in from the
    // left edge.
    return -(tile.AnchoredPosition().x + viewWidth / 2 - tile.SizeDelta().x) + viewWidth / 2;
}

}  // namespace

REGISTER(Popup_BattlePassRewards) {
    FIELD(m_progressBarLayout);
    FIELD(m_progresbarFill);
    FIELD(m_txtTokenAmount);
    FIELD(m_tokenImage);
    FIELD(m_BattlePassFreeRewardViewPrefab);
    FIELD(m_BattlePassPremiumRewardViewPrefab);
    FIELD(m_reachBookmark);
    FIELD(m_freeContent);
    FIELD(m_premiumContent);
    FIELD(m_currentAmountRect);
    FIELD(m_uiBlocker);
    FIELD(m_upgradeButton);
    FIELD(m_blankSpace);
    FIELD(m_bpTimerLabel);
    FIELD(m_scrollRect);
    FIELD(m_BPIcon);
    FIELD(m_interstitialPrefab);
    MESSAGE(OnButton_Upgrade);
    MESSAGE(OnButton_Info);
}

Tiles Popup_BattlePassRewards::MakeTiles(const std::vector<Ref<Reward>>& rewards, const Handle<GameObject>& prefab,
                                         const Handle<RectTransform>& content, bool nameThem) {
    Tiles tiles;
    for (size_t index = 0; index < rewards.size(); ++index) {
        const Handle<GameObject> object = Instantiate(prefab, content);
        // The template was made inactive in Setup, so its copy has to be switched on.
        object->SetActive(true);
        if (nameThem) object->SetName(Concat("FreeReward_", index));
        const Handle<BattlePassRewardView> tile = object->GetComponent<BattlePassRewardView>();
        // Tiles keep the order of the rewards, which LastReady and LastGiven rely on when they
        // take the newest to be nearest the end.
        tile->Setup(rewards[index], static_cast<int>(index), false, false);
        tiles.push_back(tile);
    }
    return tiles;
}

void Popup_BattlePassRewards::Setup(const Ref<BattlePassEvent>& battlePassEvent) {
    m_battlePassEvent = battlePassEvent;
    BattlePassManager& manager = *BattlePassManager::Instance();
    m_premiumRewards = manager.GetPremiumRewards();
    m_freeRewards = manager.GetRewards();
    // The templates sit in the contents, hidden, so that the tiles are made in the editor's layout.
    m_BattlePassPremiumRewardViewPrefab->SetActive(false);
    m_BattlePassFreeRewardViewPrefab->SetActive(false);
    m_premiumRewardsView = MakeTiles(m_premiumRewards, m_BattlePassPremiumRewardViewPrefab, m_premiumContent, false);
    m_freeRewardsView = MakeTiles(m_freeRewards, m_BattlePassFreeRewardViewPrefab, m_freeContent, true);
    // The layouts are rebuilt now because SetProgressBar, further down, reads the tiles' anchored
    // positions through TileX; before this the new tiles have not been laid out.
    Layout::RebuildNow(m_freeContent);
    Layout::RebuildNow(m_premiumContent);
    SetTitleId(battlePassEvent->m_tidTitle);

    // One marker is made per free tile, labelled with multiples of the tokens per level: with 10
    // per level they read 0, 10, 20 and so on. Each label inside a marker gets the text, inactive
    // ones included, as SetProgressBar later switches between two backgrounds.
    for (size_t index = 0; index < m_freeRewardsView.size(); ++index) {
        const Handle<GameObject> goal = Instantiate(m_reachBookmark, m_progressBarLayout);
        goal->SetActive(true);
        for (const Handle<Label>& label : goal->GetComponentsInChildren<Label>(Inactive::Include))
            label->SetText(ToText(battlePassEvent->m_tokensPerLevel * static_cast<int>(index)));
        m_goals.push_back(goal);
    }
    // The template is used up here and m_goals is only ever appended to, so Setup is meant for one
    // call per popup.
    Destroy(m_reachBookmark);
    m_currentAmountRect->SetAsLastSibling();  // over the goal markers
    Layout::RebuildNow(m_progressBarLayout);

    SetProgressBar();
    BlockPopup(false);
    if (const Ref<Sprite> icon = Resources::Load<Sprite>(manager.GetIconPath())) m_tokenImage->SetSprite(icon);
    if (battlePassEvent->m_premiumBattlePassBought)
        m_BPIcon->SetSprite(Atlas::GetBattlePassTicket(battlePassEvent->m_fastPassBought));
}

// The index must lie within the free track, since at() throws otherwise; SetProgressBar checks the
// range before each call.
float Popup_BattlePassRewards::TileX(int index) const {
    return m_freeRewardsView.at(index)->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition().x;
}

void Popup_BattlePassRewards::SetProgressBar() {
    const BattlePassEvent& event = *m_battlePassEvent;
    if (event.m_premiumBattlePassBought) {
        m_upgradeButton->SetActive(false);
        m_blankSpace->SetActive(false);
    }
    // The text shows the tokens of the whole season, while the bar below works with those
    // collected within the current level.
    m_txtTokenAmount->SetText(ToText(event.CumulativeTokens()));
    const int tiles = static_cast<int>(m_freeRewardsView.size());
    const Vector2 marker = m_currentAmountRect->AnchoredPosition();
    const int level = event.m_level;
    const float startX = level - 1 >= 0 && level - 1 < tiles ? TileX(level - 1) : marker.x;
    float endX = 0;
    // At the maximum level there may be no tile for the level itself, so the last tile is the end
    // point. If the level equals the number of tiles, start and end are the same tile and further
    // tokens do not move the marker.
    if (event.MaxLevelReached() && tiles > 0) {
        endX = TileX(tiles - 1);
    } else if (level >= 0 && level < tiles) {
        endX = TileX(level);
    }
    const float progress = event.m_tokensPerLevel > 0 ? static_cast<float>(event.m_totalTokensCollected) /
                                                            static_cast<float>(event.m_tokensPerLevel)
                                                      : 0.0f;
    // The marker moves in a straight line from the previous level's tile to this level's. At level
    // 3 with 4 of 10 tokens, and tiles 2 and 3 at x 700 and 1000, it stands at 700 + 300 * 0.4 =
    // 820, and the fill is 1020 wide with its margin.
    const float x = startX + (endX - startX) * progress;
    m_currentAmountRect->SetAnchoredPosition({x, marker.y});
    m_progresbarFill->SetSizeDelta({x + PROGRESS_BAR_MARGIN, m_progresbarFill->SizeDelta().y});
    for (size_t index = 0; index < m_goals.size(); ++index) {
        // At level 3 the markers 0, 1 and 2 count as reached. The two backgrounds exclude each
        // other, and a marker lacking either child is tolerated.
        const bool reached = static_cast<int>(index) < level;
        const Handle<Transform> goal = m_goals[index]->GetTransform();
        if (const Handle<Transform> bg = goal->Find("BGReached")) bg->GetGameObject()->SetActive(reached);
        if (const Handle<Transform> bg = goal->Find("BG")) bg->GetGameObject()->SetActive(!reached);
    }
}

void Popup_BattlePassRewards::RefreshRewards() {
    for (const Handle<BattlePassRewardView>& tile : m_premiumRewardsView) tile->Refresh();
    for (const Handle<BattlePassRewardView>& tile : m_freeRewardsView) tile->Refresh();
}

void Popup_BattlePassRewards::BlockPopup(bool block) { m_uiBlocker->SetActive(block); }

void Popup_BattlePassRewards::Start() {
    UIPopup::Start();
    UpdateTimer();
    m_scrolling = StartRoutine(InitialScroll());
}

void Popup_BattlePassRewards::UpdateTimer() {
    // The clamp comes before the cast, because converting a double outside the range of int is
    // undefined.
    const int seconds = static_cast<int>(
        std::clamp<double>(BattlePassManager::Instance()->GetTimeLeft().TotalSeconds(), INT32_MIN, INT32_MAX));
    // The method books its own next call a second ahead while at least one whole second is left.
    // At zero or below the chain ends, and the label stays at zero rather than showing a negative
    // time.
    if (seconds > 0) Rozu::Wait(1, {this, &Popup_BattlePassRewards::UpdateTimer});
    m_bpTimerLabel->SetText(Util::TimeLeftToString(std::max(0, seconds), false, false));
}

Routine Popup_BattlePassRewards::InitialScroll() {
    // The view starts at the far end of the track, so a target that is the last tile of the shown
    // track needs no scroll and the popup is never blocked for it.
    m_scrollRect->SetHorizontalNormalizedPosition(1);
    const Handle<BattlePassRewardView> target = CheckThereIsRewardToCollect();
    const Tiles& shown = m_battlePassEvent->m_premiumBattlePassBought ? m_premiumRewardsView : m_freeRewardsView;
    if (!shown.empty() && target == shown.back()) co_return;
    BlockPopup(true);
    co_await Seconds(kFirstScrollDelay);
    // This has to stay the last step: a smooth ScrollToReward stops the routine in m_scrolling,
    // which is this very one.
    GetGoCurrentRewardPos(false);
}

Handle<BattlePassRewardView> Popup_BattlePassRewards::CheckThereIsRewardToCollect() const {
    // With the pass bought, a ready premium reward wins over a ready free one, and the fallback
    // looks at the premium track. Without it the premium tiles are left out, since even a Ready
    // one there cannot be collected. Null means that neither search found a tile.
    if (m_battlePassEvent->m_premiumBattlePassBought) {
        if (const auto tile = LastReady(m_premiumRewardsView)) return tile;
        if (const auto tile = LastReady(m_freeRewardsView)) return tile;
        return LastGiven(m_premiumRewardsView);
    }
    if (const auto tile = LastReady(m_freeRewardsView)) return tile;
    return LastGiven(m_freeRewardsView);
}

void Popup_BattlePassRewards::GetGoCurrentRewardPos(bool direct) {
    const Handle<BattlePassRewardView> target = CheckThereIsRewardToCollect();
    // With no target no scroll will run to lift the blocker, so it is lifted here.
    if (!target) return BlockPopup(false);
    ScrollToReward(target->GetGameObject()->GetComponent<RectTransform>(), direct, kScrollSeconds);
    if (UIJoystickLayer::HasGamepad()) {
        // The selection is kept for the upgrade interstitial's callback, which returns the focus
        // to it. Selecting the tile also makes LateUpdate scroll to it with the shorter focus
        // duration, unless it was the last focused object already.
        m_currentSelection = target->GetGameObject();
        if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelected(m_currentSelection);
    }
}

void Popup_BattlePassRewards::ScrollToReward(Handle<RectTransform> tile, bool direct, float duration) {
    const Handle<RectTransform> view = m_scrollRect->GetGameObject()->GetComponent<RectTransform>();
    // Rebuilding first makes the view's width and the tile's position current before the target is
    // worked out from them.
    Layout::RebuildNow(view);
    const Handle<RectTransform> content = m_scrollRect->content;
    const float targetX = ContentTargetFor(*tile, view->LocalRect().width);
    // The direct way leaves both m_scrolling and the blocker as they are.
    if (direct) {
        content->SetAnchoredPosition({targetX, content->AnchoredPosition().y});
        return;
    }
    // Two scrolls at once would both write the content's position. A stopped scroll never reaches
    // its own unblocking, but the one started in its place does.
    m_scrolling.Stop();
    m_scrolling = StartRoutine(SmoothScroll(targetX, duration));
}

Routine Popup_BattlePassRewards::SmoothScroll(float targetX, float duration) {
    m_scrolltime = 0;
    const Handle<RectTransform> content = m_scrollRect->content;
    const float startX = content->AnchoredPosition().x;
    // The duration is for the way to the first tile; a longer way takes longer.
    const Handle<RectTransform> view = m_scrollRect->GetGameObject()->GetComponent<RectTransform>();
    float firstTileTarget = 0;
    if (!m_freeRewardsView.empty()) {
        const auto first = m_freeRewardsView.front()->GetGameObject()->GetComponent<RectTransform>();
        firstTileTarget = ContentTargetFor(*first, view->LocalRect().width);
    }
    const float reference = std::abs(firstTileTarget - startX);
    // The speed is constant, set by the way to the first tile. Starting at -2000 with the first
    // tile's target at 0, a target of -600 is 1400 of 2000 away, so a duration of 1 becomes 0.7
    // seconds.
    const float scaled = reference > 0 ? duration * std::abs(targetX - startX) / reference : 0;
    // Without a positive time the division in the loop below would fail, so the routine ends here,
    // but still lifts the blocker.
    if (!(scaled > 0)) {
        BlockPopup(false);
        co_return;
    }
    while (true) {
        m_scrolltime += Time::Delta();
        const float t = std::clamp(m_scrolltime / scaled, 0.0f, 1.0f);
        content->SetAnchoredPosition({startX + (targetX - startX) * t, content->AnchoredPosition().y});
        // The check follows the move, so the last pass, with t clamped to 1, puts the content on
        // the target before the loop ends.
        if (m_scrolltime >= scaled) break;
        co_await NextFrame();
    }
    BlockPopup(false);
}

void Popup_BattlePassRewards::LateUpdate() {
    UIPopup::LateUpdate();
    if (!UIJoystickLayer::HasGamepad()) return;
    const Handle<EventSystem> events = EventSystem::Current();
    const Handle<GameObject> focused = events ? events->Selected() : nullptr;
    // Only a change of focus starts a scroll; otherwise each frame would restart it. The new focus
    // is stored even when it is not a tile, so that coming back to the same tile counts as a
    // change again.
    if (focused == m_lastFocused) return;
    m_lastFocused = focused;
    if (!focused || !focused->GetComponent<BattlePassRewardView>()) return;
    ScrollToReward(focused->GetComponent<RectTransform>(), false, kFocusScrollSeconds);
}

void Popup_BattlePassRewards::OnButton_Upgrade() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    // Until the store's remote information has loaded, the player gets a message instead of the
    // purchase popup.
    if (!Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded()) {
        Localization& texts = *Localization::instance();
        PopupManager::Instance()->OpenShowMessage(texts.Get("FE_POPUP_STORE_FAILED"), texts.Get("MGS_ERROR_BUSY"));
        return;
    }
    const Handle<Popup_BuyBattlepass> buy =
        PopupManager::Instance()->GetPopup<Popup_BuyBattlepass>(EPopupType::BuyBattlePass);
    if (!buy) return;
    buy->Setup(this);
    buy->ShowPopup({this, &Popup_BattlePassRewards::OnUpgradeClosed});
}

void Popup_BattlePassRewards::OnUpgradeClosed(ECloseAction action) {
    // Any other way of closing leaves the popup as it was.
    if (action != ECloseAction::AcceptButton) return;
    const Handle<GameObject> object = OpenRewardInterstitial();
    const Handle<InterstitialRewards> interstitial = object->GetComponent<InterstitialRewards>();
    if (interstitial) RefreshInterstitialFor(interstitial);
    // The ticket depends on m_fastPassBought, so the event must already carry the purchase by the
    // time the popup closes.
    m_BPIcon->SetSprite(Atlas::GetBattlePassTicket(m_battlePassEvent->m_fastPassBought));
    m_upgradeButton->SetActive(false);
    m_blankSpace->SetActive(false);
    if (UIJoystickLayer::HasGamepad() && interstitial) {
        if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelected(object);
        // The target is worked out afresh once the interstitial is done, because a bought pass
        // brings the premium track into the search. The jump is direct, and the focus then returns
        // from the interstitial to the chosen tile.
        interstitial->m_callback = {this, [this] {
                                        GetGoCurrentRewardPos(true);
                                        if (const Handle<EventSystem> events = EventSystem::Current())
                                            events->SetSelected(m_currentSelection);
                                    }};
    }
}

// The reward interstitial is reused to present the pass itself: its amount label carries the
// pass's name, the currency icon is hidden and the ticket takes the place of the reward's icon.
void Popup_BattlePassRewards::RefreshInterstitialFor(const Handle<InterstitialRewards>& interstitial) const {
    const bool fast = m_battlePassEvent->m_fastPassBought;
    interstitial->m_amount->SetText(Localization::instance()->Get(fast ? "BATTLEPASS_POPUP_PURCHASE_FAST_NAME"
                                                                       : "BATTLEPASS_POPUP_PURCHASE_PREMIUM_NAME"));
    if (interstitial->m_currencyIcon) interstitial->m_currencyIcon->GetGameObject()->SetActive(false);
    interstitial->m_rewardIcon->SetSprite(Atlas::GetBattlePassTicket(fast));
}

Handle<GameObject> Popup_BattlePassRewards::OpenRewardInterstitial() {
    // The interstitial is made on first use and then kept, placed beside this popup under the same
    // parent rather than inside it.
    if (!m_interstitial) m_interstitial = Instantiate(m_interstitialPrefab, GetTransform()->Parent());
    m_interstitial->SetActive(true);
    return m_interstitial;
}

void Popup_BattlePassRewards::OnButton_Info() {
    PopupManager::Instance()->OpenPopup<Popup_BattlePassInfo>(EPopupType::BattlePassInfo);
}
