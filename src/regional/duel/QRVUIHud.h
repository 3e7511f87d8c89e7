#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine
namespace QRV {
class ProfileInfo;
}

/// The duel run's heads-up display over the run's own: the opponent, and the HUD's clock counting the 180 seconds
/// down in real time, red for the last 30, with a countdown panel for the last 12; the run ends when they are up.
class QRVUIHud : public Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/QRVPVPInGameUI";

    /// Lays the duel HUD on the menu layer, writing its seconds with the HUD's clock. The run's HUD shows and hides it
    /// with its own, so that it goes once the run is over.
    static Handle<QRVUIHud> createOnMenu(const Handle<Label>& timeLabel, Action<float> setTime);
    void updateCountdownTimeLabel();
    /// Ends the run as a death does, unless a popup other than the pause menu, or the spinner, is up.
    void timeOver();

    Handle<GameObject> m_PvpRoot;
    Handle<QRV::ProfileInfo> m_opponent;  // the duel panel's card
    Handle<GameObject> m_CoolDownObj;
    Handle<Label> m_TextLeftTime;

    float secondsGameStart = 0;  // real time since start-up when the HUD started
    int secondsRounded = 0;      // whole seconds counted, 0 to 180
    Handle<Label> timeLabel;
    Action<float> timeFormat;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    REGISTERED(QRVUIHud, Component);
};
