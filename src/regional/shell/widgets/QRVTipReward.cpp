/*
 * Puts a list of received items over the screen and holds the focus until it is closed. The static
 * show creates the tip, hands it the close callback, fills it and selects its button; Update then
 * takes the focus back whenever it strays, and both the button and the cancel key end in
 * onClicked. The noClick flag guards that one way out, at the start and at the end.
 */
#include "regional/shell/widgets/QRVTipReward.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/widgets/Tween.h"
#include "run/input/InputManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace QRV {

REGISTER(QRVTipItemView) {
    FIELD(icon);
    FIELD(description);
}

void QRVTipItemView::setup(const TipItem& item) {
    icon->SetSprite(item.sprite);
    icon->SetNativeSize();
    description->SetText(item.info);
}

REGISTER(QRVTipReward) {
    FIELD(m_itemTemplate);
    MESSAGE(onClicked);
}

Handle<QRVTipReward> QRVTipReward::show(const Items& items, Action<> onClose) {
    const Handle<GameObject> source = Resources::Load<GameObject>(TemplatePath::tipReward);
    const Handle<QRVTipReward> tip = GUIRoot::Instance()->AddToLoadingScreenLayer(source)->GetComponent<QRVTipReward>();
    tip->onClose = std::move(onClose);
    tip->setup(items);
    tip->GetComponent<Button>()->Select();  // so that the keyboard and a gamepad can close it too
    return tip;
}

// Takes the items by value, because the routine may wait many frames after its caller's list is
// gone.
Routine QRVTipReward::showWhenPopupsClose(Items items) {
    while (PopupManager::Instance()->IsPopupShowing()) co_await NextFrame();
    show(items);
}

void QRVTipReward::setup(const Items& items) {
    noClick = true;
    // The template's own tween sets the wait, so changing its duration also changes how long
    // clicks are ignored.
    StartRoutine(AllowClickAfter(m_itemTemplate->GetComponent<Tween>()->m_tweenDuration));
    for (const QRVTipItemView::TipItem& item : items) {
        const Handle<QRVTipItemView> view = Instantiate(m_itemTemplate, m_itemTemplate->GetTransform()->Parent());
        // The copy is filled while it is still inactive, so an item appears with its picture and
        // text in place.
        view->setup(item);
        view->GetGameObject()->SetActive(true);
    }
}

Routine QRVTipReward::AllowClickAfter(float seconds) {
    co_await RealSeconds(seconds);  // the items appear also while the game is paused
    noClick = false;
}

// A count, not a flag: when two tips overlap, closing one leaves IsShowing true for the other.
void QRVTipReward::OnEnable() { ++s_showing; }

void QRVTipReward::OnDisable() { --s_showing; }

void QRVTipReward::Update() {
    const Handle<EventSystem> events = EventSystem::Current();
    if (!events) return;
    // A popup that opens under the tip selects its own button, which the confirm key would then press unseen, or
    // clears the focus as it goes.
    const Handle<GameObject> focused = events->Selected();
    if (focused != GetGameObject()) {
        // An empty focus is not remembered, so the last object that took it stays the one to
        // return to.
        if (focused) m_focusBehind = focused;
        GetComponent<Button>()->Select();
    }
    const Handle<InputManager> input = InputManager::Instance();
    if (input && input->IsCancelDown()) onClicked();
}

void QRVTipReward::onClicked() {
    // Tests and sets the flag in one step. A further click or cancel before the object is gone
    // does nothing, so onClose runs once.
    if (std::exchange(noClick, true)) return;
    // What had the focus may have been hidden or destroyed since, and then the focus is left
    // alone.
    if (m_focusBehind && m_focusBehind->ActiveInHierarchy()) EventSystem::Current()->SetSelected(m_focusBehind);
    Destroy(GetGameObject());
    onClose();
}

}  // namespace QRV
