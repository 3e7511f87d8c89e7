#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace QRV {

class AutonymOfficial;

/// The content of the popup in which a player types their name and identity number. Entries are tested here before the
/// identity service sees them; the popup closes once the service accepts them.
class CNRealNamePopup : public Component {
public:
    void OnSubmitClick();

    Handle<InputField> nameInput;
    Handle<InputField> idCardInput;
    Handle<Button> submitButton;
    Handle<Label> errorLabel;
    Handle<AutonymOfficial> official;  // that asked, and is told the entries

private:
    void Start() override;
    void OnAnswer(int code);
    void ShowError(std::string_view key);

    REGISTERED(CNRealNamePopup, Component);
};

}  // namespace QRV
