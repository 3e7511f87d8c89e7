#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}
class NewMission;

/// One mission as a row: its name, its task, its reward, and in a run how far it has come.
class MissionInfoView : public Component {
public:
    static constexpr const char* MISSIONS_REWARD_LOCKED = "???";

    void SetupMission(Handle<NewMission> mission);

    Color m_missionColorLocked = Color::kWhite;
    Color m_missionColorInProgress = Color::kWhite;
    Color m_missionColorSuper = Color::kWhite;
    Color m_missionColorFinished = Color::kWhite;
    Handle<Label> m_title, m_percentage, m_description, m_rewardTitle, m_rewardAmount;
    Handle<GameObject> m_gem, m_coin, m_tick;

private:
    void SetupInfo();
    void ShowLocked();

    Handle<NewMission> m_mission;

    REGISTERED(MissionInfoView, Component);
};
