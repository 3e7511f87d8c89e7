/*
 * Wraps the engine's UI components in small widget objects that code can position, size, colour
 * and fill without touching the components directly. The shared base holds a rectangle and a
 * layout node, and derived widgets replace the layout calls they ignore or refuse. Labels,
 * progress bars and text fields also keep state of their own beside the component: alignment
 * types, the fill value with its three parts, and the assigned labels and pictures. Their setters
 * store that state first and then push it to the component, so changing a component directly can
 * leave the stored copy behind.
 */
#include "regional/shell/widgets2d/Widgets.h"

#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/logging/Debug.h"
#include "frontend/mainmenu/BattlePassBubbleView.h"

using namespace widgets2d::framework;

namespace {

// Being marked as never returning lets the non-void getters below consist of this call alone, with
// no return value.
[[noreturn]] void NotImplemented(std::string_view what) {
    throw NotImplementedError(std::string(what) + " is not implemented for this widget");
}

}  // namespace

// The rectangle member is declared before the node, so it is initialised first. The new node is
// therefore built from the stored handle; the parameter has already been moved from by then.
UIBaseInterface::UIBaseInterface(Handle<RectTransform> rect, Ref<transform2D> node)
    : m_rect(std::move(rect)), m_transform(node ? std::move(node) : New<transform2D>(m_rect)) {}

float UIBaseInterface::width() const { return m_rect->SizeDelta().x; }
void UIBaseInterface::setWidth(float value) { m_rect->SetSizeDelta({value, m_rect->SizeDelta().y}); }
float UIBaseInterface::height() const { return m_rect->SizeDelta().y; }
void UIBaseInterface::setHeight(float value) { m_rect->SetSizeDelta({m_rect->SizeDelta().x, value}); }
void UIBaseInterface::localPosition(float x, float y) { m_rect->SetAnchoredPosition({x, y}); }

// Regroups the four edges into two corners and negates nothing: (10, -10, -20, 20) gives a minimum
// of (10, 20) and a maximum of (-10, -20).
void UIBaseInterface::setSetOff(float left, float right, float top, float bottom) {
    m_rect->SetOffsetMin({left, bottom});
    m_rect->SetOffsetMax({right, top});
}

void UIBaseInterface::setAnchorsType(AnchorsType type) { AnchorsTypeClass::setAnchorsType(m_rect, type); }
void UIBaseInterface::size(float width, float height) { m_rect->SetSizeDelta({width, height}); }

// The handle is copied into the base, not moved, because the second member is initialised from it
// afterwards.
PanelInterface::PanelInterface(Handle<RectTransform> rect, Ref<transform2D> node)
    : PanInterface(rect, std::move(node)), panelObj(rect) {}

// These overrides are virtual, so a caller holding only a base reference gets the exception too.
// The node and the offsets remain usable on a panel.
float PanelInterface::width() const { NotImplemented("width"); }
void PanelInterface::setWidth(float) { NotImplemented("width"); }
float PanelInterface::height() const { NotImplemented("height"); }
void PanelInterface::setHeight(float) { NotImplemented("height"); }
void PanelInterface::localPosition(float, float) { NotImplemented("localPosition"); }
void PanelInterface::setAnchorsType(AnchorsType) { NotImplemented("setAnchorsType"); }
void PanelInterface::size(float, float) { NotImplemented("size"); }

