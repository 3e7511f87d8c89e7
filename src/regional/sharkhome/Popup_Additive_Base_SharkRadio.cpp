#include "regional/sharkhome/Popup_Additive_Base_SharkRadio.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"

namespace QRV {

REGISTER(Popup_Additive_Base_SharkRadio) {}

namespace {

/// The message popup's own text and button, which a home popup's body stands in for.
constexpr const char* kMessageParts[] = {"AnimRoot/PopupContent/NormalLayout", "AnimRoot/PopupContent/OneButton"};

void ShowMessageParts(const Transform& popup, bool shown) {
    for (const char* path : kMessageParts) {
        if (const Handle<Transform> part = popup.Find(path)) part->GetGameObject()->SetActive(shown);
    }
}

}  // namespace

void Popup_Additive_Base_SharkRadio::DestroyAdditive() {
    if (!popupGO) return;
    Destroy(popupGO);
    popupGO = nullptr;
    ShowMessageParts(*GetTransform(), true);
}

void Popup_Additive_Base_SharkRadio::Start() {
    const Handle<GameObject> content = Resources::Load<GameObject>(templatePath);
    if (!content) throw ContentError("the shark home's popup has no template \"" + templatePath + "\"");
    // The message popup's body, below its title ribbon.
    const Handle<Transform> body = GetTransform()->Find("AnimRoot/PopupContent");
    if (!body) throw ContentError("the message popup has no body for the shark home's \"" + templatePath + "\"");
    popupGO = Instantiate(content, body);
    ShowMessageParts(*GetTransform(), false);
}

Handle<GameObject> Popup_Additive_Base_SharkRadio::Part(std::string_view path) const {
    if (!popupGO) return nullptr;
    const Handle<Transform> found = popupGO->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

}  // namespace QRV
