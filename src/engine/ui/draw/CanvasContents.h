#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Graphic;
class Mask;
class ShineEffect;

/// The graphics of one canvas in drawing order, each with what the groups and masks above it come to. Both drawing and
/// hit testing read it.
class CanvasContents {
public:
    static constexpr int kUnclipped = -1;

    /// Its rectangles are in the canvas's space.
    struct Clip {
        Rect rect;
        Vector2 softness{0, 0};
        Ref<Sprite> shape;  // stretched over `shapeRect`, with its borders outside `shapeCenter`
        Rect shapeRect;
        Rect shapeCenter;
        bool shapeIsSliced = false;
    };

    struct Item {
        Handle<Graphic> graphic;
        Handle<ShineEffect> shine;
        float alpha = 1;
        bool takesHits = true;
        int clip = kUnclipped;
    };

    void Gather(const Canvas& canvas);

    const std::vector<Item>& Items() const { return m_items; }
    const std::vector<Clip>& Clips() const { return m_clips; }
    const Matrix4& WorldToCanvas() const { return m_worldToCanvas; }

    /// The upright box round a rectangle that a matrix has moved.
    static Rect BoxAround(const Rect& rect, const Matrix4& matrix);

private:
    void Visit(const GameObject& object, CanvasGroup::Effect effect, int clip);
    int AddClip(const Mask& mask, int outer);

    std::vector<Item> m_items;
    std::vector<Clip> m_clips;
    Matrix4 m_worldToCanvas{1};
};

}  // namespace engine
