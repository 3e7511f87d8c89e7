#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}

/// Shows a long legal text in a list, where the device cannot open a web page.
class Popup_LegalText : public UIPopup {
public:
    /// Gives every eleven lines a label of their own. An empty text changes nothing.
    void SetScrollText(std::string_view text);

private:
    Handle<Label> m_scrollLabel;  // the first; the others are copies
    Handle<GameObject> m_scrollBar;

    REGISTERED(Popup_LegalText, UIPopup);
};
