/*
 * Keeps a value within a range and converts between it and places on the screen. A press or drag
 * becomes a share of the track in ShareAt and then a value, while a key along the slider's axis
 * changes the value by a step. Set rounds and clamps, has ShowValue place the handle and fill, and
 * then tells listeners. Other moves and the look of a press are left to Selectable.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {
namespace {

/// The share of the range that a key moves, unless the values are whole numbers.
constexpr float kKeyStep = 0.1f;

void SetAnchorSpan(RectTransform& rectangle, int axis, float from, float to) {
    Vector2 min = rectangle.AnchorMin();
    Vector2 max = rectangle.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rectangle.SetAnchors(min, max);
}

}  // namespace

REGISTER(Slider) {
    FIELD_AS(m_value, "value");
    FIELD_AS(m_minValue, "min");
    FIELD_AS(m_maxValue, "max");
    FIELD_AS(m_wholeNumbers, "wholeNumbers");
    FIELD_AS(m_direction, "direction");
    OPTIONAL_FIELD_AS(m_fill, "fill");
    OPTIONAL_FIELD_AS(m_handle, "handle");
    FIELD(onValueChanged);
}

int Slider::MainAxis() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? kHorizontal : kVertical;
}

bool Slider::IsReversed() const {
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_value, false);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    // Rounded first, so the limits win: with a maximum of 2.5, 2.7 becomes 3 and then 2.5.
    value = Clamp(m_wholeNumbers ? Round(value) : value, m_minValue, m_maxValue);
    const bool changed = std::exchange(m_value, value) != value;
    // Needed even for an unchanged value, since new limits move it: 5 is halfway from 0 to 10 but
    // a quarter of the way from 0 to 20.
    ShowValue();
    if (changed && notify) onValueChanged(value);
}

float Slider::NormalizedValue() const { return InverseLerp(m_minValue, m_maxValue, m_value); }

void Slider::SetNormalizedValue(float share) { SetValue(Lerp(m_minValue, m_maxValue, share)); }

void Slider::SetMinValue(float minValue) {
    m_minValue = minValue;
    SetValue(m_value);
}

void Slider::SetMaxValue(float maxValue) {
    m_maxValue = maxValue;
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_wholeNumbers = wholeNumbers;
    SetValue(m_value);
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    // Reversed, with a value of 3 from 0 to 10, the share is 0.3 and the place 0.7: the handle
    // sits at 0.7 and the fill spans 0.7 to 1, while a filled image gets 0.3.
    const float place = IsReversed() ? 1 - share : share;
    if (m_handle) SetAnchorSpan(*m_handle, MainAxis(), place, place);
    if (!m_fill) return;
    const Handle<Image> image = m_fill->GetComponent<Image>();
    if (image && image->ImageType() == Image::Type::Filled) return image->SetFillAmount(share);
    SetAnchorSpan(*m_fill, MainAxis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
}

float Slider::ShareAt(Vector2 screenPoint) const {
    const Handle<RectTransform> part = m_handle ? m_handle : m_fill;
    // Anchors are shares of the parent, so the parent of the handle or fill is the track.
    const Handle<RectTransform> track = part ? part->Parent().As<RectTransform>() : RectTransform::Of(*this);
    const std::optional<Vector2> point = track ? ScreenToLocal(*track, screenPoint) : std::nullopt;
    const int axis = MainAxis();
    if (!point || track->Size()[axis] <= 0) return NormalizedValue();
    const float place = (*point - track->LocalRect().Min())[axis] / track->Size()[axis];
    return IsReversed() ? 1 - place : place;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!TakesDrag(event)) return;
    const bool onHandle = m_handle && ScreenRectOf(*m_handle).Contains(event.position);
    // Keeps the handle from jumping to the pointer: held at 0.52 with the value at 0.5, the offset
    // is -0.02, which OnDrag adds. On the bare track the offset must be zero before OnDrag runs.
    m_grabOffset = onHandle ? NormalizedValue() - ShareAt(event.position) : 0;
    if (!onHandle) OnDrag(event);
}

bool Slider::TakesDrag(const PointerEvent& event) const { return event.IsPrimary() && AcceptsInput(); }

void Slider::OnDrag(const PointerEvent& event) {
    if (TakesDrag(event)) SetNormalizedValue(ShareAt(event.position) + m_grabOffset);
}

void Slider::OnMove(MoveDirection direction) {
    const float along = ToVector(direction)[MainAxis()];
    const bool leadsAway = navigation.mode == NavigationMode::Explicit && FindNeighbour(direction);
    // A neighbour set in the mode Explicit outranks the change of value. Without one, a key along
    // the axis keeps the focus here even at the end of the range.
    if (along == 0 || leadsAway || !AcceptsInput()) return Selectable::OnMove(direction);
    const float step = m_wholeNumbers ? 1 : (m_maxValue - m_minValue) * kKeyStep;
    SetValue(m_value + (IsReversed() ? -along : along) * step);
}

}  // namespace engine
