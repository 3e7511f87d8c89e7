#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

namespace widgets2d {

/// Marks what a widget is drawn on. It has nothing of its own.
class canvas {};

namespace framework {

/// The edges and centres that a rectangle keeps its distance to; a set of them is also an `AnchorsType`.
ENUM(layoutOption, LEFT = 1, TOP = 2, RIGHT = 4, BOTTOM = 8, H_CENTER = 16, V_CENTER = 32);

/// A node of a screen built from code: it pins its rectangle to its parent's edges, by distance or by percentage of
/// the parent's size, and keeps its children in order.
class transform2D : public Object {
public:
    /// Without a parent, layout measures against a screen of this size.
    static constexpr float screenWidth = 1920;
    static constexpr float screenHeight = 1080;

    explicit transform2D(Handle<engine::RectTransform> rect);

    std::string name() const;
    bool visible() const;
    void setVisible(bool visible);
    /// Whether it clips its children: it has a mask and is active.
    bool isMask() const;
    void setIsMask(bool mask);

    Vector2 localTranslate() const;
    void setLocalTranslate(Vector2 position);
    Vector2 localScale() const;
    void setLocalScale(Vector2 scale);
    /// Radians about z.
    float localRotate() const;
    void setLocalRotate(float radians);
    Vector2 pivot() const;
    /// Moves the node so that it stays where it was drawn.
    void setPivot(Vector2 pivot);
    float width() const;
    void setWidth(float value);
    float height() const;
    void setHeight(float value);

    void addChild(const Ref<transform2D>& child);
    void removeChild(const Ref<transform2D>& child);
    /// The transform of a copy of the object, under the same parent object.
    Ref<transform2D> clone() const;

    int getLayoutState();
    /// 0 in percentage mode.
    int layoutState();
    void setLayoutState(int state);
    /// 0 unless in percentage mode.
    int layoutPercentState();
    void setLayoutPercentState(int state);
    float getLayoutValue(layoutOption option);
    void setLayoutValue(layoutOption option, float value);
    void SetPerStats(const std::vector<layoutOption>& options, const std::vector<float>& values);
    void RefreshPer();

    bool ContainsCanvasPoint(float x, float y, float tolerance) const;
    void dispose() {}
    void markDirty() {}
    void updateTran() {}

    Handle<engine::RectTransform> rectTrans;
    Handle<transform2D> getParent;
    std::vector<Ref<transform2D>> children;
    std::map<std::string, Handle<Object>> compMap;  // what code attaches to the node, by name
    int lastLayerOut = -1;
    int _layoutState = -1;
    bool isPer = false;
    std::map<layoutOption, float> UiPer;  // percentages of the parent's size

private:
    Vector2 ParentSize() const;
    void ChangeLayout(int state);
};

}  // namespace framework

}  // namespace widgets2d
