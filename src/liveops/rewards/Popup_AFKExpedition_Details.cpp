/*
 * Lets the player fill an expedition's places with sharks and then start it. Setup makes one slot
 * view per place and one choice view per owned shark that is not on a mission, sorted into basic,
 * special and evolved groups. Tapping a slot shows the choices that fit it, and tapping a choice
 * writes the pair into m_selectedSharks, the map that the button state and the dispatch both read.
 * Quick dispatch goes through the same two tap handlers instead of writing the map itself.
 * Dispatch changes the mission object, saves the game and closes the popup, in that order.
 */
#include "liveops/rewards/Popup_AFKExpedition_Details.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "liveops/rewards/DailyRewardTiles.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/Atlas.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

using ESharkSlots = AFKManager::ESharkSlots;
using ChoiceState = AFKSelectSharkView::EState;

std::string SlotKey(ESharkSlots slot) {
    switch (slot) {
        case ESharkSlots::Any: return "FE_POPUP_DISPATCH_SLOT_ANY_SHARK";
        case ESharkSlots::Basic: return "FE_POPUP_DISPATCH_SLOT_BASIC_SHARK";
        case ESharkSlots::Special: return "FE_POPUP_DISPATCH_SLOT_SPECIAL";
        case ESharkSlots::Evolved: return "FE_POPUP_DISPATCH_SLOT_EVOLVED";
        // A specific place has no key of its own, because its label is the name of the shark it
        // needs.
        case ESharkSlots::Specific: return {};
    }
    return {};
}

std::string ShortNameOf(SharkType shark) {
    // The check comes before GetStats, so a type such as none gives an empty name instead of a
    // stats lookup.
    if (!SharkStats::IsPlayable(shark)) return {};
    return Rozu::_Instance->_SharkStats->GetStats(shark)->LocalisedShortName();
}

void Append(Popup_AFKExpedition_Details::SharkViews& to, const Popup_AFKExpedition_Details::SharkViews& views) {
    to.insert(to.end(), views.begin(), views.end());
}

}  // namespace

REGISTER(AFKSharkSlotView) {
    FIELD(m_sharkIcon);
    FIELD(m_slotText);
    FIELD(m_plus);
    FIELD(m_frame);
    FIELD(m_frameColorSelected);
}

REGISTER(AFKSelectSharkView) {
    FIELD(m_sharkImage);
    FIELD(m_sharkName);
    FIELD(m_unselect);
    FIELD(m_frame);
    FIELD(m_frameColorSelected);
}

REGISTER(Popup_AFKExpedition_Details) {
    FIELD(m_title);
    FIELD(m_rewardIcon);
    FIELD(m_rewardAmount);
    FIELD(m_slotTemplate);
    FIELD(m_sharkTemplate);
    FIELD(m_buttonDispatch);
    FIELD(m_buttonQuickDispatch);
    FIELD(m_messages);
    FIELD(m_sharksContainer);
    FIELD(m_sharksContentTransform);
    MESSAGE(OnButton_Dispatch);
    MESSAGE(OnButton_QuickDispatch);
}

// A place

void AFKSharkSlotView::Setup(ESharkSlots slot, SharkType specificShark) {
    m_sharkSlot = slot;
    if (slot == ESharkSlots::Specific) {
        // Stored for this kind alone; in the other kinds the field stays none and CandidatesFor
        // does not read it.
        m_specificSharkNeeded = specificShark;
        m_slotText->SetText(ShortNameOf(specificShark));
    } else {
        m_slotText->SetText(Localization::instance()->Get(SlotKey(slot)));
    }
    // Must be read before the first SetSelected(true), or the highlight colour would be kept as
    // the colour to go back to.
    m_frameColorOriginal = m_frame->GetColor();
}

void AFKSharkSlotView::SetShark(SharkType shark) {
    // Recorded before the icon is requested, because the callback compares against it to tell
    // whether its answer is still wanted.
    m_selectedSharkType = shark;
    if (shark == SharkType::none) {
        m_sharkIcon->GetGameObject()->SetActive(false);
        m_plus->SetActive(true);
        return;
    }
    const Handle<AFKSharkSlotView> self = this;
    MENUS::SharkIconsLoader::Instance()->GetWhenLoaded(
        shark, {this, [self, shark](const MENUS::SharkIconsLoader::Answer& answer) {
                    // The icon may arrive after the view is gone or after another choice. If shark
                    // A is picked and then B before A's icon has loaded, A's answer finds B
                    // recorded and is dropped. A failed load also returns here and leaves the
                    // place looking as it did.
                    if (!self || self->m_selectedSharkType != shark || !answer) return;
                    self->m_sharkIcon->SetSprite(answer->second);
                    self->m_sharkIcon->GetGameObject()->SetActive(true);
                    self->m_plus->SetActive(false);
                }});
}

