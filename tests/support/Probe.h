#pragma once

#include <functional>
#include <map>

#include "foundation/Prelude.h"

/// A component that writes each of its hooks into one shared trace, and runs whatever a test hangs on them.
class Probe : public Component {
public:
    /// An object with a probe. Its name stands before each hook in the trace.
    static Handle<Probe> Make(const std::string& name, const Handle<Transform>& parent = nullptr);

    /// The trace since the last call, such as "a.Awake a.OnEnable".
    static std::string Take();
    /// Runs `action` once, at an entry of the trace, such as "a.Awake".
    static void On(const std::string& entry, std::function<void(Probe&)> action);

    void Note(const std::string& hook);

    int m_number = 0;
    std::vector<Handle<Transform>> m_targets;
    Handle<Probe> m_friend;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override;
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void Ping(int number) { Note("Ping" + std::to_string(number)); }

    REGISTERED(Probe, Component);

public:
    int m_physicsSteps = 0;
};
