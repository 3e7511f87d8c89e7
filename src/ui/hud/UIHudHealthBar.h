#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
class RectTransform;
class Tween;
}  // namespace engine

/// A health bar that floats upright over a boss or an obstacle. Its template is "UIPrefabs/HUD/HealthBar".
class UIHudHealthBar : public Component {
public:
    void SetHealth(float current, float max);
    void SetTitle(std::string text);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Handle<RectTransform> m_fillRect;  // covers the lost part of the bar
    float m_maxWidth = 0;
    Handle<Label> m_title;
    float m_healthBarY = 0;
    Ref<Tween> m_sizeTween;

    REGISTERED(UIHudHealthBar, Component);
};
