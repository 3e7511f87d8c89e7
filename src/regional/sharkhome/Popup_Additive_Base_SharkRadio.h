#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// The body of a shark-home popup: the game's message popup with this one component added, which fills the popup's body
/// from the template at `templatePath`, "GUIPrefabs/" followed by the class's name.
class Popup_Additive_Base_SharkRadio : public Component {
public:
    void DestroyAdditive();

    Handle<GameObject> popupGO;

protected:
    explicit Popup_Additive_Base_SharkRadio(std::string path) : templatePath(std::move(path)) {}
    Popup_Additive_Base_SharkRadio() = default;
    /// Builds the content; a subclass then fills its named parts.
    void Start() override;
    /// The content's part at that path, or nothing.
    Handle<GameObject> Part(std::string_view path) const;

    std::string templatePath;

    REGISTERED(Popup_Additive_Base_SharkRadio, Component);
};

}  // namespace QRV
