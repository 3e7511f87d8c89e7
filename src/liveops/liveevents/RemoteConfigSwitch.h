#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {
class LiveEvent;
}

/// Removes seasonal content as its level loads, unless the configuration or a live event switches it on. A few seasons
/// give way to the regional celebration that the current live event names.
class RemoteConfigSwitch : public Component {
public:
    bool ShouldEnable() const;
    static bool liveEventHasVariable(const Ref<Tarvo::LiveEvent>& liveEvent, std::string_view key);
    /// Takes on `key` when the live event defines its switch.
    bool replaceKey(const Ref<Tarvo::LiveEvent>& liveEvent, std::string_view key);

    std::string m_key;
    std::vector<Handle<GameObject>> m_controlledObjects;
    bool m_defaultState = false;

private:
    void Awake() override;
    void Redirect(const Ref<Tarvo::LiveEvent>& liveEvent);
    void DestroyChildrenNamed(std::string_view part);

    REGISTERED(RemoteConfigSwitch, Component);
};
