#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Material;
class RectTransform;
class Sprite;
}  // namespace engine

/// One slot for a text over the run. While shown it can fade, grow, blink, slide, drift through the world or follow an
/// object. Times are seconds, and a time of 0 switches its effect off.
class TextPreset : public Component {
public:
    /// The icon, when there is one, stands just left of the text and blinks and fades with it.
    void Show(std::string text, Color color, const Ref<Material>& material, const Ref<Sprite>& icon = nullptr);
    void StopPreset();
    bool IsActive() const;
    /// Places the slot over a point of the world, but with all its text on the screen.
    void WorldToLocalPoint(Vector3 worldPoint);

    /// Whether it keeps a place of its own on the screen, rather than following an object or drifting through the
    /// world.
    bool KeepsItsPlace() const;
    /// The box round its text and icon, in the canvas's space, as large as they grow and where its own motion puts them
    /// now. Empty for a slot that shows nothing.
    std::optional<Rect> OwnBoxOnCanvas();
    /// Puts it where its own motion would, raised by so many canvas units (lowered when negative).
    void PlaceRaisedBy(float rise);
    /// The rise of its last placing.
    float Rise() const { return m_rise; }

    Vector3 m_startPosition{0, 0, 0};  // local, or in the world when there is a velocity or `m_inWorld`
    Vector3 m_velocity{0, 0, 0};
    bool m_inWorld = false;  // it stands over its world point also when it does not drift, as a text shown in the world
    float m_lifeSpan = 1;
    float m_currentLifeTime = 0;
    float m_startFadeOut = 0;
    Vector3 m_scaleTo{1, 1, 1};
    float m_blinkDuration = 0;
    Vector3 m_moveTo{0, 0, 0};
    Handle<Transform> m_target;
    Handle<Label> m_label;
    Handle<Image> m_icon;

private:
    void Awake() override;
    void Update() override;

    void Prepare();
    void Blink();
    bool InWorld() const;
    void KeepOnScreen();
    Vector3 OwnPosition() const;
    Vector3 CanvasToParent(Vector2 shift) const;
    void ShowIcon(const Ref<Sprite>& icon);
    /// Narrows the slot to the screen, and lets its text take more lines, where the screen is narrower than the slot.
    void FitToScreenWidth();

    float m_blinkTime = 0;
    Handle<RectTransform> m_canvasRect;
    float m_rise = 0;  // canvas units
    bool m_prepared = false;
    bool m_showsIcon = false;
    float m_ownWidth = 0;  // as content made the slot
    bool m_ownWrap = false;

    REGISTERED(TextPreset, Component);
};
