/*
 * Shows a yearly event's phase, batteries and prize, and handles playing, claiming or buying.
 * Setup stores the manager, the first reward and its shop item, and the later handlers work from
 * these. SetReward draws the reward's state and runs again after GiveReward has changed it. The
 * bar is filled apart from Setup, by a short routine begun in Start, because it depends on the
 * laid-out width. The currency display is hidden for as long as the popup lives.
 */
#include "liveops/gameevents/Popup_GGJamRewards_2024.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/platform/Browser.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"

REGISTER(Popup_GGJamRewards_2024) {
    FIELD(m_description);
    FIELD(m_fillBar);
    FIELD(m_goals);
    FIELD(m_batteriesAmount);
    FIELD(m_rewardClaimed);
    FIELD(m_lock);
    FIELD(m_particles);
    FIELD(m_glowTop);
    FIELD(m_glowBottom);
    FIELD(m_tween);
    FIELD(m_statLabel);
    FIELD(m_amountLabel);
    FIELD(m_batteriesText);
    FIELD(m_batteriesContainer);
    FIELD(m_playbutton);
    FIELD(m_goalIdle);
    FIELD(m_goalCurrent);
    FIELD(m_goalCurrentBG);
    MESSAGE(OnButton_Play);
    MESSAGE(OnButton_ClaimReward);
    MESSAGE(OnButton_Info);
    MESSAGE(OnButton_Logo);
}

namespace {

constexpr std::string_view kInfoPopup = "UIPrefabs/Popups/BaseInterstitial_Info";

// A goal that lacks the named child, or whose child has no graphic, is passed over, so goals need
// not all be built alike.
void Paint(const Handle<GameObject>& goal, std::string_view child, Color color) {
    if (const Handle<Graphic> graphic = Util::FindSubObject<Graphic>(goal, child)) graphic->SetColor(color);
}

}  // namespace

// Paired with OnDestroy, which brings the currency display back; a change to one needs the same
// change in the other.
void Popup_GGJamRewards_2024::Awake() {
    UIPopup::Awake();
    if (const Handle<CurrencyManager>& currencies = CurrencyManager::Instance()) currencies->HideUICurrency();
}

void Popup_GGJamRewards_2024::OnDestroy() {
    if (const Handle<CurrencyManager>& currencies = CurrencyManager::Instance()) currencies->EnableUICurrency();
}

void Popup_GGJamRewards_2024::Setup() {
    m_gameEventManager = GameEventsManagersController::Instance()->GameEventManager.As<GameEventManager2024>();
    if (!m_gameEventManager) return;
    m_description->SetText(m_gameEventManager->GetDescription());
    // A count that the manager cannot give is shown as blank text.
    m_batteriesAmount->SetText(m_gameEventManager->GetBattriesCollected().value_or(std::string()));
    const auto& rewards = m_gameEventManager->GetRewards();
    // Only the first reward is used. With an empty list m_reward is null, and SetReward and
    // GiveReward then do nothing.
    m_reward = rewards.empty() ? nullptr : rewards.front();
    m_shopItem = m_reward && Rozu::_Instance ? Rozu::_Instance->_ShopManager->GetItemFromName(m_reward->mMainRewardSku)
                                             : nullptr;
    if (const Handle<Accessory> accessory = m_shopItem ? ShopManager::GetAccessoryPrefab(m_shopItem) : nullptr) {
        // The label takes the second of the comma-separated effects: "+10 speed, +5 bite" would
        // show "+5 bite". With a single effect it keeps the text it had.
        const std::vector<std::string> parts = Text::Split(accessory->m_gameplayEffects.GetItemText(), ',');
        if (parts.size() > 1) m_statLabel->SetText(std::string(Text::Trim(parts[1])));
    }
    SetReward();
    InitGoals();

    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const bool locked = sharks && sharks->CurrentStats()->m_progress.playLocked;
    // A novelty shark bars Play unless the event admits special sharks.
    const bool novelty = sharks && sharks->IsCurrentNoveltyShark() && !m_gameEventManager->SpecialSharksAvailable;
    if (!m_gameEventManager->IsPlayButtonAvailable() || locked || novelty) {
        DisablePlay();
        // DisablePlay stops the clicks; the greyed look comes from this separate component, where
        // the button has one.
        if (const Handle<ButtonAddOns> look = m_playbutton->GetComponent<ButtonAddOns>()) look->RenderAs_Disabled();
    }

    const Ref<Localization> texts = Localization::instance();
    if (m_gameEventManager->GameEventEnded()) {
        m_amountLabel->GetGameObject()->SetActive(false);
        m_batteriesText->SetText(texts->Get("FE_GENERIC_EVENT_COMPLETED"));
        m_batteriesContainer->SetActive(false);
    } else {
        m_amountLabel->SetText(m_gameEventManager->GetBattriesCollected().value_or(std::string()));
        m_batteriesText->SetText(texts->Get("TID_POPUP_DAZ2024_MAIN_BATTERIES_TOOLTIP"));
    }
}

// Works one way: the code here never makes the button interactable again, so it doesn't matter
// whether SetReward or Setup calls it first.
void Popup_GGJamRewards_2024::DisablePlay() { m_playbutton->SetInteractable(false); }

// Draws the Given and Ready states; in any other state the prefab's look stays as it is. It can be
// called again after a change of state.
void Popup_GGJamRewards_2024::SetReward() {
    if (!m_reward) return;
    using EState = BattlePassEvent::Reward::EState;
    if (m_reward->mState == EState::Given) {
        m_rewardClaimed->SetActive(true);
        DisablePlay();
        m_glowTop->SetActive(false);
        m_glowBottom->SetActive(false);
        m_particles->SetActive(false);
        if (m_tween) m_tween->Pause();
    } else if (m_reward->mState == EState::Ready) {
        m_lock->SetActive(false);
        m_glowTop->SetActive(true);
        m_glowBottom->SetActive(true);
        m_particles->SetActive(true);
        if (m_tween) m_tween->Play();
    }
}

