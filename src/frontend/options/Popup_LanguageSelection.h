#pragma once

#include "ui/framework/UIPopup.h"

/// One button for each language, named after it. Picking another language switches the game over and closes the popup.
class Popup_LanguageSelection : public UIPopup {
public:
    void SetCurrentButton(std::string_view language);
    void OnLanguageClicked(Handle<GameObject> button);
    static Task<> SetLanguage(std::string language);

private:
    void Start() override;

    std::vector<Handle<GameObject>> m_buttons;
    Handle<GameObject> m_currentButton;

    REGISTERED(Popup_LanguageSelection, UIPopup);
};
