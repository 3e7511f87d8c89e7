/*
 * Makes the button from its template under a given parent, or returns null if the template does
 * not load, and on a click opens the name popup and sets its form to Step(false).
 */
#include "regional/duel/BtnProfileSettings.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "regional/duel/Popup_UpdateName.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"

namespace QRV {

REGISTER(BtnProfileSettings) { MESSAGE(onClick); }

Handle<BtnProfileSettings> BtnProfileSettings::createOn(const Handle<Transform>& parent) {
    const Handle<BtnProfileSettings> source = Resources::Load<BtnProfileSettings>(TemplatePath::BtnProfileSettings);
    return source ? Instantiate(source, parent) : nullptr;
}

void BtnProfileSettings::onClick() {
    if (ZQEAPI::ignoreButtonDoubleClick()) return;
    const Handle<GameObject> content = ZQEAPI::showOnPopup(TemplatePath::updateName, "", nullptr, true);
    // Without content or form the step is left out.
    if (const Handle<Popup_UpdateName> form = content ? content->GetComponent<Popup_UpdateName>() : nullptr)
        form->Step(false);
}

}  // namespace QRV
