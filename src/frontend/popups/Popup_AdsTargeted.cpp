/*
 * Registers the popup and its accept and decline handlers as messages.
 */
#include "frontend/popups/Popup_AdsTargeted.h"

#include "engine/core/Register.h"

REGISTER(Popup_AdsTargeted) {
    MESSAGE(OnButtonAcceptClicked);
    MESSAGE(OnButtonDeclineClicked);
}
