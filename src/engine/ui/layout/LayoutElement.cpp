/*
 * Hands over the three sizes held for an axis just as they are, negative ones included, which
 * stand for no wish of its own.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(LayoutElement) {
    FIELD_AS(m_minSize, "min");
    FIELD_AS(m_preferredSize, "preferred");
    FIELD_AS(m_flexibleSize, "flexible");
    FIELD_AS(m_priority, "priority");
    FIELD_AS(m_ignoreLayout, "ignore");
}

LayoutSizes LayoutElement::Measure(Axis axis) const {
    return {m_minSize[axis], m_preferredSize[axis], m_flexibleSize[axis]};
}

}  // namespace engine
