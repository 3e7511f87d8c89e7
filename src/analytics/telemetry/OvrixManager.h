#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

class RemoteConfigManager;

ENUM(OvrixState, Initialising, CreatingSession, NoInternet, ProcessingSession, SessionCreated, SessionCreationFailed,
     SessionCreationTimeout);

/// The client of the publisher's telemetry service. This edition has no network side to it: no session is ever made,
/// events handed to it are dropped, and its ids are empty. It keeps the telemetry profile id, which many features send
/// as the player's id, and tidies the cache of unsent events after each save.
class OvrixManager : public Object {
public:
    /// Accepts both and keeps neither.
    OvrixManager(const std::vector<std::string>& allowedEventsToBeCached, const std::string& gameStartParams);

    /// The id of this process, else the one stored; may be empty. Setting it stores it.
    static std::string OvrixProfileID();
    static void SetOvrixProfileID(const std::string& profileID);
    static void DeleteProfileIDs() { SetOvrixProfileID(""); }
    static void LoadRemoteConfiguration(RemoteConfigManager& /*provider*/) {}

    /// Always ends with the callback, if any, told false.
    Routine StartSession(std::string playerStartParams, Action<bool> callback = {});
    /// Looks every 2 seconds; the callback runs once a session exists.
    Routine WaitUntilSessionIsCreated(Action<> callback);
    /// Completes normally once there is a session or `timeout` seconds have gone by.
    Task<> AwaitUntilSessionIsCreated(float timeout);

    void Send(const std::string& name, const ValueMap& optParams) {}
    void StoreUnsentEvents();
    Task<> StoreUnsentEventsAsync();
    void OnGameSave();

    std::string GetProfileID() const { return {}; }
    std::string GetSessionID() const { return {}; }
    std::string GetAuthorizationTicket() const { return {}; }

    OvrixState State() const { return m_state; }
    void SetState(OvrixState state) { m_state = state; }

    std::string mUnsentEventsPath;
    bool mSessionCreated = false;
    bool mStartSessionInProcess = false;
    bool mMoreEventsToBeCached = false;
    bool mUnsentEventsAreBeingStored = false;
    int mDebugSaveNum = 0;  // store runs that got past their first test

    static inline std::string mOvrix_ProfileID;
    static inline bool mSkipNextSaveRequest = false;

private:
    OvrixState m_state = OvrixState::Initialising;
};
