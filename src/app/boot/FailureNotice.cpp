/*
 * Wraps a piece of boot work so that a failure puts up a notice with a quit button, which ends the
 * process with a failure code.
 */
#include "app/boot/FailureNotice.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/framework/GUIRoot.h"

REGISTER(FailureNotice) { MESSAGE(OnButton_Quit); }

Task<> FailureNotice::Watch(Task<> work) {
    try {
        co_await work;
    } catch (const std::exception&) {
        Guarded("the failure notice", Show);
        // Rethrown so that the awaiting caller still sees the failure.
        throw;
    }
}

void FailureNotice::Show() {
    // A later failure leaves the first notice up.
    if (s_instance) return;
    s_instance = Instantiate(Resources::Load<FailureNotice>("UIPrefabs/FailureNotice"));
    KeepAcrossScenes(s_instance);

    if (GUIRoot::Instance()) {
        // Nothing is waited for any more, and a spinner would keep from the notice the input that it needs.
        GUIRoot::Instance()->SetSpinner(false);
        GUIRoot::Instance()->EnableEventSystem(true);
    } else if (!FindComponent<EventSystem>()) {
        // Without a GUI root there may be no event system, and the button needs one.
        s_instance->GetGameObject()->AddComponent<EventSystem>();
    }
    FindComponent<EventSystem>()->SetSelected(s_instance->GetComponentInChildren<Button>()->GetGameObject());
}

void FailureNotice::OnButton_Quit() { Application::Quit(EXIT_FAILURE); }
