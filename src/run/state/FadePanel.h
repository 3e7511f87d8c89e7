#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Renderer;
}

/// Fades the colour of a quad that covers the view. It switches its object off once that is clear.
class FadePanel : public Component {
public:
    void Fade(Color from, Color to, float time);
    void FadeIn(float time, Color color = Color::kBlack) { Fade(color, color.WithAlpha(0), time); }
    void FadeOut(float time, Color color = Color::kBlack) { Fade(color.WithAlpha(0), color, time); }
    bool IsFading() const { return m_blend < 1; }

private:
    void Awake() override;
    void Update() override;

    Handle<Renderer> m_renderer;
    float m_blend = 1;
    Color m_col0 = Color::kBlack;
    Color m_col1 = Color::kBlack;
    float m_rate = 1;

    REGISTERED(FadePanel, Component);
};

/// A tint that a scene may store for its background. Nothing reads it.
class BGFadeSettings : public Component {
public:
    Color m_tintColor = Color::kCyan;
    float m_tintAlpha = 0.5f;

    REGISTERED(BGFadeSettings, Component);
};
