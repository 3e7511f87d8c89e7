#include "regional/sharkhome/Popup_Additive_Base_SharkRadio.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"

namespace QRV {

REGISTER(Popup_Additive_Base_SharkRadio) {}

void Popup_Additive_Base_SharkRadio::DestroyAdditive() {
    if (popupGO) Destroy(popupGO);
    popupGO = nullptr;
}

void Popup_Additive_Base_SharkRadio::Start() {
    const Handle<GameObject> content = Resources::Load<GameObject>(templatePath);
    if (!content) throw ContentError("the shark home's popup has no template \"" + templatePath + "\"");
    // The message popup's body, below its title ribbon.
    const Handle<Transform> body = GetTransform()->Find("AnimRoot/PopupContent");
    if (!body) throw ContentError("the message popup has no body for the shark home's \"" + templatePath + "\"");
    popupGO = Instantiate(content, body);
}

Handle<GameObject> Popup_Additive_Base_SharkRadio::Part(std::string_view path) const {
    if (!popupGO) return nullptr;
    const Handle<Transform> found = popupGO->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

}  // namespace QRV
