/*
 * Shows one text slot, with an optional icon, and moves it frame by frame until its time is up.
 * Show prepares the slot once, writes the text, narrows it to the canvas, sets the icon beside it
 * and resets the clock that Update then advances. The position comes from one of three sources: a
 * followed target, a world point that may drift, or a place of its own on the canvas that may
 * slide. The first two are projected through the game camera and pushed back inside the screen
 * edges, while slots of the third kind can be measured with OwnBoxOnCanvas and shifted with
 * PlaceRaisedBy.
 */
#include "ui/hud/TextPreset.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/CanvasContents.h"
#include "foundation/extensions/RectExtensions.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

using Tarvo::RectExtensions::CombineRect;

// Compared with the squared length of the velocity, so a speed under 0.00001 counts as standing
// still.
constexpr float kLeastSquaredSpeed = 1e-10f;
constexpr float kEdgeRoom = 16;     // canvas units between a text and the edge of the screen
constexpr float kIconScale = 1.3f;  // of the font size
constexpr float kIconGap = 0.25f;   // of the font size, between the icon and the text

/// How far a box must move to lie within another, or to be centred on it where it is the larger.
float ShiftInto(float min, float max, float roomMin, float roomMax) {
    // A box too large for the room is centred on it: 0 to 1000 in a room of 16 to 784 gives (800 -
    // 1000) / 2 = -100, so it overhangs by 116 at both ends.
    if (max - min > roomMax - roomMin) return (roomMin + roomMax - min - max) / 2;
    // When the box fits, at most one of the two terms is not zero: -10 to 90 in a room of 16 to
    // 784 moves by 26.
    return std::max(roomMin - min, 0.0f) + std::min(roomMax - max, 0.0f);
}

/// How much of a span has passed, from 0 to 1.
float Share(float passed, float span) { return span > 0 ? std::clamp(passed / span, 0.0f, 1.0f) : 1; }

/// The box round a text, and its icon when it shows one, in the canvas's space.
Rect TextBoxOnCanvas(const Label& label, bool withIcon, const RectTransform& canvas) {
    const TextLayout& shaped = label.Shaped();
    Rect text = shaped.lines.front().box;
    for (const TextLine& line : shaped.lines)
        text = Rect::FromMinMax(glm::min(text.Min(), line.box.Min()), glm::max(text.Max(), line.box.Max()));
    // The room added matches what ShowIcon takes: at a font size of 40 the icon is 52 wide and the
    // gap 10, so the box reaches 62 further left.
    if (withIcon)
        text = Rect::FromMinMax(text.Min() - Vector2(shaped.fontSize * (kIconScale + kIconGap), 0), text.Max());
    return CanvasContents::BoxAround(text, canvas.WorldToLocal() * label.GetTransform()->LocalToWorld());
}

/// The box round the glyphs of a text, and its icon when it shows one, in the canvas's space.
Rect DrawnBoxOnCanvas(const Label& label, const Handle<Image>& icon, const RectTransform& canvas) {
    const TextLayout& shaped = label.Shaped();
    const Matrix4 toCanvas = canvas.WorldToLocal() * label.GetTransform()->LocalToWorld();
    std::optional<Rect> box;
    for (size_t index = 0; index < shaped.characters.size(); ++index) {
        // Spaces and control characters draw nothing, so they must not widen the box.
        if (shaped.characters[index].code <= U' ') continue;
        const Rect glyph = CanvasContents::BoxAround(shaped.CharacterBox(static_cast<int>(index)), toCanvas);
        box = box ? CombineRect(*box, glyph) : glyph;
    }
    if (icon) {
        const Rect picture = CanvasContents::BoxAround(RectTransform::Require(*icon)->LocalRect(),
                                                       canvas.WorldToLocal() * icon->GetTransform()->LocalToWorld());
        box = box ? CombineRect(*box, picture) : picture;
    }
    return box.value_or(Rect{});
}

}  // namespace