// Phases count from zero. In phase 1 of three goals, goal 0 keeps its prefab look, goal 1 gets the
// current colours and the pointer, and goal 2 gets the idle colour on its top.
void Popup_GGJamRewards_2024::InitGoals() {
    const int phase = m_gameEventManager ? m_gameEventManager->mCurrentPhase : 0;
    for (int index = 0; index < std::ssize(m_goals); ++index) {
        const Handle<GameObject> goal = m_goals[static_cast<size_t>(index)]->GetGameObject();
        const Handle<GameObject> pointer = Util::FindSubObject(goal, "ICPointer");
        // Hidden on every goal first, so that only the current one ends up with a pointer.
        if (pointer) pointer->SetActive(false);
        if (index == phase) {
            Paint(goal, "BGTop", m_goalCurrent);
            Paint(goal, "BG", m_goalCurrentBG);
            if (pointer) pointer->SetActive(true);
            Paint(goal, "TxtYear", m_goalCurrent);
            if (const Handle<RectTransform> year = Util::FindSubObject<RectTransform>(goal, "TxtYear")) {
                // The year swings between its own height and kYearBobY without end, half a second
                // each way. The x of 0 has no effect, as the tween is limited to Y.
                Tweens::AnchoredMove(year, {0, kYearBobY}, kYearBobSeconds, TweenAxes::Y)
                    ->SetEase(Ease::Linear)
                    ->SetLoops(Tween::kEndless, LoopType::Yoyo);
            }
            if (const Handle<GameObject> fade = Util::FindSubObject(goal, "BGFade")) {
                for (const Handle<TweenAnimation>& animation : fade->GetComponents<TweenAnimation>()) animation->Play();
            }
        } else if (index > phase) {
            Paint(goal, "BGTop", m_goalIdle);
        }
    }
}

void Popup_GGJamRewards_2024::Start() {
    UIPopup::Start();
    StartRoutine(FillBarSoon());
}

// Setup must have run before this delay is over: InitFillBar reads the phase once, and without a
// manager it takes phase 0, which is an empty bar.
Routine Popup_GGJamRewards_2024::FillBarSoon() {
    co_await RealSeconds(kFillDelaySeconds);  // once the layout has given the bar its width
    InitFillBar();
}

void Popup_GGJamRewards_2024::InitFillBar() {
    const int phase = m_gameEventManager ? m_gameEventManager->mCurrentPhase : 0;
    m_maxWidth = m_fillBar->Width();
    // The right inset is what remains unfilled. A width of 900 gives 900 in phase 0, 600 in phase
    // 1 and 0 in phase 3. The divisor is a fixed three, whatever the size of m_goals. As the width
    // is measured from the bar that this line shrinks, a second call would start from the
    // shortened bar.
    Tarvo::RectTransformExtensions::SetRight(m_fillBar, m_maxWidth - m_maxWidth / 3 * static_cast<float>(phase));
}

void Popup_GGJamRewards_2024::OnButton_Play() {
    // The callback is set before Close so that the closing can run it. It has no owner and
    // captures nothing of the popup, because the run starts half a second later; the menu is
    // looked up only at that point.
    SetOnCloseCallback({kNoOwner, [](ECloseAction) {
                            Rozu::Wait(kPlayDelaySeconds,
                                       {kNoOwner, [] {
                                            const Handle<UIMenu_Main> menu =
                                                MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
                                            if (menu) menu->OnButton_Play(true);
                                        }});
                        }});
    Close(ECloseAction::PopupXButton);
}

void Popup_GGJamRewards_2024::OnButton_ClaimReward() {
    if (m_reward && m_reward->mState == BattlePassEvent::Reward::EState::Ready) {
        // Nothing is granted yet: GiveReward is handed over as the interstitial's callback.
        PopupManager::Instance()->OpenRewardInterstitial(m_reward->mMainRewardSku, 1,
                                                         {this, &Popup_GGJamRewards_2024::GiveReward});
        return;
    }
    // Every state but Ready comes here, where the button offers the prize's shop item for sale
    // instead.
    if (!m_shopItem) return;
    const Handle<Popup_BuyItem> popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    if (!popup) return;
    popup->Setup(m_shopItem, nullptr, true, false, {});
    popup->ShowPopup();
}

void Popup_GGJamRewards_2024::GiveReward() {
    // The state is tested again because this runs later than the click. A repeated call finds
    // Given and returns, so the prize is granted once.
    if (!m_gameEventManager || !m_reward || m_reward->mState != BattlePassEvent::Reward::EState::Ready) return;
    m_gameEventManager->GiveReward(m_reward, nullptr, 0);
    // Changed before SetReward, which reads it to draw the claimed look.
    m_reward->mState = BattlePassEvent::Reward::EState::Given;
    SetReward();
    Rozu::SaveGame(true);
}

void Popup_GGJamRewards_2024::OnButton_Info() {
    if (const Handle<GameObject> info = Resources::Load<GameObject>(kInfoPopup))
        GUIRoot::Instance()->AddToPopupLayer(info, true);
}

void Popup_GGJamRewards_2024::OnButton_Logo() {
    // A missing or empty link returns before the report, so only clicks that go on to open the
    // page are counted.
    if (!m_gameEventManager || !m_gameEventManager->Link || m_gameEventManager->Link->empty()) return;
    TarvoAnalytics::ReportUIButtonClick("daz24_SignIn", "main_menu");
    Browser::Open(*m_gameEventManager->Link);
}
