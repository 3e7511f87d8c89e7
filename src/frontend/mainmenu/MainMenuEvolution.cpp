/*
 * Moves sharks between their basic and evolved forms, and reveals or unlocks sharks at the end of
 * a carousel scroll. A change of form updates the records and saves first, then plays its
 * animation, and swaps the carousel's shark last. Until then it waits in m_changesOfForm, so that
 * a change whose animation was cut off can still be ended, here or by the next menu. A reveal
 * blocks the interface, waits briefly, scrolls to the shark and is completed by handlers that take
 * themselves off the scroll event.
 */
#include <algorithm>
#include <numeric>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/rewards/AFKManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/GUIRoot.h"

namespace {

// The base form's ceilings for size and upgrades: going back to it cuts higher levels down to
// these.
constexpr int kBaseFormMaxSize = 10;
constexpr int kBaseFormMaxUpgrade = 5;
constexpr float kRevealDelay = 0.5f;
constexpr float kMaxLevelSwipeDelay = 1;
constexpr float kJamPopupDelay = 2;
// Pointers to members let both carry functions treat the three upgrades in one loop.
constexpr int SharkProgress::* kUpgrades[] = {&SharkProgress::speedLevel, &SharkProgress::biteLevel,
                                              &SharkProgress::boostLevel};

/// Makes the total growth agree with the size level and the progress within it.
void RecomputeGrowth(SharkRecord& shark) {
    const std::vector<float>& perLevel = shark.growthPerLevel();
    // Size levels count from 1 and the vector from 0. With 10, 20 and 30 per level, size level 3
    // and half of it done, finished is 2 and the total is 10 + 20 + 15 = 45. The clamp keeps the
    // index inside the vector for a size level beyond either end; the vector must hold at least
    // one entry.
    const int finished = std::clamp(shark.m_progress.sizeLevel, 1, static_cast<int>(perLevel.size())) - 1;
    const float ofFinishedLevels = std::accumulate(perLevel.begin(), perLevel.begin() + finished, 0.0f);
    shark.m_progress.SetGrowth(ofFinishedLevels + perLevel[finished] * shark.m_progress.currentLevelGrowth);
}

void CarryLevelsUp(const SharkProgress& from, SharkRecord& evolved) {
    SharkProgress& to = evolved.m_progress;
    // The evolved shark may already be further on from an earlier time in that form, so the higher
    // value wins and it loses no levels.
    to.sizeLevel = std::max(to.sizeLevel, from.sizeLevel);
    for (const auto level : kUpgrades) to.*level = std::max(to.*level, from.*level);
    // Progress within a level means something only for the same level. From size 7 to an evolved
    // shark at 4, the latter rises to 7 and takes the progress over; one already at 9 keeps its
    // own. From size 10, the base form's last, none is carried.
    if (from.sizeLevel < kBaseFormMaxSize && from.sizeLevel == to.sizeLevel) {
        to.currentLevelGrowth = from.currentLevelGrowth;
    }
    RecomputeGrowth(evolved);
}

void CarryLevelsDown(const SharkProgress& from, SharkRecord& base) {
    SharkProgress& to = base.m_progress;
    // Size 14 becomes 10, and an upgrade of 7 becomes 5. The evolved record is not touched, so
    // nothing is lost: evolving again finds the higher levels there and keeps them.
    to.sizeLevel = std::min(from.sizeLevel, kBaseFormMaxSize);
    for (const auto level : kUpgrades) to.*level = std::min(from.*level, kBaseFormMaxUpgrade);
    to.currentLevelGrowth = from.currentLevelGrowth;
    RecomputeGrowth(base);
}

void MoveEquipment(SharkType from, SharkType to) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    // The target is stripped first, so that it ends up with just the items of the form being left.
    for (const Ref<InventoryItem>& item : inventory.GetEquippedItems(to))
        inventory.SetEquipped(to, item->m_name, false);
    for (const Ref<InventoryItem>& item : inventory.GetEquippedItems(from)) {
        inventory.SetEquipped(from, item->m_name, false);
        inventory.SetEquipped(to, item->m_name, true);
    }
}

