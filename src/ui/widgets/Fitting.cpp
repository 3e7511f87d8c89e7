/*
 * Places children on an arc and fits rectangles and font sizes to label text. For text, control
 * starts in CopyTextSizeToRect, whose Update notices a new string, resizes the rectangle and
 * raises OnTextChanged. The constraints subscribe to that event while enabled and correct the
 * label afterwards through the shared Constrain.
 */
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "ui/widgets/CircularLayout.h"
#include "ui/widgets/CopyTextSizeToRect.h"

REGISTER(CircularLayout) {
    NEEDS_TRANSFORM(RectTransform);
    FIELD(m_origin);
    FIELD(m_rotateTargets);
    FIELD(m_clockwise);
    FIELD(m_skipMinAngle);
    FIELD(m_skipMaxAngle);
    FIELD(m_radius);
    FIELD(m_angleRange);
}

void CircularLayout::Update() {
    // Stores the new version while comparing it with the old, so one change of pose leads to one
    // refresh.
    if (std::exchange(m_seenPose, GetTransform()->PoseVersion()) != GetTransform()->PoseVersion()) Refresh();
}

float CircularLayout::CorrectAngle(float angle) const {
    const float start = m_origin == Origin::TOP      ? 90
                        : m_origin == Origin::BOTTOM ? -90
                        : m_origin == Origin::LEFT   ? 180
                                                     : 0;
    // With the origin at the top and clockwise order, 90 becomes 360 - 90 + 90 = 360, which is the
    // right-hand side. Results may pass 360, which sine and cosine don't mind.
    return (m_clockwise ? 360 - angle : angle) + start;
}

void CircularLayout::Refresh() {
    m_items.clear();
    for (const Handle<Transform>& child : GetTransform()->Children()) {
        if (child->GetGameObject()->ActiveSelf() && RectTransform::Of(*child))
            m_items.push_back(RectTransform::Of(*child));
    }
    // Each skipped end adds a slot. The minimum of 1 prevents a division by zero for a lone child,
    // which then stands at the start of the range; with both ends skipped it has two slots and
    // stands in the middle.
    const int slots = std::max(static_cast<int>(m_items.size()) - 1 + m_skipMinAngle + m_skipMaxAngle, 1);
    const float step = m_angleRange.distance() / static_cast<float>(slots);
    float along = m_angleRange.min + (m_skipMinAngle ? step : 0);
    for (const Handle<RectTransform>& item : m_items) {
        const float angle = CorrectAngle(along);
        if (m_rotateTargets) item->SetLocalRotation(AngleAxis(angle, kForward));
        item->SetAnchoredPosition(m_radius * Vector2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)));
        along += step;
    }
}

REGISTER(CopyTextSizeToRect) {
    OPTIONAL_FIELD(Text);
    OPTIONAL_FIELD(TargetRect);
    FIELD(Width);
    FIELD(WidthPadding);
    FIELD(Height);
    FIELD(HeightPadding);
}

void CopyTextSizeToRect::CopySize() {
    if (!TargetRect || !Text) return;
    // A negative size counts as zero, so the rectangle never gets smaller than its padding.
    const Vector2 rendered = glm::max(Text->RenderedSize(), kZero2);
    if (Width) TargetRect->SetSize(kHorizontal, rendered.x + WidthPadding);
    if (Height) TargetRect->SetSize(kVertical, rendered.y + HeightPadding);
    OnTextChanged();
}

void CopyTextSizeToRect::TryCopySize() {
    // Only the string is compared; a new font size with the same text does not cause a resize.
    if (!Text || Text->GetText() == _previousText) return;
    _previousText = Text->GetText();
    CopySize();
}

REGISTER(TextWidthConstraint) {
    OPTIONAL_FIELD(CopyTextSizeToRect);
    FIELD(TargetTextSize);
    FIELD(UseWrapping);
}

void TextWidthConstraint::SetSubscribed(bool subscribed) {
    if (!CopyTextSizeToRect) return;
    const Action<> refresh{this, &TextWidthConstraint::Refresh};
    subscribed ? CopyTextSizeToRect->OnTextChanged += refresh : CopyTextSizeToRect->OnTextChanged -= refresh;
}

bool TextWidthConstraint::Constrain(Label& label, float availableWidth) const {
    const float ownSize = label.FontSize();
    // The width has to be measured at the target size, so that size is set before the label is
    // asked. At 30, a text that needs 250 of 200 available gets its former size back and may
    // shrink; one that needs 150 stays at 30 with automatic sizing off.
    label.SetFontSize(TargetTextSize);
    const bool tooWide = label.PreferredWidth() > availableWidth;
    label.SetAutoSize(tooWide);
    if (tooWide) label.SetFontSize(ownSize);
    // A label that is too wide keeps its present wrap setting unless UseWrapping is on.
    if (!tooWide || UseWrapping) label.SetWrap(tooWide);
    return tooWide;
}

REGISTER(CopyTextSizeToRectContainerWidthConstraint) {
    OPTIONAL_FIELD(ContainerRect);
    FIELD(ContainerWidthMargin);
    FIELD(RefreshIfContainerSizeChanges);
}

void CopyTextSizeToRectContainerWidthConstraint::OnEnable() {
    // The base method makes the subscription; without this call later text changes would not reach
    // Refresh.
    TextWidthConstraint::OnEnable();
    Refresh();
}

void CopyTextSizeToRectContainerWidthConstraint::Refresh() {
    const Handle<::CopyTextSizeToRect> copier = CopyTextSizeToRect;
    if (!copier || !ContainerRect || !copier->TargetRect || !copier->Text) return;
    const float available = ContainerRect->Width() - ContainerWidthMargin;
    // A label that fits keeps the width its copier gave it. Setting the size here does not raise
    // OnTextChanged, so the refresh doesn't trigger itself.
    if (Constrain(*copier->Text, available)) copier->TargetRect->SetSize(kHorizontal, available);
}

void CopyTextSizeToRectContainerWidthConstraint::TryRefreshIfContainerSizeChanged() {
    if (!RefreshIfContainerSizeChanges || !ContainerRect ||
        Approximately(ContainerRect->Size(), _previousContainerSize))
        return;
    _previousContainerSize = ContainerRect->Size();
    Refresh();
}

REGISTER(CopyTextSizeToRectWidthConstraint) {
    OPTIONAL_FIELD(Text);
    OPTIONAL_FIELD(TargetRect);
    FIELD(MaxWidth);
}

void CopyTextSizeToRectWidthConstraint::Refresh() {
    // The flag is tested last, so a missing label or rectangle leaves the request pending.
    if (TargetRect && Text && std::exchange(_needsToUpdate, false)) Constrain(*Text, MaxWidth);
}
