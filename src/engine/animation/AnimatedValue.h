#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class Transform;

/// One property of one object, read and written as four numbers.
class AnimatedValue {
public:
    /// Finds what a track drives, below `root`. Nothing when the object or its component is missing.
    static std::optional<AnimatedValue> Find(const Handle<Transform>& root, const AnimationTrack& track);

    AnimatedProperty Property() const { return m_property; }
    /// Both are harmless once the object is gone.
    Vector4 Read() const;
    void Write(const Vector4& value) const;

    bool operator==(const AnimatedValue& other) const {
        return m_owner == other.m_owner && m_property == other.m_property;
    }

private:
    AnimatedValue(Handle<Component> owner, AnimatedProperty property)
        : m_owner(std::move(owner)), m_property(property) {}

    Handle<Component> m_owner;
    AnimatedProperty m_property;
};

}  // namespace engine
