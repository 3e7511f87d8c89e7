#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

/// Resizes a rectangle to a label's text whenever that changes.
class CopyTextSizeToRect : public Component {
public:
    void CopySize();
    void TryCopySize();

    Handle<Label> Text;
    Handle<RectTransform> TargetRect;
    bool Width = true;
    float WidthPadding = 0;
    bool Height = false;
    float HeightPadding = 0;
    /// After every resize.
    Event<> OnTextChanged;

private:
    void OnEnable() override { CopySize(); }
    void Update() override { TryCopySize(); }

    std::string _previousText;

    REGISTERED(CopyTextSizeToRect, Component);
};

/// What the two constraints below share: after each resize by a copier, they let a label that is too wide shrink and
/// wrap, and pin the font size of one that fits.
class TextWidthConstraint : public Component {
public:
    virtual void Refresh() = 0;
    void SetSubscribed(bool subscribed);

    Handle<::CopyTextSizeToRect> CopyTextSizeToRect;
    float TargetTextSize = 30;
    bool UseWrapping = false;

protected:
    void OnEnable() override { SetSubscribed(true); }
    void OnDisable() override { SetSubscribed(false); }
    /// Answers whether the label was too wide.
    bool Constrain(Label& label, float availableWidth) const;

    REGISTERED(TextWidthConstraint, Component);
};

/// Also caps the copier's rectangle at what a container allows.
class CopyTextSizeToRectContainerWidthConstraint : public TextWidthConstraint {
public:
    CopyTextSizeToRectContainerWidthConstraint() { UseWrapping = true; }

    void Refresh() override;
    void TryRefreshIfContainerSizeChanged();

    Handle<RectTransform> ContainerRect;
    float ContainerWidthMargin = 100;
    bool RefreshIfContainerSizeChanges = false;

private:
    void OnEnable() override;
    void Update() override { TryRefreshIfContainerSizeChanged(); }

    Vector2 _previousContainerSize;

    REGISTERED(CopyTextSizeToRectContainerWidthConstraint, TextWidthConstraint);
};

/// Holds a label to a fixed width, once for each time that `_needsToUpdate` is set.
class CopyTextSizeToRectWidthConstraint : public TextWidthConstraint {
public:
    void Refresh() override;

    Handle<Label> Text;
    Handle<RectTransform> TargetRect;
    float MaxWidth = 100;
    bool _needsToUpdate = false;

    REGISTERED(CopyTextSizeToRectWidthConstraint, TextWidthConstraint);
};
