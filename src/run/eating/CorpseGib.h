#pragma once

#include "run/effects/SharedFade.h"

class Corpse;
namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

/// A piece of a corpse: it flies off, tumbles, and fades over its last second.
class CorpseGib : public Component {
public:
    using SharedData = SharedFade;

    /// Flies off at once. A negative float time is drawn at random.
    void Init(const Handle<Corpse>& initParent, float initDetachTimer, float initFloatTime, bool initDoFX,
              bool initNoBlood);
    const Ref<SharedData>& TheSharedData() const { return m_sharedData; }
    /// The caller retains the record; the piece releases it.
    void SetTheSharedData(Ref<SharedData> data) { m_sharedData = std::move(data); }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Detach();
    void Float();
    void Fade();

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<Corpse> m_parent;
    float m_detachTimer = 0;
    float m_floatingTimer = 0;
    bool m_setFloatTime = false;
    Vector3 m_rotAxis = kUp;
    float m_rotSpeed = 0;  // degrees a second
    Handle<Renderer> m_cachedRenderer;
    Ref<SharedData> m_sharedData;
    bool m_fading = false;

    REGISTERED(CorpseGib, Component);
};
