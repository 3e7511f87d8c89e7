#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/IMessageListener.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class TweenSequence;
}  // namespace engine

/// A marker at the screen's edge that points to a game event's target, until that comes into view.
class UIHudRadar : public Component, public IMessageListener {
public:
    void Setup(const Ref<Sprite>& sprite, const Handle<Transform>& target);
    /// "ActivateGPS" carries "true" or "false", then optionally the target and the icon.
    void OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ActivateGPS(const std::vector<Argument>& data);
    void StartBlinking();
    void PointAtTarget();
    void Hide();

    Handle<Image> m_icon;
    Handle<RectTransform> m_arrowTransform;
    Handle<Transform> m_target;
    Ref<TweenSequence> mSeq;
    bool m_playerWasDead = false;

    REGISTERED(UIHudRadar, Component);
};
