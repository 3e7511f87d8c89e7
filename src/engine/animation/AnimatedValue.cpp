/*
 * Binds one property of one object to an animation track, then reads and writes it as four
 * numbers. Find looks up the transform that the track names, OwnerOf chooses the component that
 * holds the property, and the pair is kept. Read and Write fetch the component from its handle
 * again on each call, and cast it by the property alone, so they depend on the choice that OwnerOf
 * made.
 */
#include "engine/animation/AnimatedValue.h"

#include "engine/animation/PoseBlender.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Only the first name is looked for at any depth; the rest of the path must lead on from there.
// "Head/Jaw" finds a Head below the root and then its Jaw. Without a slash the whole text is the
// first name.
Handle<Transform> FindTarget(const Handle<Transform>& root, std::string_view target) {
    if (target.empty()) return root;
    const size_t slash = target.find('/');
    const Handle<Transform> first = root->FindDescendant(target.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(target.substr(slash + 1)) : first;
}

// A canvas group goes before a graphic for Alpha, since it is asked first. The transform stands in
// for its game object where Active is concerned. A null result makes Find return nothing.
Handle<Component> OwnerOf(const Handle<Transform>& target, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Alpha:
            if (const auto group = target->GetComponent<CanvasGroup>()) return group;
            [[fallthrough]];
        case AnimatedProperty::Color: return target->GetComponent<Graphic>();
        case AnimatedProperty::AnchoredPosition:
        case AnimatedProperty::Size: return target.As<RectTransform>();
        default: return target;
    }
}

}  // namespace

std::optional<AnimatedValue> AnimatedValue::Find(const Handle<Transform>& root, const AnimationTrack& track) {
    const Handle<Transform> target = FindTarget(root, track.target);
    const Handle<Component> owner = target ? OwnerOf(target, track.property) : nullptr;
    if (!owner) return std::nullopt;
    return AnimatedValue(owner, track.property);
}

Vector4 AnimatedValue::Read() const {
    Component* owner = m_owner.Get();
    if (!owner) return {};
    switch (m_property) {
        case AnimatedProperty::Position: return {static_cast<Transform*>(owner)->LocalPosition(), 0};
        case AnimatedProperty::Rotation: return Packed(static_cast<Transform*>(owner)->LocalRotation());
        case AnimatedProperty::Scale: return {static_cast<Transform*>(owner)->LocalScale(), 0};
        case AnimatedProperty::Active: return Vector4(owner->GetGameObject()->ActiveSelf() ? 1 : 0);
        case AnimatedProperty::Alpha:
            // Alpha is the one property with two kinds of owner, so the kind is tested here. A new
            // kind in OwnerOf needs its own branch here and in Write, or the static cast below is
            // wrong.
            if (const auto* group = Cast<CanvasGroup>(owner)) return Vector4(group->Alpha());
            return Vector4(static_cast<Graphic*>(owner)->Alpha());
        case AnimatedProperty::Color: return static_cast<Graphic*>(owner)->GetColor().ToVector4();
        case AnimatedProperty::AnchoredPosition: return {static_cast<RectTransform*>(owner)->AnchoredPosition(), 0, 0};
        case AnimatedProperty::Size: return {static_cast<RectTransform*>(owner)->SizeDelta(), 0, 0};
    }
    return {};
}

void AnimatedValue::Write(const Vector4& value) const {
    Component* owner = m_owner.Get();
    if (!owner) return;
    switch (m_property) {
        case AnimatedProperty::Position: return static_cast<Transform*>(owner)->SetLocalPosition(Vector3(value));
        case AnimatedProperty::Rotation:
            // Keys are interpolated number by number, which shortens a quaternion: halfway from
            // (0, 0, 0, 1) to (0, 0, 1, 0) is (0, 0, 0.5, 0.5), about 0.71 long. A rotation needs
            // length 1.
            return static_cast<Transform*>(owner)->SetLocalRotation(Normalized(Unpacked(value)));
        case AnimatedProperty::Scale: return static_cast<Transform*>(owner)->SetLocalScale(Vector3(value));
        case AnimatedProperty::Active: return owner->GetGameObject()->SetActive(value.x > 0.5f);
        case AnimatedProperty::Alpha:
            if (auto* group = Cast<CanvasGroup>(owner)) return group->SetAlpha(value.x);
            return static_cast<Graphic*>(owner)->SetAlpha(value.x);
        case AnimatedProperty::Color:
            return static_cast<Graphic*>(owner)->SetColor({value.r, value.g, value.b, value.a});
        case AnimatedProperty::AnchoredPosition:
            return static_cast<RectTransform*>(owner)->SetAnchoredPosition(Vector2(value));
        case AnimatedProperty::Size: return static_cast<RectTransform*>(owner)->SetSizeDelta(Vector2(value));
    }
}

}  // namespace engine
