#pragma once

#include "foundation/Prelude.h"

/// A unit cube that is stretched into a bar.
class LineCube : public Component {
public:
    /// Does nothing before its first frame.
    void Set(Vector3 p0, Vector3 p1, float thickness);

private:
    void Start() override { m_transform = GetTransform(); }

    Handle<Transform> m_transform;

    REGISTERED(LineCube, Component);
};

/// A sagging line of bars, copied from the first `LineCube` below it.
class Rope : public Component {
public:
    /// From 0 (taut) to 1.
    void SetSagFactor(float factor) { m_sagFactor = factor; }

protected:
    void MakeSegments();
    void Stretch(Vector3 from, Vector3 to);

private:
    int m_numSegments = 8;
    float m_lineThickness = 0.05f;
    float m_sagDistanceMin = 0;
    float m_sagDistanceMax = 6;

    std::vector<Handle<LineCube>> m_lines;
    float m_sagFactor = 0;

    REGISTERED(Rope, Component);
};

/// A rope between two points. It goes when either of them does.
class GenericRope : public Rope {
public:
    void SetTransforms(const Handle<Transform>& top, const Handle<Transform>& bottom);

private:
    void Update() override;

    Handle<Transform> m_topPoint;
    Handle<Transform> m_bottomPoint;

    REGISTERED(GenericRope, Rope);
};

/// The line from a tow boat to its paraglider's seat.
class ParagliderRope : public Rope {
public:
    void SetObjects(const Handle<GameObject>& objBoat, const Handle<GameObject>& objSeat);
    void OnBlokeDied();

private:
    void Update() override;

    Handle<Transform> m_boatPoint;
    Handle<Transform> m_seatPoint;

    REGISTERED(ParagliderRope, Rope);
};
