#pragma once

#include "foundation/Prelude.h"
#include "run/areas/Area.h"

/// Calls the handler with the current area at once and on each change, for as long as its owner lives. Does nothing
/// without an area manager.
void ListenToArea(Action<Area> handler);

/// Keeps its object active in one area only.
class AreaTransitionListener : public Component {
public:
    Area ShownIn() const { return m_area; }

private:
    void Start() override;

    Area m_area = Area::MainMap;

    REGISTERED(AreaTransitionListener, Component);
};

/// Keeps its object active in these areas only.
class AreasTransitionListener : public Component {
private:
    void Start() override;

    std::vector<Area> m_enabledAreas;

    REGISTERED(AreasTransitionListener, Component);
};

/// Makes an object of the arctic trail the shark, either sideways or, spinning, up and down.
class NorthPoleTracking : public Component {
private:
    void Update() override;

    bool Horizontally = false;

    REGISTERED(NorthPoleTracking, Component);
};
