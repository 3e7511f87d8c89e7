#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace MorvaneDebugPanel {

/// What both size copies share: they hear of every label's change, and copy their own text's size at most once a
/// frame after it changed, and at once when they become active.
class CopyTextSize : public Component {
public:
    Handle<engine::Label> text;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { CopySize(); }
    void Update() override;
    virtual void CopySize() = 0;

private:
    void OnTextChanged(const Handle<engine::Label>& changed);

    bool _needsToUpdate = false;

    REGISTERED(CopyTextSize, Component);
};

/// Keeps a layout element's minimum size at its text's rendered size.
class CopyTextSizeToLayoutElement : public CopyTextSize {
public:
    Handle<engine::LayoutElement> layoutElement;
    bool width = true;
    float widthPadding = 0;
    bool height = false;
    float heightPadding = 0;

protected:
    void CopySize() override;

    REGISTERED(CopyTextSizeToLayoutElement, CopyTextSize);
};

/// The same for a rectangle's size, with a least width.
class CopyTextSizeToRectTransform : public CopyTextSize {
public:
    Handle<engine::RectTransform> rectTransform;
    bool width = true;
    float widthPadding = 50;
    float minimumWidth = 50;
    bool height = false;
    float heightPadding = 0;

protected:
    void CopySize() override;

    REGISTERED(CopyTextSizeToRectTransform, CopyTextSize);
};

}  // namespace MorvaneDebugPanel