namespace widgets2d::framework {

REGISTER_AS(Shadow, "LabelShadow") {
    FIELD(effectDistance);
    FIELD(effectColor);
}

// The label takes its shadow offset relative to the font size, so the distance is divided by it:
// at size 20 the default (3, -2) becomes (0.15, -0.1). The result is a snapshot, so it has to be
// applied again after a change of distance, colour or font size. An object without a label is left
// alone.
void Shadow::Apply() {
    const Handle<Label> text = GetComponent<Label>();
    if (!text) return;
    text->SetShadowColor(effectColor);
    text->SetShadowOffset(effectDistance / text->FontSize());
}

label::label(Handle<Label> text, Ref<transform2D> node)
    : LabelIFace(text->GetRectTransform(), std::move(node)), labelObj(text) {
    // Keeps the text out of hit testing, so it does not take the pointer from a control it lies
    // on.
    labelObj->SetRaycastTarget(false);
    // A shadow already on the object is reused with its own distance and colour.
    shadow = labelObj->GetGameObject()->GetOrAddComponent<Shadow>();
    shadow->Apply();
    TakeTypes(static_cast<int>(labelObj->GetAlignment()));
}

std::string label::text() const { return labelObj->GetText(); }
void label::setText(std::string text) { labelObj->SetText(std::move(text)); }
Color label::color() const { return labelObj->GetColor(); }
void label::setColor(Color color) { labelObj->SetColor(color); }
float label::fontsize() const { return labelObj->FontSize(); }

void label::setFontsize(float size) {
    labelObj->SetFontSize(size);
    // The offset was divided by the old size; without this the shadow would grow or shrink with
    // the text.
    shadow->Apply();
}

float label::linespace() const { return labelObj->LineSpacing(); }
void label::setLinespace(float spacing) { labelObj->SetLineSpacing(spacing); }

// Splits an alignment index, counted row by row in threes, into the two types: 5 gives column 2
// and row 1, so right and centre. Only the stored types change, not the label.
void label::TakeTypes(int alignment) {
    const int column = alignment % 3, row = alignment / 3;
    m_horizontalType = column == 0   ? HorizontalType::Left
                       : column == 1 ? HorizontalType::Center
                                     : HorizontalType::Right;
    m_verticalType = row == 0 ? VerticalType::Top : row == 1 ? VerticalType::Center : VerticalType::Boom;
}

// The inverse of the split above: right and centre give 1 * 3 + 2 = 5. The types are stored again
// from the same index, so they agree with what the label was given.
void label::Align(HorizontalType horizontal, VerticalType vertical) {
    const int column = horizontal == HorizontalType::Left ? 0 : horizontal == HorizontalType::Center ? 1 : 2;
    const int row = vertical == VerticalType::Top ? 0 : vertical == VerticalType::Center ? 1 : 2;
    labelObj->SetAlignment(static_cast<Alignment>(row * 3 + column));
    TakeTypes(row * 3 + column);
}

// The other axis comes from the stored types, not from the label. Types stored by the two
// alignment setters below therefore reach the label at the next call here.
void label::setHorizontalType(HorizontalType type) { Align(type, m_verticalType); }
void label::setVerticalType(VerticalType type) { Align(m_horizontalType, type); }
// Both setters take a full index and replace both types, whichever axis they are named for.
void label::setAlignmentHorizontal(int alignment) { TakeTypes(alignment); }
void label::setAlignmentVertical(int alignment) { TakeTypes(alignment); }
bool label::horizontalOverflow() const { return !labelObj->Wraps(); }
void label::setHorizontalOverflow(bool overflow) { labelObj->SetWrap(!overflow); }
bool label::verticalOverflow() const { return labelObj->Overflow() == TextOverflow::Show; }
void label::setVerticalOverflow(bool overflow) {
    labelObj->SetOverflow(overflow ? TextOverflow::Show : TextOverflow::Truncate);
}

// Measures once, and the bounds getter returns that result until the next call, so call this again
// after changing text, font or rectangle. In a rectangle 200 wide, text that prefers 120 gives 120
// and text that prefers 260 gives 200. The height is not limited by the rectangle.
void label::calcDrawRect() {
    const Vector2 position = m_rect->AnchoredPosition();
    m_drawRect = {position, {std::min(m_rect->Width(), labelObj->PreferredWidth()), labelObj->PreferredHeight()}};
}

// Overrides the base so that this call leaves the rectangle unchanged; the separate width and
// height setters still work.
void label::size(float, float) {}

button::button(Handle<Button> button, Ref<widgets2d::framework::label> caption, Ref<transform2D> node)
    : UIBaseInterface(RectTransform::Require(*button), std::move(node)),
      imgObj(button->GetComponent<Image>()),
      btnObj(button),
      label(std::move(caption)) {}

void button::text(std::string text) {
    if (!label) {
        Debug::LogError("button " + btnObj->Name() + " has no label for its text");
        return;
    }
    label->setText(std::move(text));
}

image2D::image2D(Handle<Image> image, Ref<transform2D> node)
    : ImgInterface(image->GetRectTransform(), std::move(node)), imgObj(image) {}

Color image2D::color() const { return imgObj->GetColor(); }
void image2D::setColor(Color color) { imgObj->SetColor(color); }
bool image2D::enabled() const { return imgObj->IsRaycastTarget(); }
// Switches hit testing only; the picture is not hidden by it.
void image2D::setEnabled(bool enabled) { imgObj->SetRaycastTarget(enabled); }
Ref<Sprite> image2D::sprite() const { return imgObj->GetSprite(); }
void image2D::setSprite(Ref<Sprite> sprite) { imgObj->SetSprite(std::move(sprite)); }
void image2D::setSetOff(float, float, float, float) {}

rawImage2D::rawImage2D(Handle<RawImage> image, Ref<transform2D> node)
    : RawImageInterface(image->GetRectTransform(), std::move(node)), RawImageObj(image) {}

Ref<Texture> rawImage2D::image() const { return RawImageObj->GetTexture(); }
void rawImage2D::setImage(Ref<Texture> texture) { RawImageObj->SetTexture(std::move(texture)); }
Color rawImage2D::color() const { return RawImageObj->GetColor(); }
void rawImage2D::setColor(Color color) { RawImageObj->SetColor(color); }
void rawImage2D::setSetOff(float, float, float, float) {}
void rawImage2D::size(float, float) {}

scrollRect::scrollRect(Handle<ScrollView> scroll, Ref<transform2D> node)
    : ScrInterface(RectTransform::Require(*scroll), std::move(node)), scrollObj(scroll) {
    scrollObj->movementType = ScrollMovement::Clamped;
}

bool scrollRect::horizontal() const { return scrollObj->horizontal; }
void scrollRect::setHorizontal(bool on) { scrollObj->horizontal = on; }
bool scrollRect::vertical() const { return scrollObj->vertical; }
void scrollRect::setVertical(bool on) { scrollObj->vertical = on; }
bool scrollRect::inertia() const { return scrollObj->inertia; }
void scrollRect::setInertia(bool on) { scrollObj->inertia = on; }
float scrollRect::decelerationRate() const { return scrollObj->decelerationRate; }
void scrollRect::setDecelerationRate(float rate) { scrollObj->decelerationRate = rate; }

// The node is made on first use and then kept, so repeated calls return the same one.
Ref<transform2D> scrollRect::content() {
    if (!m_content) m_content = New<transform2D>(scrollObj->content);
    return m_content;
}

void scrollRect::setContent(const Ref<transform2D>& node) {
    const Handle<RectTransform> rect = node->rectTrans;
    // The changed pivot also marks the node as converted. A node at (0, 40) moves to (0, -40), and
    // passing it again skips this branch, so its position is not flipped back.
    if (rect->Pivot().y == 0) {
        rect->SetPivot({0, 1});
        const Vector2 position = rect->AnchoredPosition();
        rect->SetAnchoredPosition({position.x, -position.y});
    }
    scrollObj->content = rect;
    m_content = node;
}

void scrollRect::size(float, float) {}

progressbar::progressbar(Ref<transform2D> node) : transform(std::move(node)) {
    // The component is a record of the bar: it receives the names of the parts and the value,
    // while the parts themselves are held here.
    component = transform->rectTrans->GetGameObject()->GetOrAddComponent<ProgressBar>();
}

void progressbar::setValue(float value) {
    m_value = std::clamp(value, 0.0f, 1.0f);
    Refresh();
}

// The panel must not be null, since its name is read at once. The same holds for the two picture
// setters below.
void progressbar::setCutPanel(Ref<transform2D> panel) {
    m_cutPanel = std::move(panel);
    component->cutPanel = m_cutPanel->name();
    Refresh();
}

void progressbar::setBarBg(Ref<image2D> image) {
    m_barBg = std::move(image);
    component->barBg = m_barBg->imgObj->Name();
    Refresh();
}

void progressbar::setBarOverImg(Ref<image2D> image) {
    m_barOverImg = std::move(image);
    component->barOverImg = m_barOverImg->imgObj->Name();
    Refresh();
}

// Every setter ends here, so the parts may arrive in any order; until the back is set, only the
// value is recorded. With a back 200 wide and a value of 0.25, the over picture stays 200 wide and
// the cut panel becomes 50, so the picture is cut and not squeezed. The back's width is read only
// here, so a later resize shows after the next setter call.
void progressbar::Refresh() {
    component->value = m_value;
    if (!m_barBg) return;
    const float full = m_barBg->transform()->width();
    if (m_barOverImg) m_barOverImg->transform()->setWidth(full);
    if (m_cutPanel) m_cutPanel->setWidth(m_value * full);
}

float NewColor::r() const { return m_graphic->GetColor().r; }
float NewColor::g() const { return m_graphic->GetColor().g; }
float NewColor::b() const { return m_graphic->GetColor().b; }
float NewColor::a() const { return m_graphic->GetColor().a; }
void NewColor::setR(float value) { SetChannel(0, value); }
void NewColor::setG(float value) { SetChannel(1, value); }
void NewColor::setB(float value) { SetChannel(2, value); }
void NewColor::setA(float value) { SetChannel(3, value); }
// Copies the colour as it is now; the two graphics are not linked.
void NewColor::setColor(const NewColor& other) { m_graphic->SetColor(other.m_graphic->GetColor()); }

// A graphic takes its colour whole, so it is read, changed in one channel and written back, which
// keeps the other three. Channels 0 to 2 are red, green and blue; any other number means alpha.
void NewColor::SetChannel(int channel, float value) {
    Color color = m_graphic->GetColor();
    (channel == 0 ? color.r : channel == 1 ? color.g : channel == 2 ? color.b : color.a) = value;
    m_graphic->SetColor(color);
}

}  // namespace widgets2d::framework