REGISTER(TextPreset) {
    FIELD(m_velocity);
    FIELD(m_lifeSpan);
    FIELD(m_startFadeOut);
    FIELD(m_scaleTo);
    FIELD(m_blinkDuration);
    FIELD(m_moveTo);
    OPTIONAL_FIELD(m_label);
    OPTIONAL_FIELD(m_icon);
}

// Show calls Prepare before it activates the object, so an Awake caused by that activation returns
// early and does not hide the text just shown.
void TextPreset::Awake() {
    if (m_prepared) return;  // woken by its first text
    Prepare();
    GetGameObject()->SetActive(false);
}

void TextPreset::Prepare() {
    if (std::exchange(m_prepared, true)) return;
    if (!m_label) m_label = GetComponent<Label>();
    // Read once, before anything moves the slot. For a slot in the world the start position is a
    // world point and must not be replaced by a local one.
    if (!InWorld()) m_startPosition = GetTransform()->LocalPosition();
    if (const Handle<Canvas> canvas = Canvas::RootOf(*this)) m_canvasRect = canvas->GetRectTransform();
}

bool TextPreset::InWorld() const { return m_inWorld || glm::dot(m_velocity, m_velocity) >= kLeastSquaredSpeed; }

void TextPreset::Show(std::string text, Color color, const Ref<Material>& material, const Ref<Sprite>& icon) {
    Prepare();
    if (!m_label) return;
    GetGameObject()->SetActive(true);
    m_label->SetColor(color);
    m_label->SetMaterial(material);
    m_label->SetText(std::move(text));
    m_label->SetEnabled(true);
    m_showsIcon = m_icon && icon;
    // The icon flag must be set before this, as the width leaves room for the icon, and the icon
    // is placed after it, as new wrapping changes the lines it stands beside.
    FitToScreenWidth();
    ShowIcon(icon);
    GetTransform()->SetLocalScale(Vector3(1));
    if (m_target) {
        WorldToLocalPoint(m_target->Position());
    } else {
        if (InWorld()) WorldToLocalPoint(m_startPosition);
        if (m_moveTo != Vector3(0)) GetTransform()->SetLocalPosition(m_startPosition);
    }
    m_rise = 0;
    m_currentLifeTime = 0;
}

void TextPreset::FitToScreenWidth() {
    if (!m_canvasRect || m_target || InWorld()) return;
    const Handle<RectTransform> rect = RectTransform::Require(*m_label);
    // The width and wrapping are kept before the first narrowing, so that a later text is fitted
    // from the slot's full width and not from an already narrowed one.
    if (m_ownWidth == 0) {
        m_ownWidth = rect->Size().x;
        m_ownWrap = m_label->Wraps();
    }
    const float grown = std::max({m_scaleTo.x, 1.0f, GetTransform()->LocalScale().x});
    const float icon = m_showsIcon ? m_label->FontSize() * (kIconScale + kIconGap) : 0;
    // The text is centred on its place and grows about it, and its icon stands at its left: each half of the text
    // has the room on its own side of the place, and the left half shares it with the icon.
    const Handle<Transform> parent = GetTransform()->Parent();
    const Matrix4 parentToCanvas = m_canvasRect->WorldToLocal() * (parent ? parent->LocalToWorld() : Matrix4(1));
    const float place = (parentToCanvas * Vector4(m_startPosition, 1)).x;
    const Rect screen = m_canvasRect->LocalRect();
    // Dividing by the largest scale turns canvas room into the text's own units. The icon is
    // subtracted afterwards because it grows along with the text.
    const float leftHalf = (place - screen.x - kEdgeRoom) / grown - icon;
    const float rightHalf = (screen.XMax() - kEdgeRoom - place) / grown;
    // With a canvas from -200 to 200, a place at 0, no growth and no icon, each half has 184, so a
    // slot 600 wide becomes 368. An icon at a font size of 40 cuts the left half to 122 and the
    // width to 244. A place beyond the edge gives 0, not a negative width.
    const float width = std::min(m_ownWidth, 2 * std::max(std::min(leftHalf, rightHalf), 0.0f));
    m_label->SetWrap(m_ownWrap || width < m_ownWidth);  // a long tip in an upright window takes two lines
    rect->SetSize({width, rect->Size().y});
}

