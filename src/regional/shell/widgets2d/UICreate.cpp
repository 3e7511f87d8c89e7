/*
 * Builds interface objects from code. Most controls come in two layers: one method makes the
 * object with its engine component, and its Create twin wraps that in a widget. These all start in
 * Make, which gives the object its rectangle and layer, and pictures come through the cache in
 * GetSprite. RawImage and ScrollView build samples with fixed names and create their own objects;
 * the caller gets them without a parent.
 */
#include "regional/shell/widgets2d/UICreate.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "regional/shell/widgets2d/Widgets.h"

using namespace widgets2d::framework;

namespace {

constexpr Color kSampleScrollColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Vector2 kSampleScrollSize{200, 200};
constexpr int kSampleImages = 5;

}  // namespace

UICreate& UICreate::Instance() {
    // Made at the first call and kept until the program ends, so callers who come through here
    // share one sprite cache.
    static UICreate instance;
    return instance;
}

Handle<GameObject> UICreate::Make(std::string name, const Handle<Transform>& parent) {
    // The object is created with a RectTransform from the start, which Panel counts on when it
    // requires one.
    const Handle<GameObject> object = GameObject::Create<RectTransform>(std::move(name), parent);
    object->SetLayer(kUiLayer);
    return object;
}

Handle<RectTransform> UICreate::Panel(std::string name, const Handle<Transform>& parent) {
    const Handle<RectTransform> rect = RectTransform::Require(*Make(std::move(name), parent));
    AnchorsTypeClass::setAnchorsType(rect, AnchorsType::LEFT_RIGHT_TOP_BOTTOM);
    // The offsets are distances from the anchors, so they are cleared after the anchors are set to
    // the parent's corners. With both at zero the panel covers its parent exactly and follows its
    // size.
    rect->SetOffsetMin(kZero2);
    rect->SetOffsetMax(kZero2);
    return rect;
}

Ref<PanelInterface> UICreate::CreatePanel(std::string name, const Handle<Transform>& parent) {
    return New<PanelInterface>(Panel(std::move(name), parent));
}

Handle<engine::Button> UICreate::Button(std::string name, const std::string& atlas, const std::string& sprite,
                                        const Handle<Transform>& parent, Handle<engine::Image>& image) {
    const Handle<GameObject> object = Make(std::move(name), parent);
    image = object->AddComponent<engine::Image>();
    // A sprite that isn't found leaves the image without one; the button is still made and still
    // works on this image as its target graphic.
    if (const Ref<Sprite> found = GetSprite(atlas, sprite)) image->SetSprite(found);
    const Handle<engine::Button> control = object->AddComponent<engine::Button>();
    control->SetTargetGraphic(image);
    return control;
}

Ref<button> UICreate::CreateButton(std::string name, const std::string& atlas, const std::string& sprite,
                                   const Handle<Transform>& parent, const std::string& labelText) {
    Handle<engine::Image> image;
    const Handle<engine::Button> control = Button(std::move(name), atlas, sprite, parent, image);
    Ref<label> caption;
    // With an empty text no label object is made, and the widget is given a null caption.
    if (!labelText.empty()) caption = CreateLabel("label", labelText, control->GetTransform(), Alignment::Center);
    return New<button>(control, caption);
}

Handle<engine::Image> UICreate::Image(std::string name, const std::string& atlas, const std::string& sprite,
                                      const Handle<Transform>& parent) {
    const Handle<engine::Image> image = Make(std::move(name), parent)->AddComponent<engine::Image>();
    if (const Ref<Sprite> found = GetSprite(atlas, sprite)) image->SetSprite(found);
    return image;
}

Ref<image2D> UICreate::CreateImage(std::string name, const std::string& atlas, const std::string& sprite,
                                   const Handle<Transform>& parent) {
    return New<image2D>(Image(std::move(name), atlas, sprite, parent));
}

Handle<engine::Label> UICreate::Label(std::string name, std::string text, const Handle<Transform>& parent,
                                      Alignment alignment, Ref<Font> font) {
    const Handle<engine::Label> label = Make(std::move(name), parent)->AddComponent<engine::Label>();
    label->SetColor(Color::kBlack);
    label->SetText(std::move(text));
    // With wrapping off and overflow shown, a long text runs on past its rectangle in one line and
    // isn't cut.
    label->SetWrap(false);
    label->SetOverflow(TextOverflow::Show);
    label->SetAlignment(alignment);
    // The default font is loaded only when the caller gives none, as CreateLabel does.
    label->SetFont(font ? font : Resources::Load<Font>(kDefaultFont));
    return label;
}