void AFKSharkSlotView::SetSelected(bool selected) {
    m_frame->SetColor(selected ? m_frameColorSelected : m_frameColorOriginal);
}

// A shark to choose

void AFKSelectSharkView::Setup(SharkType shark) {
    m_sharkType = shark;
    m_sharkImage->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(shark));
    std::string name = ShortNameOf(shark);
    // A playable shark whose localised short name is empty falls back to its shortName(), used as
    // a localization key. A shark that is not playable keeps an empty label.
    if (name.empty() && SharkStats::IsPlayable(shark)) {
        name = Localization::instance()->Get(Rozu::_Instance->_SharkStats->GetStats(shark)->shortName());
    }
    m_sharkName->SetText(name);
    m_unselect->SetActive(false);
}

// Available and Unseleted both give a black frame and differ just in the m_unselect marker. Since
// a view starts as Available, setting that state first changes nothing and the frame keeps the
// colour it was built with.
void AFKSelectSharkView::SetState(EState state) {
    if (state == mState) return;
    mState = state;
    m_unselect->SetActive(state == EState::Unseleted);
    m_frame->SetColor(state == EState::Selected ? m_frameColorSelected : Color::kBlack);
}

// The popup

void Popup_AFKExpedition_Details::Awake() {
    UIPopup::Awake();
    m_buttonDispatchAddOns = m_buttonDispatch->GetComponent<ButtonAddOns>();
    m_buttonQuickDispatchAddOns = m_buttonQuickDispatch->GetComponent<ButtonAddOns>();
    // The list stays hidden until a slot with candidates is selected; until then the message label
    // asks for a selection.
    m_sharksContainer->SetActive(false);
    m_viewPort = RectTransform::Require(*m_sharksContainer->GetTransform()->Parent());
    m_messages->SetText(Localization::instance()->Get("FE_POPUP_SELECT_SHARKS_MESSAGES"));
}