void TextPreset::ShowIcon(const Ref<Sprite>& icon) {
    m_showsIcon = m_icon && icon;
    if (m_icon) m_icon->SetEnabled(m_showsIcon);
    if (!m_showsIcon) return;
    m_icon->SetSprite(icon);
    // An earlier text may have left the icon faded out.
    m_icon->SetAlpha(1);
    const TextLayout& shaped = m_label->Shaped();
    float left = shaped.lines.front().box.x;
    float bottom = shaped.lines.front().box.y;
    float top = shaped.lines.front().box.YMax();
    for (const TextLine& line : shaped.lines) {
        left = std::min(left, line.box.x);
        bottom = std::min(bottom, line.box.y);
        top = std::max(top, line.box.YMax());
    }
    const float side = shaped.fontSize * kIconScale;
    const Handle<RectTransform> rect = RectTransform::Require(*m_icon);
    rect->SetSize({side, side});
    // The icon is centred on the height of all the lines together, left of the one that starts
    // furthest left.
    rect->SetLocalPosition({left - shaped.fontSize * kIconGap - side / 2, (bottom + top) / 2, 0});
}

void TextPreset::StopPreset() {
    GetGameObject()->SetActive(false);
    m_currentLifeTime = 0;
}

bool TextPreset::IsActive() const { return GetGameObject()->ActiveSelf(); }

void TextPreset::Update() {
    if (App::paused()) return;
    m_currentLifeTime += Time::Delta();
    // A life span of 0 keeps the slot up until StopPreset is called.
    if (m_lifeSpan > 0 && m_currentLifeTime >= m_lifeSpan) GetGameObject()->SetActive(false);
    // A slot that follows a target skips the fade, growth, blink and slide below.
    if (m_target) return WorldToLocalPoint(m_target->Position());

    const float progress = Share(m_currentLifeTime, m_lifeSpan);
    if (m_startFadeOut > 0 && m_currentLifeTime >= m_startFadeOut) {
        // With a fade start of 1 and a life span of 3, the alpha at 2 seconds is 0.5. If the life
        // span is not longer than the fade start, the text vanishes at once when the fade begins.
        m_label->SetAlpha(1 - Share(m_currentLifeTime - m_startFadeOut, m_lifeSpan - m_startFadeOut));
        if (m_icon) m_icon->SetAlpha(m_label->Alpha());
    }
    if (m_scaleTo != Vector3(1)) GetTransform()->SetLocalScale(glm::mix(Vector3(1), m_scaleTo, progress));
    if (m_blinkDuration > 0) Blink();
    if (m_moveTo != Vector3(0)) GetTransform()->SetLocalPosition(glm::mix(m_startPosition, m_moveTo, progress));
    // Comes after the scaling, so that the text is kept on the screen at the size it has this
    // frame.
    if (InWorld()) WorldToLocalPoint(m_startPosition + m_velocity * m_currentLifeTime);
}

bool TextPreset::KeepsItsPlace() const { return !m_target && !InWorld(); }

Vector3 TextPreset::OwnPosition() const {
    if (m_moveTo == Vector3(0)) return m_startPosition;
    return glm::mix(m_startPosition, m_moveTo, Share(m_currentLifeTime, m_lifeSpan));
}

