/*
 * Holds the settings of an arc layout and applies each change at once, because the setters go
 * through Store, which ends in Refresh. Starting, enabling and a changed pose of the layout's own
 * transform lead to Refresh too.
 */
#pragma once

#include "foundation/Prelude.h"
#include "foundation/utilities/Range.h"

namespace engine {
class RectTransform;
}

/// Spreads its active children evenly along an arc round its centre.
class CircularLayout : public Component {
public:
    /// Where the layout's angle 0 lies.
    CLASS_ENUM(Origin, TOP, RIGHT, BOTTOM, LEFT);

    Origin origin() const { return m_origin; }
    bool rotateTargets() const { return m_rotateTargets; }
    bool clockwise() const { return m_clockwise; }
    bool skipMinAngle() const { return m_skipMinAngle; }
    bool skipMaxAngle() const { return m_skipMaxAngle; }
    float radius() const { return m_radius; }
    Tarvo::Range angleRange() const { return m_angleRange; }
    void SetOrigin(Origin origin) { Store(m_origin, origin); }
    void SetRotateTargets(bool rotate) { Store(m_rotateTargets, rotate); }
    void SetClockwise(bool clockwise) { Store(m_clockwise, clockwise); }
    void SetSkipMinAngle(bool skip) { Store(m_skipMinAngle, skip); }
    void SetSkipMaxAngle(bool skip) { Store(m_skipMaxAngle, skip); }
    void SetRadius(float radius) { Store(m_radius, radius); }
    void SetAngleRange(Tarvo::Range range) { Store(m_angleRange, range); }

    void Refresh();
    /// A layout angle in degrees as a screen angle, which counts counter-clockwise from the right.
    float CorrectAngle(float angle) const;

private:
    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void Update() override;

    // Refreshes even if the value is the same, so setting several properties repeats the whole
    // layout each time.
    template <class T>
    void Store(T& field, T value) {
        field = value;
        Refresh();
    }

    Origin m_origin = Origin::TOP;
    bool m_rotateTargets = false;
    bool m_clockwise = true;
    // Leaves the start of the range empty, as the next flag does its end.
    bool m_skipMinAngle = false;
    bool m_skipMaxAngle = false;
    float m_radius = 10;
    // Both ends of a full turn are the same spot. Four children stand at 0, 120, 240 and 360,
    // first and last together; with one end skipped the step is 90 and they stay apart.
    Tarvo::Range m_angleRange{0, 360};
    std::vector<Handle<RectTransform>> m_items;
    uint32_t m_seenPose = 0;

    REGISTERED(CircularLayout, Component);
};