inputField::inputField(Handle<InputField> field, Ref<transform2D> node)
    : InputInterface(RectTransform::Require(*field), std::move(node)), inputObj(field) {
    inputObj->onValueChanged += {this, &inputField::OnTextChanged};
}

std::string inputField::text() const { return inputObj->GetText(); }
void inputField::setText(const std::string& text) { inputObj->SetText(text); }
void inputField::clearText() { inputObj->SetText(""); }

void inputField::SetLineType(int type) {
    // Rejects numbers outside the range before the cast, so the field keeps its current line type.
    if (type < 0 || type > 2) return;
    inputObj->lineType = static_cast<InputField::LineType>(type);
}

void inputField::setFrameImage(Ref<image2D> image) {
    m_frameImage = std::move(image);
    inputObj->SetTargetGraphic(m_frameImage->imgObj);
}

void inputField::setTextLabel(Ref<label> text) {
    m_textLabel = std::move(text);
    inputObj->SetTextLabel(m_textLabel->labelObj);
}

void inputField::setPlaceholderLabel(Ref<label> placeholder) {
    m_placeholder = std::move(placeholder);
    inputObj->SetPlaceholder(m_placeholder->labelObj);
}

// Only the separate width and height calls throw; setting both through the inherited size call
// still works.
float inputField::width() const { NotImplemented("width"); }
void inputField::setWidth(float) { NotImplemented("width"); }
float inputField::height() const { NotImplemented("height"); }
void inputField::setHeight(float) { NotImplemented("height"); }

// Runs on the field's change event and brings the text back within the rules: "ab\r\ncd" becomes
// "abcd", 100 characters pass and 101 are cut to 100. Pairs are removed before single line feeds,
// as otherwise their carriage returns would stay behind.
void inputField::OnTextChanged(const std::string& typed) {
    const std::string text = Text::Replace(Text::Replace(typed, "\r\n", ""), "\n", "");
    if (Text::Length(text) <= static_cast<int>(kMaxCharacters)) {
        // Writes back only if a break was removed, and silently, so the correction does not raise
        // another change event.
        if (text != typed) inputObj->SetTextSilently(text);
        return;
    }
    m_cutText = Text::Left(text, kMaxCharacters);
    inputObj->SetTextSilently(m_cutText);
    // The assigned label is given the cut text directly as well, so it does not keep showing the
    // longer one.
    if (m_textLabel) m_textLabel->setText(m_cutText);
}