// Serves one mission per popup instance, because both templates are destroyed on the way and could
// not be copied again. The mission must not be null.
void Popup_AFKExpedition_Details::Setup(const Ref<AFKManager::AFKMission>& mission) {
    mMission = mission;
    m_title->SetText(Localization::instance()->Get(mission->m_title));
    if (mission->mReward) {
        const AFKManager::Reward& reward = *mission->mReward;
        // The main reward is shown while it is named and not yet owned; otherwise the base reward
        // takes its place, so an owned main item is not advertised again.
        const bool mainShown = !reward.mMainRewardSku.empty() && !GameProgress::OwnsReward(reward.mMainRewardSku);
        const std::string shown = mainShown ? reward.mMainRewardSku : reward.mRewardSku;
        if (shown == "Coins" || shown == "Gems") {
            const int currency = static_cast<int>(shown == "Gems" ? ECurrencyType::Gems : ECurrencyType::Coins);
            m_rewardIcon->SetSprite(Atlas::GetCurrencyIconByAmount(reward.mRewardAmount, currency));
            m_rewardAmount->SetText(
                Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", reward.mRewardAmount));
        } else {
            // An item has no amount to show. A sku that is neither currency nor item leaves the
            // icon's sprite unchanged.
            m_rewardAmount->GetGameObject()->SetActive(false);
            if (GameProgress::IsRewardSkuAnItem(shown)) m_rewardIcon->SetSprite(Atlas::GetShopItem(shown));
        }
    } else {
        m_rewardIcon->GetGameObject()->SetActive(false);
        m_rewardAmount->SetText("");
    }

    AFKManager& manager = *AFKManager::Instance();
    const std::vector<ESharkSlots> slots = manager.GetMissionSharkSlots(mission->m_difficulty);
    // This is the crew size that counts as full, both for the button state and for the dispatch
    // itself.
    m_slotsCount = static_cast<int>(slots.size());
    const Handle<Transform> slotsParent = m_slotTemplate->GetTransform()->Parent();
    for (const ESharkSlots kind : slots) {
        const Handle<AFKSharkSlotView> slot = Instantiate(m_slotTemplate, slotsParent);
        slot->GetGameObject()->SetActive(true);
        slot->Setup(kind, mission->m_specificSharkType);
        slot->SetShark(SharkType::none);
        if (const auto button = slot->GetComponent<Button>()) {
            // The slot handle is captured by value, since the loop variable is gone by the time a
            // click arrives.
            button->onClick += {this, [this, slot] { OnSelect_Slot(slot); }};
        }
        m_view.push_back(slot);
    }
    Destroy(m_slotTemplate->GetGameObject());

    m_sharksParent = m_sharkTemplate->GetTransform()->Parent();
    const std::vector<SharkType>& away = manager.GetSharkInMissions();
    for (const SharkType shark : Rozu::_Instance->_SharkStats->GetOwnedSharks()) {
        // Sharks already out on a mission get no choice view at all, so neither a tap nor quick
        // dispatch can send them twice.
        if (std::ranges::count(away, shark) > 0) continue;
        const Handle<AFKSelectSharkView> choice = Instantiate(m_sharkTemplate, m_sharksParent);
        choice->Setup(shark);
        if (const auto button = choice->GetComponent<Button>()) {
            button->onClick += {this, [this, choice] { OnSelectShark(choice); }};
        }
        // Evolved is tested before novelty, so a shark that is both lands in the evolved group.
        // CandidatesFor repeats this order when it looks for a specific shark; the two must change
        // together or that shark would be searched for in the wrong group.
        if (SharkStats::IsEvolvedShark(shark)) {
            m_evolvedSharkView.push_back(choice);
        } else if (!SharkStats::IsNoveltyShark(shark)) {
            m_basicSharkViews.push_back(choice);
        } else {
            m_specialSharkViews.push_back(choice);
        }
        // Choices start hidden and ShowSharks reveals them when a slot that accepts them is
        // selected.
        choice->GetGameObject()->SetActive(false);
    }
    Destroy(m_sharkTemplate->GetGameObject());
    // Nothing is chosen yet, so this disables the button, unless the mission has no places, where
    // 0 equals 0 and counts as full.
    CheckDispatchButtonState();
    if (!m_view.empty()) FocusDailyRewardButton(m_view.front()->GetGameObject());
}

// Compares the number of filled slots with the number of places: with three places and two sharks
// chosen the button stays disabled. It has to run after each change to m_selectedSharks.
void Popup_AFKExpedition_Details::CheckDispatchButtonState() {
    const bool full = static_cast<int>(m_selectedSharks.size()) == m_slotsCount;
    if (const auto button = m_buttonDispatch->GetComponent<Button>()) button->SetInteractable(full);
    if (m_buttonDispatchAddOns) {
        if (full) {
            m_buttonDispatchAddOns->RenderAs_Normal();
        } else {
            m_buttonDispatchAddOns->RenderAs_Disabled();
        }
    }
}

// Returns the choice views that fit a slot by kind, without regard to whether another slot holds
// them; ShowSharks and GetRandomView deal with that. A specific place gives at most one view, and
// an empty list when the needed shark is away or not owned.
Popup_AFKExpedition_Details::SharkViews Popup_AFKExpedition_Details::CandidatesFor(const AFKSharkSlotView& slot) const {
    SharkViews candidates;
    switch (slot.m_sharkSlot) {
        case ESharkSlots::Any:
            Append(candidates, m_basicSharkViews);
            Append(candidates, m_specialSharkViews);
            Append(candidates, m_evolvedSharkView);
            break;
        case ESharkSlots::Specific: {
            const SharkType needed = slot.m_specificSharkNeeded;
            const SharkViews& group = SharkStats::IsEvolvedShark(needed)    ? m_evolvedSharkView
                                      : !SharkStats::IsNoveltyShark(needed) ? m_basicSharkViews
                                                                            : m_specialSharkViews;
            if (const auto choice = GetSeletSharkViewFromSharktype(group, needed)) candidates.push_back(choice);
            break;
        }
        case ESharkSlots::Basic: candidates = m_basicSharkViews; break;
        case ESharkSlots::Special: candidates = m_specialSharkViews; break;
        case ESharkSlots::Evolved: candidates = m_evolvedSharkView; break;
    }
    return candidates;
}

void Popup_AFKExpedition_Details::ShowSharks(const Handle<AFKSharkSlotView>& slot, bool visible) {
    const SharkViews candidates = CandidatesFor(*slot);
    if (candidates.empty()) {
        NoSharksAvailable();
        return;
    }
    // All candidates are switched first and the ones held by other slots are hidden afterwards. In
    // the opposite order this loop would reveal them again, and a shark could be given to two
    // places.
    for (const Handle<AFKSelectSharkView>& choice : candidates) choice->GetGameObject()->SetActive(visible);
    for (const auto& [filled, choice] : m_selectedSharks) {
        if (filled == slot) {
            choice->SetState(ChoiceState::Selected);
        } else {
            choice->GetGameObject()->SetActive(false);
        }
    }
    // SetAllViewsState works on this list, so ShowSharks has to run before the states are set.
    m_currentViews = candidates;
    ShowSharksContainer();
}

// Returns an empty handle when the list has no view for this shark, so callers test the result
// before using it.
Handle<AFKSelectSharkView> Popup_AFKExpedition_Details::GetSeletSharkViewFromSharktype(const SharkViews& views,
                                                                                       SharkType shark) {
    const auto found = std::ranges::find_if(views, [shark](const auto& view) { return view->m_sharkType == shark; });
    return found == views.end() ? Handle<AFKSelectSharkView>() : *found;
}

// Reuses the prompt label for the error, which takes the place of the list; ShowSharksContainer
// swaps them back.
void Popup_AFKExpedition_Details::NoSharksAvailable() {
    m_sharksContainer->SetActive(false);
    m_messages->SetText(Localization::instance()->Get("FE_POPUP_DISPATCH_ERROR_MSG_NO_OPTIONS"));
    m_messages->GetGameObject()->SetActive(true);
}

void Popup_AFKExpedition_Details::ShowSharksContainer() {
    m_sharksContainer->SetActive(true);
    m_messages->GetGameObject()->SetActive(false);
}

void Popup_AFKExpedition_Details::SetAllViewsState(ChoiceState state, const Handle<AFKSelectSharkView>& except) {
    for (const Handle<AFKSelectSharkView>& choice : m_currentViews) {
        // A null exception matches no view, so passing nullptr changes the whole list.
        if (choice != except) choice->SetState(state);
    }
}

void Popup_AFKExpedition_Details::OnSelect_Slot(const Handle<AFKSharkSlotView>& slot) {
    // Selecting the current slot again is a no-op, which lets quick dispatch call this for a slot
    // without checking first.
    if (slot == m_currentSharkSlot) return;
    if (m_currentSharkSlot) {
        // The old slot's choices are hidden before the new slot's are shown, because the two lists
        // may overlap. Going from a Basic to an Any place in reverse order would hide the basic
        // sharks that the new place also accepts.
        ShowSharks(m_currentSharkSlot, false);
        m_currentSharkSlot->SetSelected(false);
    }
    m_currentSharkSlot = slot;
    ShowSharks(slot, true);
    slot->SetSelected(true);
    if (const auto held = m_selectedSharks.find(slot); held != m_selectedSharks.end()) {
        // When a filled slot is opened again, its own shark is marked as selected and the other
        // candidates as Unseleted. An empty slot shows them as Available instead.
        SetAllViewsState(ChoiceState::Unseleted, held->second);
        held->second->SetState(ChoiceState::Selected);
    } else {
        SetAllViewsState(ChoiceState::Available, nullptr);
    }
    FocusDailyRewardButton(slot->GetGameObject());
}

void Popup_AFKExpedition_Details::OnSelectShark(const Handle<AFKSelectSharkView>& shark) {
    const Handle<AFKSharkSlotView> slot = m_currentSharkSlot;
    if (!slot) return;
    const auto held = m_selectedSharks.find(slot);
    // Tapping the shark that the slot already holds takes it out. The entry is erased rather than
    // emptied, so that the map's size keeps counting filled slots.
    if (held != m_selectedSharks.end() && held->second == shark) {
        m_selectedSharks.erase(held);
        slot->SetShark(SharkType::none);
        shark->SetState(ChoiceState::Available);
        CheckDispatchButtonState();
        return;
    }
    // On a swap the earlier shark becomes free again. With A in the slot, tapping B leaves one
    // entry, now B, so the count of filled slots does not change.
    if (held != m_selectedSharks.end()) held->second->SetState(ChoiceState::Available);
    m_selectedSharks[slot] = shark;
    shark->SetState(ChoiceState::Selected);
    slot->SetShark(shark->m_sharkType);
    CheckDispatchButtonState();
}

void Popup_AFKExpedition_Details::OnButton_Dispatch() {
    if (static_cast<int>(m_selectedSharks.size()) != m_slotsCount) return;
    AFKManager& manager = *AFKManager::Instance();
    // Goes through the slots in the order they were made rather than through the map, whose order
    // depends on its handles, so the crew is recorded in place order.
    for (const Handle<AFKSharkSlotView>& slot : m_view) {
        const auto held = m_selectedSharks.find(slot);
        if (held == m_selectedSharks.end()) continue;
        manager.AddSharkInMission(held->second->m_sharkType);
        mMission->AddSelectedShark(held->second->m_sharkType);
    }
    mMission->mState = AFKManager::AFKMission::EState::InProgress;
    // On the regional clock, as the countdown is: a device clock behind it would end the expedition at once.
    mMission->mStartedTime = QRV::ServerTimeManager::Now();
    // Reported after the loop above, because SaveSelectedSharks reads the crew that the loop has
    // just added to the mission.
    TarvoAnalytics::ReportAFKDispatch("dispatch_manual", mMission->m_sku, std::to_string(manager.CycleId),
                                      mMission->SaveSelectedSharks());
    Rozu::SaveGame();
    // The row that opened this popup looks for AcceptButton to switch itself to the running state;
    // another action would leave it showing the dispatch button.
    Close(ECloseAction::AcceptButton);
}

bool Popup_AFKExpedition_Details::IsTaken(const Handle<AFKSelectSharkView>& shark) const {
    // The map is keyed by slot, so finding a shark means scanning the values.
    return std::ranges::any_of(m_selectedSharks, [&shark](const auto& entry) { return entry.second == shark; });
}

// Draws among the views that no slot holds and returns null when none is left.
Handle<AFKSelectSharkView> Popup_AFKExpedition_Details::GetRandomView(const SharkViews& views) const {
    SharkViews free;
    for (const Handle<AFKSelectSharkView>& view : views) {
        if (!IsTaken(view)) free.push_back(view);
    }
    if (free.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with three free views the index has to be 0, 1
    // or 2.
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

// Fills places from the strictest kind to the loosest and leaves sending to the dispatch button.
// Starting from an empty crew, this order keeps a flexible place from using up a shark that a
// stricter one needs. A place with no free candidate is passed over, so the crew can stay
// incomplete.
void Popup_AFKExpedition_Details::OnButton_QuickDispatch() {
    SharkViews all = m_basicSharkViews;
    Append(all, m_evolvedSharkView);
    Append(all, m_specialSharkViews);
    for (const Handle<AFKSharkSlotView>& slot : m_view) {
        if (slot->m_sharkSlot != ESharkSlots::Specific) continue;
        OnSelect_Slot(slot);
        if (const auto choice = GetSeletSharkViewFromSharktype(all, slot->m_specificSharkNeeded)) OnSelectShark(choice);
        // One specific place is handled, as the mission carries a single specific shark type.
        break;
    }
    for (const Handle<AFKSharkSlotView>& slot : m_view) {
        OnSelect_Slot(slot);
        const SharkViews* own = slot->m_sharkSlot == ESharkSlots::Basic     ? &m_basicSharkViews
                                : slot->m_sharkSlot == ESharkSlots::Special ? &m_specialSharkViews
                                : slot->m_sharkSlot == ESharkSlots::Evolved ? &m_evolvedSharkView
                                                                            : nullptr;
        // Specific and Any places have no group of their own and are skipped in this pass.
        if (!own) continue;
        if (const auto choice = GetRandomView(*own)) OnSelectShark(choice);
    }
    // Any places draw last, from whatever is left. With one basic and one evolved shark at home
    // and the places Any and Basic, the Basic place has already taken the basic shark, so Any gets
    // the evolved one. Drawn first, Any might have taken the basic shark and left the other place
    // empty.
    for (const Handle<AFKSharkSlotView>& slot : m_view) {
        if (slot->m_sharkSlot != ESharkSlots::Any) continue;
        OnSelect_Slot(slot);
        if (const auto choice = GetRandomView(all)) OnSelectShark(choice);
    }
}