Ref<label> UICreate::CreateLabel(std::string name, std::string text, const Handle<Transform>& parent,
                                 Alignment alignment) {
    return New<label>(Label(std::move(name), std::move(text), parent, alignment));
}

Handle<engine::InputField> UICreate::InputField(std::string name, const std::string& text,
                                                const Handle<Transform>& parent) {
    const Handle<GameObject> object = Make(std::move(name), parent);
    // The image is fully transparent: the field has a graphic on its own object but shows no
    // background.
    object->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    const Handle<engine::InputField> field = object->AddComponent<engine::InputField>();
    field->SetText(text);
    return field;
}

Ref<inputField> UICreate::CreateInputField(std::string name, const std::string& text, const Handle<Transform>& parent) {
    return New<inputField>(InputField(std::move(name), text, parent));
}

Ref<Sprite> UICreate::GetSprite(const std::string& atlas, const std::string& sprite) {
    const std::string key = atlas + "_" + sprite;
    if (const auto known = SpriteDic.find(key); known != SpriteDic.end()) return known->second;
    // For "newAtlas" and "ui_CampMark_1" the path is kAtlasFolder followed by
    // "newAtlas/ui_CampMark_1". A null result is stored as well, so that name isn't loaded again
    // and callers have to check what they get. The map's references keep the loaded sprites alive.
    return SpriteDic[key] = Resources::Load<Sprite>(kAtlasFolder + atlas + "/" + sprite);
}

Handle<engine::RawImage> UICreate::RawImage() {
    return GameObject::Create<RectTransform>("testRawImage")->AddComponent<engine::RawImage>();
}

// Builds the chain of root, ViewPort, Content and images. The view port clips, and Content is the
// part that scrolls, up and down only.
Handle<engine::ScrollView> UICreate::ScrollView() {
    const Handle<GameObject> root = GameObject::Create<RectTransform>("testScrollView");
    root->AddComponent<engine::Image>()->SetColor(kSampleScrollColor);
    const Handle<engine::ScrollView> scroll = root->AddComponent<engine::ScrollView>();
    RectTransform::Require(*root)->SetSizeDelta(kSampleScrollSize);
    scroll->horizontal = false;
    scroll->vertical = true;

    const Handle<GameObject> viewport = GameObject::Create<RectTransform>("ViewPort", root->GetTransform());
    viewport->AddComponent<engine::Image>();
    // The image added above gives the mask its shape, and this keeps it from being drawn itself.
    viewport->AddComponent<ClipMask>()->SetShowGraphic(false);
    const Handle<RectTransform> viewRect = RectTransform::Require(*viewport);
    AnchorsTypeClass::setAnchorsType(viewRect, AnchorsType::LEFT_RIGHT_TOP_BOTTOM);
    viewRect->SetPivot({0, 1});
    viewRect->SetOffsetMin(kZero2);
    viewRect->SetOffsetMax(kZero2);
    scroll->SetViewport(viewRect);

    const Handle<RectTransform> content =
        RectTransform::Require(*GameObject::Create<RectTransform>("Content", viewport->GetTransform()));
    // Content takes its width from the view port and hangs from its top edge. With the pivot at
    // the top as well, the height set at the end extends it downwards.
    AnchorsTypeClass::setAnchorsType(content, AnchorsType::TOP_STRETCH);
    content->SetPivot({0, 1});
    content->SetOffsetMin(kZero2);
    content->SetOffsetMax(kZero2);
    scroll->content = content;

    float height = 0;
    for (int i = 0; i < kSampleImages; ++i) {
        const Handle<engine::Image> image = Image("testImage", "newAtlas", "ui_CampMark_1", content);
        // Image has put the object on kUiLayer through Make; the sample's pictures go back to
        // layer 0.
        image->GetGameObject()->SetLayer(0);
        // The size must be settled before Height is read below, as the next image's place depends
        // on it.
        image->SetNativeSize();
        const Handle<RectTransform> rect = image->GetRectTransform();
        AnchorsTypeClass::setAnchorsType(rect, AnchorsType::CENTER_TOP);
        rect->SetPivot({0.5f, 1});
        // The pivot is at the top, so y is the image's upper edge. Images 50 high land at 0, -50,
        // -100, -150 and -200, and height ends at 250.
        rect->SetAnchoredPosition({0, -height});
        height += rect->Height();
    }
    // Both vertical anchors are at the top, so the y of the size delta is the full height. The x
    // is kept as it is, since it counts against the stretched width.
    content->SetSizeDelta({content->SizeDelta().x, height});
    return scroll;
}
