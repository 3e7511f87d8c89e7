#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Type.h"

namespace NodeInspector {

/// The base of graph nodes that are stored as assets, such as the criteria of a mission.
class ScriptableObjectNode : public engine::Asset {
    REGISTERED(ScriptableObjectNode, engine::Asset);
};

// The rest are notes for a graph editor. The running game reads none of them.

/// The type is a graph.
struct GraphAttribute {
    std::string StartNode;
};

/// The type is a node, listed under this path in the menu of new nodes.
struct NodeMenuItemAttribute {
    std::string MenuPath;
};

/// The field connects nodes.
struct JointAttribute {};

/// The joint connects in one direction only.
struct OneWayAttribute {};

ENUM(JointType, Nan, OneToOne_IN, OneToMany_IN, ManyToOne_IN, OneToOne_OUT, OneToMany_OUT, ManyToOne_Out, ManyToMany_IN,
     ManyToMany_OUT, OneWay_OUT, OneWay_IN);

}  // namespace NodeInspector
