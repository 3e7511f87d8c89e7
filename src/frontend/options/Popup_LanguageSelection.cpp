/*
 * Marks the button of the current language and, when another is picked, changes the language and
 * closes the popup. Buttons are matched to languages by object name, so the two must be spelled
 * alike.
 */
#include "frontend/options/Popup_LanguageSelection.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "foundation/tasks/TaskExtensions.h"

REGISTER(Popup_LanguageSelection) {
    FIELD(m_buttons);
    MESSAGE(OnLanguageClicked);
}

void Popup_LanguageSelection::Start() {
    UIPopup::Start();
    SetCurrentButton(Localization::instance()->CurrentLanguage());
}

void Popup_LanguageSelection::SetCurrentButton(std::string_view language) {
    for (const Handle<GameObject>& button : m_buttons) {
        // Without a match the earlier button stays current.
        if (button->Name() == language) m_currentButton = button;
    }
    if (m_currentButton) SetButtonSelectedByDefault(m_currentButton);
}

void Popup_LanguageSelection::OnLanguageClicked(Handle<GameObject> button) {
    if (button == m_currentButton) return;
    SetCurrentButton(button->Name());
    // Runs on after Close, which does not wait for it.
    FireAndForget(SetLanguage(m_currentButton->Name()));
    Close(ECloseAction::AcceptButton);
}

// Takes the string by value so that the coroutine owns it across the await. The save comes after
// the change has finished.
Task<> Popup_LanguageSelection::SetLanguage(std::string language) {
    co_await Localization::instance()->SetLanguageAsync(std::move(language));
    Rozu::SaveGame();
}
