#include "standins/operator/OperatorWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace standins::OperatorWindow {

using namespace engine;

Handle<GameObject> Create(const std::string& name, int sortingOrder) {
    const Handle<GameObject> root = GameObject::Create(name, nullptr, RectTransform::StaticType());
    KeepAcrossScenes(root);
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

Handle<GameObject> Box(const std::string& name, const Handle<Transform>& parent, Vector2 position, Vector2 size,
                       Color color) {
    const Handle<GameObject> box = GameObject::Create(name, parent, RectTransform::StaticType());
    const Handle<RectTransform> rect = box->GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    box->AddComponent<Image>()->SetColor(color);
    return box;
}

Handle<Label> Text(const std::string& name, const Handle<Transform>& parent, Vector2 position, Vector2 size,
                   const std::string& text, float fontSize, Color color, Alignment alignment) {
    const Handle<GameObject> object = GameObject::Create(name, parent, RectTransform::StaticType());
    const Handle<RectTransform> rect = object->GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    const Handle<Label> label = object->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetFaceColor(color);
    label->SetAlignment(alignment);
    label->SetWrap(true);
    label->SetRaycastTarget(false);
    return label;
}

std::vector<std::string> Texts(const Handle<GameObject>& window) {
    std::vector<std::string> texts;
    if (!window) return texts;
    for (const Handle<Label>& label : window->GetComponentsInChildren<Label>()) texts.push_back(label->GetText());
    return texts;
}

}  // namespace standins::OperatorWindow
