#pragma once

#include "foundation/Prelude.h"
#include "regional/store/AppConfig.h"
#include "sharks/SharkType.h"

namespace engine {
class Label;
}  // namespace engine
class UIColorFX;

/// The main menu's button for the event modes: locked, naming the shark that opens them, until a basic shark from that
/// one on is playable; then badged once, until the event-mode menu is first opened, and hinted while seven-day rewards
/// wait to be collected.
class QRVModeButton : public Component {
public:
    static constexpr const char* kHintKey = "GjjModeHint";

    /// Whether a basic shark from `minDAZUnlockSharkType` on is playable; the first time it is, the badge is due.
    static bool IsModeEnabled();
    /// The event-mode menu was opened: the badge is done with.
    static void UpdateNotification();

    static inline SharkType minDAZUnlockSharkType = AppConfig::Instance().unlockModeSharkType;
    static inline bool m_NeedNewModeHint = false;

    Handle<GameObject> locked;
    Handle<UIColorFX> colorFX;
    Handle<GameObject> btnMode;
    Handle<Label> tip;
    Handle<GameObject> hintObj;
    Handle<GameObject> newHintObj;

private:
    void Awake() override;
    void Update() override;

    REGISTERED(QRVModeButton, Component);
};