Routine TryOpenPopupGreenGameJam() {
    co_await Seconds(kJamPopupDelay);
    GameEventsManagersController::Instance()->TryDisplayGreenGameJam();
}

void OpenJamPopupLater() { CoroutineUtils::StartCoroutine("TryOpenPopupGreenGameJam", TryOpenPopupGreenGameJam()); }

}  // namespace

void UIMenu_Main::CheckAutomaticEvolution() {
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    for (const Ref<SharkRecord>& evolved : catalogue->AllStats()) {
        // Looks for an evolution that is owned while its basic shark is not yet marked as evolved.
        // The first one found is started and the search ends, so several such sharks take several
        // calls.
        if (!evolved->isEvolution() || !catalogue->IsSharkOwned(evolved->sharkType())) continue;
        if (catalogue->GetStats(evolved->baseSharkType())->IsEvolved) continue;
        StartRoutine(doEvolveShark(evolved->baseSharkType()));
        return;
    }
}

Routine UIMenu_Main::doEvolveShark(SharkType sharkType) {
    // Waits a frame, and then for as long as a secret shark is being revealed, because both shows
    // use the carousel.
    co_await NextFrame();
    while (m_playUnlockSecretShark) co_await EndOfFrame();
    EvolveShark(sharkType, false);
}

void UIMenu_Main::EvolveShark(SharkType shark, bool isBuying) { StartRoutine(EvolveSharkWithDelay(shark, isBuying)); }

void UIMenu_Main::UnevolveShark() { StartRoutine(UnevolveSharkWithDelay(CurrentShark)); }

void UIMenu_Main::OnEvolvedLook_Switch() {
    if (IsMenuTouchBlocked()) return;
    const bool toEvolved = !m_currentSharkStats->isEvolution();
    // The direction follows from the form on show. Neither way is a purchase, so the locks stay as
    // they are.
    toEvolved ? EvolveShark(CurrentShark, false) : UnevolveShark();
    ShowLookSwitch(toEvolved);
}

Routine UIMenu_Main::EvolveSharkWithDelay(SharkType shark, bool isBuying) {
    mIsSharkEvolving = true;
    const Ref<SharkRecord> basic = SharkStats::OfRoot()->GetStats(shark);
    const Ref<SharkRecord> evolved = SharkStats::OfRoot()->GetStats(basic->evolvedSharkType());
    if (isBuying) {
        // Only a purchase clears the locks and the notifications; the switch of look and the
        // automatic evolution come with isBuying false.
        evolved->m_progress.buyLocked = evolved->m_progress.playLocked = false;
        basic->ShowEvolveNotification = evolved->ShowEvolveNotification = false;
        if (const auto& expeditions = AFKManager::Instance()) expeditions->OnSharkBought();
    }
    basic->IsEvolved = basic->ShowEvolved = evolved->ShowEvolved = true;
    CarryLevelsUp(basic->m_progress, *evolved);
    MoveEquipment(shark, evolved->sharkType());
    // Saved before the animation starts, so that leaving the game during it does not lose the new
    // form.
    Rozu::SaveGame();

    const ChangeOfForm change{shark, evolved->sharkType(), true};
    m_changesOfForm.push_back(change);
    co_await m_sharkNavigator->PlayEvolveAnimation(shark, evolved->sharkType());
    // OnEnable and LeaveChangesOfFormInTheCarousel empty the list when they deal with a change
    // themselves. One that is no longer in it has been taken care of and must not be ended twice.
    if (std::ranges::find(m_changesOfForm, change) != m_changesOfForm.end()) EndChangeOfForm(change);
}

