#pragma once

#include "foundation/Prelude.h"

/// A door passage that leads to its twin in another area.
class Portal : public Component {
public:
    Handle<GameObject> m_destinationPortal;
    Handle<Transform> m_insidePoint;
    Handle<Transform> m_outsidePoint;
    Handle<Transform> m_insideGuidePoint;
};
