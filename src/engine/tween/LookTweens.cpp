/*
 * Makes the tweens that change how things look: rectangles, fill, scroll position, colours, alpha
 * and material values. Each function only pairs a getter with a setter. Vector properties go
 * through `MakeForAxes`, which can leave some coordinates alone, and the rest through
 * `MakeForProperty`. Both end in `MakeFor`, which starts the tween and ties its life to the
 * target.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/MakeTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine::Tweens {
namespace {

// `get` and `set` may be member functions or lambdas that take the object, since `std::invoke`
// calls both alike. `Type` comes from `to`, so `to` must have the type that the setter expects.
// The lambdas copy all they use, because they run long after this call has returned.
template <class Target, class Type, class Getter, class Setter>
Ref<ValueTween> MakeForProperty(Handle<Target> target, Getter get, Setter set, Type to, float duration) {
    const auto read = [=] { return std::invoke(get, *target); };
    const auto write = [=](Type value) { std::invoke(set, *target, value); };
    return MakeFor(target, read, write, to, duration);
}

}  // namespace

Ref<ValueTween> AnchoredMove(Handle<RectTransform> target, Vector2 to, float duration, TweenAxes axes) {
    return MakeForAxes(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration,
                       axes);
}

Ref<ValueTween> SizeDelta(Handle<RectTransform> target, Vector2 to, float duration, TweenAxes axes) {
    return MakeForAxes(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration, axes);
}

Ref<ValueTween> Pivot(Handle<RectTransform> target, Vector2 to, float duration, TweenAxes axes) {
    return MakeForAxes(target, &RectTransform::Pivot, &RectTransform::SetPivot, to, duration, axes);
}

Ref<ValueTween> FillAmount(Handle<Image> target, float to, float duration) {
    return MakeForProperty(target, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

Ref<ValueTween> Scroll(Handle<ScrollView> target, Vector2 to, float duration, TweenAxes axes) {
    return MakeForAxes(target, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to, duration, axes);
}

Ref<ValueTween> Tint(Handle<Graphic> target, Color to, float duration) {
    return MakeForProperty(target, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

// The colour is a plain field here, so lambdas stand in for the getter and setter. A tint writes
// alpha too: when it runs beside a fade of the same sprite, whichever is stepped later decides the
// alpha.
Ref<ValueTween> Tint(Handle<SpriteRenderer> target, Color to, float duration) {
    const auto set = [](SpriteRenderer& sprite, Color color) { sprite.color = color; };
    return MakeForProperty(target, [](const SpriteRenderer& sprite) { return sprite.color; }, set, to, duration);
}

// The tween is given a handle made from the `Ref`, so that it has a target to watch like the other
// tweens here. `property` is copied into both lambdas.
Ref<ValueTween> Tint(Ref<Material> target, PropertyId property, Color to, float duration) {
    const auto get = [=](const Material& material) { return material.GetColor(property); };
    const auto set = [=](Material& material, Color color) { material.SetColor(property, color); };
    return MakeForProperty(Handle<Material>(target), get, set, to, duration);
}

Ref<ValueTween> Fade(Handle<CanvasGroup> target, float to, float duration) {
    return MakeForProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Ref<ValueTween> Fade(Handle<Graphic> target, float to, float duration) {
    return MakeForProperty(target, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Ref<ValueTween> Fade(Handle<SpriteRenderer> target, float to, float duration) {
    const auto set = [](SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; };
    return MakeForProperty(target, [](const SpriteRenderer& sprite) { return sprite.color.a; }, set, to, duration);
}

Ref<ValueTween> Fade(Ref<Material> target, PropertyId property, float to, float duration) {
    const auto get = [=](const Material& material) { return material.GetColor(property).a; };
    const auto set = [=](Material& material, float alpha) {
        // The colour is read again at each write and only its alpha replaced, so changes that
        // others make to red, green and blue during the fade are kept.
        material.SetColor(property, material.GetColor(property).WithAlpha(alpha));
    };
    return MakeForProperty(Handle<Material>(target), get, set, to, duration);
}

Ref<ValueTween> MaterialFloat(Ref<Material> target, PropertyId property, float to, float duration) {
    const auto get = [=](const Material& material) { return material.GetFloat(property); };
    const auto set = [=](Material& material, float value) { material.SetFloat(property, value); };
    return MakeForProperty(Handle<Material>(target), get, set, to, duration);
}

}  // namespace engine::Tweens