Vector3 TextPreset::CanvasToParent(Vector2 shift) const {
    const Handle<Transform> parent = GetTransform()->Parent();
    const Matrix4 canvasToParent = (parent ? parent->WorldToLocal() : Matrix4(1)) * m_canvasRect->LocalToWorld();
    // The last component is 0, so the shift is turned and scaled into the parent's space but not
    // moved by its origin.
    return Vector3(canvasToParent * Vector4(shift, 0, 0));
}

// The rise counts from the slot's own position, so repeated calls do not add up. Update rewrites
// the position of a sliding slot, so its rise has to be applied again after each Update.
void TextPreset::PlaceRaisedBy(float rise) {
    Prepare();
    if (!KeepsItsPlace() || !m_canvasRect) return;
    m_rise = rise;
    GetTransform()->SetLocalPosition(OwnPosition() + CanvasToParent({0, rise}));
}

std::optional<Rect> TextPreset::OwnBoxOnCanvas() {
    Prepare();
    if (!m_label || m_label->GetText().empty() || !m_canvasRect || !KeepsItsPlace()) return std::nullopt;
    // Measuring moves the slot back to its own position and drops its rise, so the caller has to
    // place it again afterwards.
    GetTransform()->SetLocalPosition(OwnPosition());
    const Rect box = DrawnBoxOnCanvas(*m_label, m_showsIcon ? m_icon : nullptr, *m_canvasRect);
    // It grows about its own place, so the room that it takes at its largest is kept for it from the start.
    const Vector3 scale = GetTransform()->LocalScale();
    // The box was measured at the present scale, so only the remaining growth is applied: at 1.2
    // on the way to 1.5 the factor is 1.25. The floor of 0.01 prevents a division by zero.
    const Vector2 growth = glm::max(Vector2(m_scaleTo), Vector2(1)) / glm::max(Vector2(scale), Vector2(0.01f));
    const Vector2 middle = Vector2(m_canvasRect->WorldToLocal() * Vector4(GetTransform()->Position(), 1));
    return Rect::FromMinMax(middle + (box.Min() - middle) * growth, middle + (box.Max() - middle) * growth);
}

void TextPreset::Blink() {
    m_blinkTime += Time::Delta();
    if (m_blinkTime < m_blinkDuration) return;
    m_blinkTime = 0;
    // Each duration flips the text once, so a full blink takes two. The icon copies the label's
    // state to stay in step.
    m_label->SetEnabled(!m_label->Enabled());
    if (m_icon && m_showsIcon) m_icon->SetEnabled(m_label->Enabled());
}

void TextPreset::WorldToLocalPoint(Vector3 worldPoint) {
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (!camera || !m_canvasRect) return;
    const Vector2 canvasSize = m_canvasRect->Size();  // read each time, as the window may be resized
    const Vector2 viewport = ToVector2(camera->VantorCamera()->WorldToViewportPoint(worldPoint));
    // The middle of the viewport becomes 0: on a canvas 800 wide, 0.75 across gives x = 200.
    GetTransform()->SetLocalPosition(ToVector3((viewport - 0.5f) * canvasSize));
    KeepOnScreen();
}

void TextPreset::KeepOnScreen() {
    if (!m_label || m_label->GetText().empty()) return;
    // Measured where the slot now stands, so the position must be set before this is called.
    const Rect box = TextBoxOnCanvas(*m_label, m_showsIcon, *m_canvasRect);
    const Rect room = m_canvasRect->LocalRect();
    const Vector2 shift{ShiftInto(box.x, box.XMax(), room.x + kEdgeRoom, room.XMax() - kEdgeRoom),
                        ShiftInto(box.y, box.YMax(), room.y + kEdgeRoom, room.YMax() - kEdgeRoom)};
    if (shift == kZero2) return;
    const Handle<Transform> parent = GetTransform()->Parent();
    const Matrix4 canvasToParent = (parent ? parent->WorldToLocal() : Matrix4(1)) * m_canvasRect->LocalToWorld();
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + Vector3(canvasToParent * Vector4(shift, 0, 0)));
}