Routine UIMenu_Main::UnevolveSharkWithDelay(SharkType shark) {
    mIsSharkEvolving = true;
    const Ref<SharkRecord> evolved = SharkStats::OfRoot()->GetStats(shark);
    const Ref<SharkRecord> base = SharkStats::OfRoot()->GetStats(evolved->baseSharkType());
    // The reverse of the evolution, with the same order: records, levels, equipment and save
    // first, then the animation.
    base->IsEvolved = base->ShowEvolved = evolved->ShowEvolved = false;
    CarryLevelsDown(evolved->m_progress, *base);
    MoveEquipment(shark, base->sharkType());
    Rozu::SaveGame();

    const ChangeOfForm change{shark, base->sharkType(), false};
    m_changesOfForm.push_back(change);
    co_await m_sharkNavigator->PlayEvolveAnimation(shark, base->sharkType());
    if (std::ranges::find(m_changesOfForm, change) != m_changesOfForm.end()) EndChangeOfForm(change);
}

void UIMenu_Main::OnEnable() {
    // A screen that hid the menu, such as the season pass's rewards, stopped the animations of the changes of form
    // with it: they land at once.
    for (const ChangeOfForm& change : std::exchange(m_changesOfForm, {})) {
        m_sharkNavigator->LandEvolveAnimation(change.to);
        EndChangeOfForm(change);
    }
}

void UIMenu_Main::LeaveChangesOfFormInTheCarousel() {
    // The records already hold the new forms, and the carousel outlives the menu: it takes them now, and the menu
    // that follows ends them.
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    for (const ChangeOfForm& change : std::exchange(m_changesOfForm, {})) {
        // Without a carousel the change is dropped rather than kept for the next menu; the records
        // hold the new form already.
        if (!carousel) continue;
        SwapFormInTheCarousel(change);
        carousel->SetShark(change.to);
        s_changesOfFormCutShort.push_back(change);
    }
    mIsSharkEvolving = false;
}

void UIMenu_Main::EndChangesOfFormCutShort() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    for (const ChangeOfForm& change : std::exchange(s_changesOfFormCutShort, {})) {
        // A shark that the carousel does not hold is skipped, as there is nothing to land the
        // animation on.
        if (!carousel || !carousel->GetMenuShark(change.to)) continue;
        m_sharkNavigator->LandEvolveAnimation(change.to);
        // The swap is not repeated here, since it was done when the earlier menu left; only the
        // finishing steps remain.
        FinishChangeOfForm(change.to);
    }
}

void UIMenu_Main::SwapFormInTheCarousel(const ChangeOfForm& change) {
    const Ref<SharkRecord> from = SharkStats::OfRoot()->GetStats(change.from);
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    // Both directions pass the record of the form being left, not of the one that appears.
    change.evolving ? carousel->LoadEvolvedShark(from, true) : carousel->LoadUnevolveShark(from, true);
}

void UIMenu_Main::EndChangeOfForm(const ChangeOfForm& change) {
    // Called from OnEnable this finds nothing, as the list was emptied before the loop there, and
    // so the erase cannot disturb that loop. After an animation the change is still listed and is
    // removed here.
    if (const auto pending = std::ranges::find(m_changesOfForm, change); pending != m_changesOfForm.end())
        m_changesOfForm.erase(pending);
    SwapFormInTheCarousel(change);
    FinishChangeOfForm(change.to);
}

void UIMenu_Main::FinishChangeOfForm(SharkType shark) {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->SetShark(shark);
    m_sharkNavigator->EndEvolveAnimation();
    Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(SoundEffect::sfx_shark_evo, kZero3);
    carousel->PlaySharkUnlocked(shark);
    OnSharkChanged();
    // Cleared last, so the refresh above still runs with the change marked as under way.
    mIsSharkEvolving = false;
}

