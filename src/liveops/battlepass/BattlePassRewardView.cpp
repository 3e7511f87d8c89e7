/*
 * Draws one reward tile and carries out its collection. Setup picks the sku to show, fills in icon
 * and name and calls Refresh, which turns the reward's state into lock, tick, tint and the
 * m_interactable flag. That flag gates OnButton_Collect, which opens an interstitial whose
 * callback runs GiveReward; there the reward is granted, marked as given and saved, and the tile
 * redrawn. With a gamepad, LateUpdate follows the event system's selection, and sparkle and tweens
 * go with it.
 */
#include "liveops/battlepass/BattlePassRewardView.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIJoystickLayer.h"
#include "ui/widgets/UIColorFX.h"

namespace {

using EState = BattlePassEvent::Reward::EState;

// A null handle is skipped, so the optional m_stars and m_mask need no check at the call.
void SetShown(const Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

REGISTER(BattlePassRewardView) {
    FIELD(m_rewardView);
    FIELD(m_rewardIcon);
    FIELD(m_rewarName);
    FIELD(m_tick);
    FIELD(m_lock);
    OPTIONAL_FIELD(m_stars);
    OPTIONAL_FIELD(m_mask);
    FIELD(m_button);
    OPTIONAL_FIELD(m_tweens);
    FIELD(m_colorCollected);
    FIELD(m_colorNormal);
    FIELD(m_bgImage);
    OPTIONAL_FIELD(m_pointerImage);
    OPTIONAL_FIELD(m_pointerDown);
    OPTIONAL_FIELD(m_uIColorFX);
    OPTIONAL_FIELD(m_accessoriesLabel);
    MESSAGE(OnButton_Collect);
    MESSAGE(OnButton_Info);
}

// The reward must not be null, as it is read at once. The index and isDAZ are only stored here:
// GiveReward uses isDAZ to choose the manager, and the index matters for the game event one alone.
void BattlePassRewardView::Setup(const Ref<Reward>& reward, int index, bool usePointerDown, bool isDAZ) {
    if (usePointerDown) {
        if (m_pointerImage) m_pointerImage->GetGameObject()->SetActive(false);
        if (m_pointerDown) m_pointerDown->GetGameObject()->SetActive(true);
    } else if (m_pointerDown) {
        m_pointerDown->GetGameObject()->SetActive(false);
    }
    m_reward = reward;
    mIndex = index;
    m_isDAZ = isDAZ;
    // The background's present colour becomes the normal tint, replacing the field's value. It has
    // to be read before ShowNothingToWin or Refresh tints the image, or the dimmed colour would be
    // kept as the normal one.
    m_colorNormal = m_bgImage->GetColor();
    if (reward->IsEmpty()) {
        m_rewardView->SetActive(false);
        ShowNothingToWin();
        return;
    }
    std::string sku = reward->mRewardSku;
    // A main sku already marked as used is still the one shown. Only the receivable case sets
    // m_isMainReward, which later makes OnButton_Collect pass the main sku to the interstitial.
    if (reward->mMainRewardSkuUsed) {
        sku = reward->mMainRewardSku;
    } else if (BattlePassManager::IsMainSkuReceivable(*reward)) {
        sku = reward->mMainRewardSku;
        m_isMainReward = true;
    }
    if (m_accessoriesLabel) m_accessoriesLabel->GetGameObject()->SetActive(false);
    // A sku is tried as a shark, then as a shop item, and otherwise counts as an amount of
    // currency. Only the shop item branch sets m_shopItem, so the other kinds leave OnButton_Info
    // nothing to open.
    if (GameProgress::IsRewardSkuAShark(sku)) {
        const SharkType shark = GameProgress::GetRewardSkuShark(sku);
        const Ref<Sprite> icon = MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(shark);
        m_rewardIcon->SetSprite(icon);
        m_rewardIcon->SetEnabled(static_cast<bool>(icon));
        m_rewarName->SetText(Rozu::_Instance->_SharkStats->GetStats(shark)->LocalisedShortName());
    } else if (GameProgress::IsRewardSkuAnItem(sku)) {
        m_shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(sku);
        m_rewardIcon->SetSprite(Atlas::GetShopItem(sku));
        m_rewarName->SetText(m_shopItem ? m_shopItem->LocalisedName() : sku);
        if (m_accessoriesLabel) AccessoriesSetManager::ShowTierLabel(m_accessoriesLabel, sku);
    } else {
        m_rewardIcon->SetSprite(Atlas::GetCurrencyIconByAmount(reward->mRewardAmount, sku != "Coins" ? 1 : 0));
        m_rewarName->SetText(ToText(reward->mRewardAmount, "N0", Localization::instance()->CurrentCultureInfo()));
    }
    // Tweens found in the children, inactive ones included, join those already listed; the search
    // keeps the same tween from being listed twice.
    for (const Handle<TweenAnimation>& tween :
         GetGameObject()->GetComponentsInChildren<TweenAnimation>(Inactive::Include))
        if (std::ranges::find(m_tweens, tween) == m_tweens.end()) m_tweens.push_back(tween);
    Refresh();
}

void BattlePassRewardView::Refresh() {
    if (m_reward) Refresh(m_reward->mState);
}

void BattlePassRewardView::SetTint(Color color) {
    m_bgImage->SetColor(color);
    if (m_pointerImage) m_pointerImage->SetColor(color);
    m_rewardIcon->SetColor(color);
}

void BattlePassRewardView::ShowSparkle(bool show) {
    SetShown(m_stars, show);
    SetShown(m_mask, show);
}

// A tier that gives nothing is a dimmed card: no lock, tick or sparkle suggests a prize behind it.
void BattlePassRewardView::ShowNothingToWin() {
    SetShown(m_lock, false);
    SetShown(m_tick, false);
    ShowSparkle(false);
    SetTint(m_colorCollected);
    m_interactable = false;
    m_button->SetInteractable(false);
}

void BattlePassRewardView::Refresh(Reward::EState state) {
    // Everything is paused first, so the ready branch is the only one that has to start tweens
    // again.
    EnableTweens(false);
    if (m_reward->IsEmpty()) {
        ShowNothingToWin();
        return;
    }
    // A free reward always passes. A premium one needs a current event with the pass bought;
    // without it, even a Ready reward shows the lock and cannot be collected.
    const bool premiumOwned =
        !m_reward->mIsPremium || (BattlePassManager::Instance()->GetCurrentEvent() &&
                                  BattlePassManager::Instance()->GetCurrentEvent()->m_premiumBattlePassBought);
    switch (state) {
        case EState::Given:
            SetShown(m_lock, false);
            SetShown(m_tick, true);
            ShowSparkle(false);
            SetTint(m_colorCollected);
            // EnableTweens only pauses, so the scale is put back to 1 here in case an animation
            // stopped partway.
            m_rewardView->GetTransform()->SetLocalScale(Vector3(1));
            m_interactable = false;
            break;
        case EState::Ready:
            SetShown(m_tick, false);
            SetTint(m_colorNormal);
            if (premiumOwned) {
                SetShown(m_lock, false);
                m_interactable = true;
                // With a gamepad, sparkle and tweens are left to OnSetSelected, which shows them
                // on the selected tile.
                if (!UIJoystickLayer::HasGamepad()) {
                    ShowSparkle(true);
                    EnableTweens(true);
                }
            } else {
                SetShown(m_lock, true);
                ShowSparkle(false);
                m_interactable = false;
            }
            break;
        case EState::Locked:
            SetShown(m_tick, false);
            SetShown(m_lock, true);
            ShowSparkle(false);
            SetTint(m_colorNormal);
            m_interactable = false;
            break;
    }
    m_button->SetInteractable(m_interactable);
}

void BattlePassRewardView::EnableTweens(bool enable) {
    for (const Handle<TweenAnimation>& tween : m_tweens) {
        if (!tween) continue;
        if (enable) {
            tween->Play();
        } else {
            tween->Pause();
        }
    }
    // The colour effect is not in m_tweens, so it is reset on its own.
    if (!enable && m_uIColorFX) m_uIColorFX->SetBrightness(0);
}

void BattlePassRewardView::OnButton_Collect() {
    if (!m_interactable) return;
    SetShown(m_tick, true);
    m_rewardView->GetTransform()->SetLocalScale(Vector3(1));
    EnableTweens(false);
    m_interactable = false;  // one collection, however fast the taps come
    const std::string sku = m_isMainReward ? m_reward->mMainRewardSku : m_reward->mRewardSku;
    PopupManager& popups = *PopupManager::Instance();
    // The popup behind is switched off while the interstitial is up. Both the callback and the
    // fallback below must switch it on again, or its controls would stay dead.
    const Handle<UIPopup> popup = popups.GetCurrentPopup<UIPopup>();
    if (popup) popup->ActivateSelectables(false);
    // Nothing is granted at this point: GiveReward waits for the callback, so the tick already
    // shows while the reward's state is still unchanged.
    const Handle<InterstitialRewards> interstitial = popups.OpenRewardInterstitial(
        sku, m_reward->mRewardAmount, {this, [this, popup] {
                                           GiveReward();
                                           if (UIJoystickLayer::HasGamepad()) {
                                               if (const Handle<EventSystem> events = EventSystem::Current())
                                                   events->SetSelected(GetGameObject());
                                           }
                                           if (popup) popup->ActivateSelectables(true);
                                       }});
    if (!interstitial) {
        // No interstitial to show it: give it at once rather than leave the tile stuck.
        GiveReward();
        if (popup) popup->ActivateSelectables(true);
        return;
    }
    if (UIJoystickLayer::HasGamepad()) {
        if (const Handle<EventSystem> events = EventSystem::Current())
            events->SetSelected(interstitial->GetGameObject());
    }
}

void BattlePassRewardView::GiveReward() {
    // A second call for the same reward grants nothing.
    if (m_reward->mState == EState::Given) return;
    if (m_isDAZ) {
        if (const auto events = GameEventsManagersController::Instance(); events->GameEventManager)
            events->GameEventManager->GiveReward(m_reward, GetTransform(), mIndex);
    } else {
        BattlePassManager::Instance()->GiveReward(m_reward, GetTransform());
    }
    // The state changes before the save, so that SaveGame runs with the reward already given, and
    // before Refresh, which reads it to dim the tile.
    m_reward->mState = EState::Given;
    Rozu::SaveGame();
    Refresh();
}

void BattlePassRewardView::OnButton_Info() {
    if (Rozu::_Instance->_FlowManager->State == FlowManager::EState::InGame) return;
    // A tap on a collectable tile collects it instead of opening the item's details.
    if (m_reward && m_reward->mState == EState::Ready && m_interactable) return OnButton_Collect();
    if (!m_shopItem) return;
    if (const Handle<Popup_BuyItem> buy = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem)) {
        buy->SetupTarvo(m_shopItem, nullptr, true, false, {});
        buy->ShowPopup();
    }
}

void BattlePassRewardView::LateUpdate() {
    const Handle<EventSystem> events = EventSystem::Current();
    const bool selected = events && events->Selected() == GetGameObject();
    // The selection is polled every frame but passed on only when it changes, so the tweens are
    // not started afresh each frame.
    if (selected != m_isSelected) OnSetSelected(selected);
}

void BattlePassRewardView::OnSetSelected(bool selected) {
    m_isSelected = selected;
    // The flag is recorded in any case; without a gamepad the tile keeps the look that Refresh
    // gave it.
    if (!UIJoystickLayer::HasGamepad()) return;
    EnableTweens(selected && m_interactable);
    m_rewardView->GetTransform()->SetLocalScale(Vector3(1));
    ShowSparkle(selected && m_interactable);
}
