/*
 * Takes the recording switch from remote configuration, passing true as the fallback value.
 */
#include "services/platform/RecordingManager.h"

#include "app/config/RemoteConfigManager.h"

void RecordingManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    mEnabled = provider.GetVariableBoolean("RemoteConfigSwitch.ReplayKit", true);
}
