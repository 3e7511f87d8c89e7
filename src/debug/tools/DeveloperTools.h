#pragma once

#include <memory>

#include "engine/core/LogMessages.h"
#include "foundation/Prelude.h"

/// A development build's tools on the screens' debug layer: the log window, the developer panel, the debug panel's
/// installer, and the readouts that settings ask for. The start-up places them; a shipped build never has them.
class DeveloperTools : public Component {
public:
    /// The template that the start-up places.
    static constexpr const char* kTemplate = "DeveloperTools";

    /// Places the tools under the UI root's debug layer, when this build has them (`HasDeveloperTools`). Returns
    /// what was placed, or nothing.
    static Handle<GameObject> Place();

private:
    void Start() override;
    void AddReadoutsThatSettingsAskFor();

    bool m_installed = false;

    REGISTERED(DeveloperTools, Component);
};

/// Runs the developer panel: its `Init` once, and its drawing in every pass of the immediate-mode screens. It also
/// brings the engine's developer console, which stays hidden until something switches it on and whose window it draws
/// while shown, and hands the lines of the engine's log to the on-screen console below the panel's grid (the
/// framework's logger hands it its own).
class PlatformDebugHost : public Component {
private:
    void Awake() override;
    void OnDestroy() override;
    void OnGUI();

    std::unique_ptr<engine::Log::MessageListener> m_consoleLines;

    REGISTERED(PlatformDebugHost, Component);
};
