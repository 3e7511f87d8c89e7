/*
 * Takes a name and identity number from the player, tests them locally and hands them to
 * `official`, whose answer comes back to OnAnswer as a code. The submit button is off between the
 * two, so one entry is under way at a time. Any answer that does not close the popup leaves it
 * open for another try.
 */
#include "regional/identity/CNRealNamePopup.h"

#include "app/localization/Localization.h"
#include "engine/core/DateTime.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "regional/identity/AutonymManager.h"
#include "regional/identity/AutonymOfficial.h"
#include "regional/identity/AutonymTool.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TextKey.h"
#include "ui/framework/UIPopup.h"

REGISTER_AS(QRV::CNRealNamePopup, "CNRealNamePopup") {
    FIELD(nameInput);
    FIELD(idCardInput);
    FIELD(submitButton);
    FIELD(errorLabel);
    MESSAGE(OnSubmitClick);
}

namespace QRV {

namespace {

constexpr const char* kPopupButtonRow = "OneButton";

}  // namespace

/// The entries are sent from here, so the popup's own button, which would only close it, goes.
void CNRealNamePopup::Start() {
    errorLabel->SetText("");
    // The row is looked for beside this content, under the same parent; a popup without one is
    // left as it is.
    if (const Handle<Transform> row = GetTransform()->Parent()->Find(kPopupButtonRow))
        row->GetGameObject()->SetActive(false);
}

void CNRealNamePopup::OnSubmitClick() {
    const std::string name = Text::Trim(nameInput->GetText());
    // Upper case turns a final x into X, so the service gets the number in one form.
    const std::string idCard = Text::ToUpper(Text::Trim(idCardInput->GetText()));
    if (!AutonymTool::IsValidName(name) || !AutonymTool::IsValidIdNumber(idCard, DateTime::Now()))
        return ShowError(TextKey::autonymErrorInput);
    if (!official) return;
    errorLabel->SetText("");
    // Switched off before submit, so that an answer given inside the call can still switch it back
    // on.
    submitButton->SetInteractable(false);
    official->submit(name, idCard, {this, &CNRealNamePopup::OnAnswer});
}

void CNRealNamePopup::OnAnswer(int code) {
    submitButton->SetInteractable(true);
    // kRetryLater closes the popup just as a known name does; only the other codes show an error.
    if (code == AutonymManager::kAutonymKnown || code == AutonymManager::kRetryLater) {
        return ZQEAPI::getUIPopup(GetTransform())->Close(ECloseAction::AcceptButton);
    }
    ShowError(code == AutonymManager::kNoReply ? TextKey::autonymErrorNet : TextKey::autonymErrorUnkown);
}

void CNRealNamePopup::ShowError(std::string_view key) { errorLabel->SetText(Localization::instance()->Get(key)); }

}  // namespace QRV
