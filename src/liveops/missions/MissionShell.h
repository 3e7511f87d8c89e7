#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class NewMission;

/// On a shell's spawner: which mission the shell unlocks, and for which shark it appears.
class MissionShellData : public Component {
public:
    Handle<NewMission> missionToUnlock;
    SharkType sharkType = SharkType::reef;

    REGISTERED(MissionShellData, Component);
};

/// A shell in the level that makes a mission available when the shark touches it.
class MissionShell : public Component {
public:
    const Handle<NewMission>& MissionToUnlock() const { return missionToUnlock; }

    Handle<NewMission> missionToUnlock;

private:
    void Start() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    void Unlock();

    REGISTERED(MissionShell, Component);
};
