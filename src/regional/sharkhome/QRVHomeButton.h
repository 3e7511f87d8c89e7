#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class UIColorFX;

/// The main menu's button for the shark home: locked, naming the shark that opens it, until a basic shark from the
/// hammerhead on is playable; then badged once, until the home is first opened, and hinted while something waits to be
/// collected. It hands the camera's pictures to the camera manager.
class QRVHomeButton : public Component {
public:
    static constexpr const char* kHintKey = "SharkHomeHint";

    /// Whether a basic shark from `minRadioUnlockSharkType` on is playable; the first time it is, the badge is due.
    static bool IsModeEnabled();
    /// The home was opened: the badge is done with.
    static void UpdateNotification();

    static inline SharkType minRadioUnlockSharkType = SharkType::hammerhead;
    static inline bool m_NeedNewModeHint = false;

    std::vector<Ref<Sprite>> m_allHeadSprites;
    std::vector<Ref<Sprite>> m_allHeadFrameSprites;
    std::vector<Ref<Sprite>> m_allStarSprites;
    std::vector<Ref<Sprite>> m_allHeadLevelSprites;
    Handle<GameObject> locked;
    Handle<UIColorFX> colorFX;
    Handle<GameObject> btnMode;
    Handle<Label> tip;
    Handle<GameObject> hintObj;
    Handle<GameObject> newHintObj;
    bool m_IsModeEnabled = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Makes ahead what the home's opening frame would: its template and its pictures.
    Routine PrepareTheHome();

    REGISTERED(QRVHomeButton, Component);
};
