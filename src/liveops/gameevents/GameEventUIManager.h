#pragma once

#include "foundation/Prelude.h"

/// The run HUD's corner for a game event: in an event run it builds the HUD pieces that the event's configuration
/// lists, and it holds the event's radar markers.
class GameEventUIManager : public Component {
public:
    static constexpr std::string_view kHudFolder = "UIPrefabs/HUD/";

    /// The one of the current HUD; nothing outside a run.
    static Handle<GameEventUIManager> Instance() { return ms_instance; }

private:
    void Awake() override;
    void OnDestroy() override;

    static inline Handle<GameEventUIManager> ms_instance;

    REGISTERED(GameEventUIManager, Component);
};
