/*
 * Flattens a canvas's tree of objects into a list of graphics, each parent before its children.
 * Gather empties both lists and stores the matrix into the canvas's space, which AddClip needs,
 * before Visit starts at the canvas's own object and calls itself for the children. The group
 * effect and the clip index go down by value, so what one branch changes doesn't reach its
 * siblings.
 */
#include "engine/ui/draw/CanvasContents.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShineEffect.h"

namespace engine {

namespace {

/// False for an inner canvas that is switched off or draws itself.
bool BelongsToOuterCanvas(const GameObject& object) {
    const Handle<Canvas> canvas = object.GetComponent<Canvas>();
    return !canvas || (canvas->Enabled() && !canvas->OverridesSorting());
}

}  // namespace

Rect CanvasContents::BoxAround(const Rect& rect, const Matrix4& matrix) {
    // A negative width or height counts as zero here.
    const Bounds box = Bounds(ToVector3(rect.Center()), ToVector3(glm::max(rect.Size(), kZero2))).Transformed(matrix);
    return Rect::FromMinMax(ToVector2(box.Min()), ToVector2(box.Max()));
}

void CanvasContents::Gather(const Canvas& canvas) {
    m_items.clear();
    m_clips.clear();
    m_worldToCanvas = canvas.GetTransform()->WorldToLocal();
    const Handle<Transform> parent = canvas.GetTransform()->Parent();
    // Groups above the canvas count too, so their effect is taken from its parent; a canvas
    // without one starts from the default effect.
    Visit(*canvas.GetGameObject(), parent ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{}, kUnclipped);
}

void CanvasContents::Visit(const GameObject& object, CanvasGroup::Effect effect, int clip) {
    Graphic* graphic = nullptr;
    ShineEffect* shine = nullptr;
    const Mask* mask = nullptr;
    if (RectTransform::Of(object)) {
        ForEachEnabled<UIComponent>(object, [&](UIComponent& component) {
            if (auto* found = Cast<Graphic>(&component))
                graphic = found;
            else if (auto* group = Cast<CanvasGroup>(&component))
                effect = group->Within(effect);
            else if (auto* foundMask = Cast<Mask>(&component))
                mask = foundMask;
            else if (auto* foundShine = Cast<ShineEffect>(&component))
                shine = foundShine;
        });
    }
    // Added only once the components are all read, so a group or shine that comes after the
    // graphic still applies to it.
    if (graphic) {
        const bool shown = !mask || mask->ShowsGraphic();
        // A graphic hidden by its mask stays in the list at alpha 0, with its hit flag as it was.
        // It gets the outer clip, as its own mask clips only its children.
        m_items.push_back({graphic, shine, shown ? effect.alpha : 0, effect.blocksRaycasts, clip});
    }
    if (mask) clip = AddClip(*mask, clip);
    for (const Ref<GameObject>& child : object.GetTransform()->ChildObjects()) {
        if (child->ActiveInHierarchy() && BelongsToOuterCanvas(*child)) Visit(*child, effect, clip);
    }
}

int CanvasContents::AddClip(const Mask& mask, int outer) {
    const Handle<RectTransform> transform = mask.GetRectTransform();
    const Matrix4 toCanvas = m_worldToCanvas * transform->LocalToWorld();
    const Rect own = BoxAround(mask.ClipRect(), toCanvas);

    // A copy, which keeps the outer softness and shape unless they are replaced below.
    Clip clip = outer == kUnclipped ? Clip{} : m_clips[outer];
    clip.rect = outer == kUnclipped ? own : own.Intersection(clip.rect);
    if (const auto* soft = dynamic_cast<const SoftMask*>(&mask)) {
        // The larger softness wins on each axis: outer (4, 10) and own (8, 2) give (8, 10).
        clip.softness = glm::max(clip.softness, BoxAround({kZero2, soft->Softness()}, toCanvas).Size());
        if (const Handle<Image> image = mask.GetComponent<Image>(); image && image->ShownSprite()) {
            const Rect rect = transform->LocalRect();
            const Insets borders = image->BordersFor(rect.Size());
            clip.shape = image->ShownSprite();
            clip.shapeRect = BoxAround(rect, toCanvas);
            clip.shapeCenter = BoxAround(borders.Shrink(rect), toCanvas);
            clip.shapeIsSliced = borders != Insets{};
        }
    }
    m_clips.push_back(clip);
    return static_cast<int>(m_clips.size()) - 1;
}

}  // namespace engine