// The record is taken by value, which keeps it held in the coroutine across the wait.
Routine UIMenu_Main::PlayMaxLevelReachedAndSwipeToNextShark(Ref<SharkRecord> stats, SharkType nextSharkType) {
    mDontShowPopupsWhenOpened = true;
    m_sharkProgress->PlayMaxLevelReachedParticleSystem();
    co_await Seconds(kMaxLevelSwipeDelay);
    if (mCurrentSubPanel == ESubPanel::SharkEquip) OnTryCloseEquipPanel();  // opened within that second

    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->OnScrollFinished += {this, &UIMenu_Main::OnFinishScrollUnlockNextShark};
    carousel->ScrollToShark(nextSharkType);
    m_sharkNavigator->SetShark(nextSharkType);
    stats->m_progress.hasBeenUnlocked = false;
}

bool UIMenu_Main::IsRevealPending(SharkType shark) const {
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    // A reveal is pending when the shark was last shown as a silhouette but may by now be seen in
    // full. OnFinishScrollUnlockNextShark stores the new visibility, which ends this state.
    const Ref<SharkRecord> stats = catalogue->GetStats(shark);
    return stats->isSecretShark() && stats->m_lastVisibility == SecretSharkVisibility::siluette &&
           catalogue->GetSharkVisibility(shark, true) == SecretSharkVisibility::shark;
}

bool UIMenu_Main::StartPendingReveal() {
    for (const SharkType shark : SharkStats::basicTypes()) {
        if (!IsRevealPending(shark)) continue;
        // The first pending shark is taken, and others wait for a later call. The interface stays
        // blocked from here until OnFinishScrollSecretShark frees it.
        m_secretShark = shark;
        m_playUnlockSecretShark = true;
        m_scrollState = ScrollAnimState::Init;
        GUIRoot::Instance()->SetInteractableUI(false);
        return true;
    }
    return false;
}

void UIMenu_Main::StepReveal() {
    m_animTime += Time::Delta();
    // Counting from 0 in steps of 0.2 seconds, the third call reaches 0.6 and starts the scroll.
    // The state then leaves Init, so later calls stop here and the handlers are added once.
    if (m_scrollState != ScrollAnimState::Init || m_animTime <= kRevealDelay) return;
    m_animTime = 0;
    m_scrollState = ScrollAnimState::Wait;
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    // Two handlers share this scroll: the first ends the reveal and frees the interface, the
    // second records the new visibility and shows the shark.
    carousel->OnScrollFinished += {this, &UIMenu_Main::OnFinishScrollSecretShark};
    carousel->OnScrollFinished += {this, &UIMenu_Main::OnFinishScrollUnlockNextShark};
    carousel->ScrollToShark(m_secretShark);
    m_sharkNavigator->SetShark(m_secretShark);
}

void UIMenu_Main::OnFinishScrollSecretShark() {
    SharksCarouselManager::Instance()->OnScrollFinished -= {this, &UIMenu_Main::OnFinishScrollSecretShark};
    // Also releases a doEvolveShark that waits for the reveal to end.
    m_playUnlockSecretShark = false;
    GUIRoot::Instance()->SetInteractableUI(true);
    // The selection goes to the gems button only if it can be seen.
    if (m_buttonBuyWithGems->ActiveInHierarchy()) SetButtonSelectedForJoystick(m_buttonBuyWithGems);
    OpenJamPopupLater();
}

void UIMenu_Main::OnFinishScrollUnlockNextShark() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->OnScrollFinished -= {this, &UIMenu_Main::OnFinishScrollUnlockNextShark};
    // The scroll after a reached maximum level ends here too, and its shark need not be a secret
    // one. Only a secret shark has a silhouette to take off and a visibility to store.
    if (m_currentSharkStats->isSecretShark()) {
        m_currentSharkStats->m_lastVisibility = SecretSharkVisibility::shark;
        Rozu::SaveGame();
        if (m_currentMenuShark) m_currentMenuShark->SetSharkSiluette(false);
        OnSharkChanged();
    }
    carousel->PlaySharkUnlocked(CurrentShark);
    m_sharkNavigator->RepaintSharks();
    OpenJamPopupLater();
}
