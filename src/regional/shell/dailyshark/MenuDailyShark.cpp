/*
 * Shows the daily tasks as cards copied from one template and handles their buttons. On start it
 * lets the controller turn the day and count the visit, saves if that changed something, then
 * builds the cards and fills them in priority order. A card's click goes up to the menu, which
 * checks the touch block and then calls back into the card, and from there into its task. After a
 * successful claim the cards are filled again and the game is saved.
 */
#include "regional/shell/dailyshark/MenuDailyShark.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/dailyshark/Task.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/ProgressBar.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"

namespace QRV {

namespace {

Handle<DailySharkController> Controller() { return QRVManager::Instance()->dailySharkController; }

}  // namespace

REGISTER(DailySharkItemView) {
    FIELD(progress);
    FIELD(description);
    FIELD(icon);
    FIELD(amount);
    FIELD(claim);
    FIELD(goDoing);
    FIELD(claimed);
    FIELD(incomplete);
    FIELD(lockTip);
    MESSAGE(OnClaimClicked);
    MESSAGE(OnGoClicked);
}

REGISTER(MenuDailyShark) {
    FIELD(spinner);
    FIELD(itemTemplate);
    MESSAGE(OnBackButtonClicked);
    MESSAGE(onLeft);
    MESSAGE(onRight);
}

// Can be called again on the same card with another task, so every part that depends on the task's
// state is switched both on and off here.
void DailySharkItemView::setup(const Handle<Task>& task) {
    taskMode = task;
    const bool bar = task->ShowProgressBar();
    progress->GetGameObject()->SetActive(bar);
    if (bar) {
        progress->SetTotal(static_cast<float>(task->Total()));
        progress->SetProgress(static_cast<float>(task->Value()));
    }
    description->SetText(task->Description());
    icon->SetSprite(task->RewardIcon());
    amount->SetText(task->RewardDescription());
    const bool active = task->isActive();
    const bool done = task->isDone();
    // At most one of claim, claimed, goDoing and incomplete is shown: an active task that is done
    // shows claim or claimed, and one that is not done shows goDoing or, if it has a tip,
    // incomplete. A locked task shows none of them.
    claim->SetActive(task->canClaim());
    claimed->SetActive(active && done && task->isClaimed());
    goDoing->SetActive(active && !done && !task->ShowTip());
    incomplete->SetActive(active && !done && task->ShowTip());
    // The label's parent object is switched, so whatever surrounds the text appears and disappears
    // with it.
    lockTip->GetTransform()->Parent()->GetGameObject()->SetActive(!active);
    if (!active) lockTip->SetText(task->LockTip());
}

void DailySharkItemView::onGoDoing() { taskMode->doing(); }

void DailySharkItemView::claimReward(TaskRewardType::ResultCallback callback) { taskMode->claim(std::move(callback)); }

void DailySharkItemView::OnClaimClicked() {
    if (const Handle<MenuDailyShark> menu = GetComponentInParent<MenuDailyShark>()) menu->onClaim(this);
}

void DailySharkItemView::OnGoClicked() {
    if (const Handle<MenuDailyShark> menu = GetComponentInParent<MenuDailyShark>()) menu->onGoDoing(this);
}

void MenuDailyShark::Awake() {
    Menu::Awake();
    content = itemTemplate->GetTransform()->Parent();
    // One arrow press moves the row by the width of one card, measured on the template.
    offset = Vector3(RectTransform::Require(*itemTemplate)->LocalRect().width, 0, 0);
    // The template serves only as a source for copies and stays hidden.
    itemTemplate->GetGameObject()->SetActive(false);
}

void MenuDailyShark::Start() { StartRoutine(doStart()); }

void MenuDailyShark::Update() {
    spinner->SetActive(!ServerTimeManager::Instance()->isReady);
    Menu::Update();
}

Routine MenuDailyShark::doStart() {
    const Handle<DailySharkController> controller = Controller();
    // This comes before the cards are built, so they show the new day's progress with the visit
    // already counted.
    if (controller->fireCheckToResetTask()) {
        ZQEAPI::SetIsSpinnerRunning(true);
        // Waiting a frame gives the spinner a chance to be drawn before the save begins.
        co_await NextFrame();
        Rozu::SaveGame();
        co_await NextFrame();
        ZQEAPI::SetIsSpinnerRunning(false);
    }
    for (size_t i = 0; i < controller->Tasks().size(); ++i) {
        const Handle<DailySharkItemView> item = Instantiate(itemTemplate, content);
        item->GetGameObject()->SetName(itemTemplate->GetGameObject()->Name() + std::to_string(i));
        taskItemViews.push_back(item);
        // The copies come from a hidden template and have to be switched on.
        item->GetGameObject()->SetActive(true);
    }
    populateItems();
    content->SetLocalPosition(Vector3(0));
}

void MenuDailyShark::OnBackButtonClicked() {
    // Leaving is refused while the clock is not ready, a save or a points claim has the spinner
    // running, or, by the next check, something is on the loading screen layer.
    if (IsMenuTouchBlocked() || spinner->ActiveSelf() || ZQEAPI::isSpinnerRunning()) return;
    if (GUIRoot::Instance()->GetLoadingScreenLayerTransform()->ChildCount() > 0) return;
    MenuManager::Instance()->backMain(SharkType::none);
}

void MenuDailyShark::populateItems() {
    const Handle<DailySharkController> controller = Controller();
    // Sorting comes first, then the cards are matched to tasks by position. The cards keep their
    // places and the tasks move between them, so a claimed task goes to the end. There must be a
    // task for every card, as at() throws beyond the end.
    controller->rebuildTasks();
    for (size_t i = 0; i < taskItemViews.size(); ++i) taskItemViews[i]->setup(controller->Tasks().at(i));
}

void MenuDailyShark::onLeft() {
    if (IsMenuTouchBlocked()) return;
    content->SetLocalPosition(content->LocalPosition() + offset);
}

void MenuDailyShark::onRight() {
    if (IsMenuTouchBlocked()) return;
    content->SetLocalPosition(content->LocalPosition() - offset);
}

void MenuDailyShark::onClaim(const Handle<DailySharkItemView>& item) {
    if (IsMenuTouchBlocked()) return;
    // The result may arrive after this method has returned, as a points claim waits for the
    // server. On overflow or failure the cards stay as they are, so the reward can be claimed
    // again.
    item->claimReward({this, [this](TaskRewardType::Result result) {
                           if (result != TaskRewardType::Result::Success) return;
                           populateItems();
                           // The claim has only set the flag and paid the reward in memory, so the
                           // save has to follow it.
                           Rozu::SaveGame();
                       }});
}

void MenuDailyShark::onGoDoing(const Handle<DailySharkItemView>& item) {
    if (IsMenuTouchBlocked()) return;
    item->onGoDoing();
}

}  // namespace QRV
