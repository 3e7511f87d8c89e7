#pragma once

#include "debug/panel/DebugActionsSection.h"
#include "engine/core/Color.h"

/// The game's own sections of the debug panel come from installers, which remember the sections they added.
namespace MorvaneDebugPanel {

/// The colours that sections mark status texts with.
struct DebugPanelColorConstants {
    static constexpr Color Green{0.1f, 0.9f, 0.5f, 1};
    static constexpr Color Yellow{1, 0.75f, 0.3f, 1};
    static constexpr Color Orange{1, 0.45f, 0};
    static constexpr Color Red{1, 0.2f, 0.3f, 1};
};

struct DebugPanelSectionPriorities {
    static constexpr int Frontend = 1000;
    static constexpr int Gameplay = 1000;
};

/// A plain installer: `Install` adds its sections, `Dispose` takes them out of the panel again.
class DebugPanelInstaller : public Object {
public:
    void Init() {}
    virtual void Dispose();
    virtual void Install() = 0;

protected:
    Ref<IDebugActionsSection> AddSection(std::string sectionName, bool collapsed, int priority);

    bool _inited = false;
    std::vector<Ref<IDebugActionsSection>> _sections;
};

/// An installer that lives in a scene, for sections that need references set in a template. Placing it installs
/// nothing.
class DebugPanelComponentInstaller : public Component {
public:
    virtual void Install() = 0;

protected:
    Ref<IDebugActionsSection> AddSection(std::string sectionName, bool collapsed, int priority);

    std::vector<Ref<IDebugActionsSection>> _sections;

    REGISTERED(DebugPanelComponentInstaller, Component);
};

}  // namespace MorvaneDebugPanel
