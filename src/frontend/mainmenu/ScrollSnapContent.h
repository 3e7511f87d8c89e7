#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

/// Lets a row of equally spaced elements settle on the one nearest to a marker whenever nobody drags it.
class ScrollSnapContent : public Component {
public:
    /// Collects the row's children, of which there must be two or more.
    void Setup();
    /// Jumps there when `direct`, and glides otherwise.
    void SetCurrentElement(int index, bool direct);
    int GetCurrendIndex() const { return m_minElementNum; }
    void StartDrag() { IsDragging = true; }
    void EndDrag() { IsDragging = false; }

    bool IsScrolling = false;
    bool IsDragging = false;

private:
    void Update() override;
    void FindNearestElement();
    float TargetX() const { return static_cast<float>(-m_minElementNum * m_elementDistance); }
    void MoveRow(float x);

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_center;
    std::vector<Handle<Transform>> m_elements;
    std::vector<float> m_distances;  // of each element from the marker, in world units
    int m_elementDistance = 0;
    int m_minElementNum = 0;
    int m_elementsCount = 0;
    Vector2 m_newPos{0, 0};  // where the row was last put

    REGISTERED(ScrollSnapContent, Component);
};
