/*
 * Passes new sections on to MDebugPanel and records each one, so that a plain installer can later
 * remove exactly the sections it added.
 */
#include "debug/panel/DebugPanelInstaller.h"

#include "debug/panel/MDebugPanel.h"
#include "engine/core/Register.h"

namespace MorvaneDebugPanel {

REGISTER(DebugPanelComponentInstaller) {}

void DebugPanelInstaller::Dispose() {
    // The exchange empties the member before the loop starts, so a second Dispose finds nothing to
    // remove and the loop walks a list of its own.
    for (const Ref<IDebugActionsSection>& section : std::exchange(_sections, {})) MDebugPanel::RemoveSection(section);
}

Ref<IDebugActionsSection> DebugPanelInstaller::AddSection(std::string sectionName, bool collapsed, int priority) {
    const Ref<IDebugActionsSection> section = MDebugPanel::AddSection(std::move(sectionName), collapsed, priority);
    _sections.push_back(section);
    return section;
}

Ref<IDebugActionsSection> DebugPanelComponentInstaller::AddSection(std::string sectionName, bool collapsed,
                                                                   int priority) {
    const Ref<IDebugActionsSection> section = MDebugPanel::AddSection(std::move(sectionName), collapsed, priority);
    _sections.push_back(section);
    return section;
}

}  // namespace MorvaneDebugPanel
