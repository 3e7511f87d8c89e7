#pragma once

#include "run/effects/SharedFade.h"

namespace Tarvo {
class RendererMaterialAccessor;
}

/// Removes a short-lived piece after a while, fading it out first.
class AutoDeleter : public Component {
public:
    /// Shared by all pieces of one event. Make it with `New`.
    class SharedData : public SharedFade {
    public:
        explicit SharedData(float lifeTime = 2, float fadeTime = 1) : m_lifeTime(lifeTime), m_fadeTime(fadeTime) {}

        float m_lifeTime;
        float m_fadeTime;  // the last seconds of life; 0 for no fading
    };

    /// Only the first call counts.
    void Initialize(const Ref<SharedData>& data);
    const Ref<SharedData>& TheSharedData() const { return m_sharedData; }

private:
    void Update() override;
    void OnDestroy() override;
    void Fade();

    Ref<Tarvo::RendererMaterialAccessor> m_modelRenderer;
    float m_lifeTime = 0;
    Ref<SharedData> m_sharedData;

    REGISTERED(AutoDeleter, Component);
};

/// Binds the auto-deleters placed inside a template to one shared record.
class InitAutoDeleter : public Component {
public:
    /// Lists every auto-deleter of the object and its children.
    void Reset();

private:
    void Awake() override;

    std::vector<Handle<AutoDeleter>> m_autoDeleters;
    float m_lifeTime = 2;
    float m_fadeTime = 1;

    REGISTERED(InitAutoDeleter, Component);
};
