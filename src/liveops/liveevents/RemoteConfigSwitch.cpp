/*
 * Decides, when a component wakes, whether its seasonal objects stay in the level. A current live
 * event may first exchange the component's key for another one; the configuration is then asked
 * about whichever key is held, and the controlled objects are destroyed if the answer is no. The
 * exchange has to come first, because the key is what names the variable.
 */
#include "liveops/liveevents/RemoteConfigSwitch.h"

#include "app/config/RemoteConfigManager.h"
#include "engine/core/Register.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "regional/shell/keys/TarvoRemoteConfigKey.h"

namespace {

// Both the configuration and the live events use this prefix, so the key "Halloween" is looked up
// as "RemoteConfigSwitch.Halloween".
std::string VariableOf(std::string_view key) { return "RemoteConfigSwitch." + std::string(key); }

}  // namespace

REGISTER(RemoteConfigSwitch) {
    FIELD(m_key);
    FIELD(m_controlledObjects);
    FIELD(m_defaultState);
}

bool RemoteConfigSwitch::ShouldEnable() const {
    return RemoteConfigManager::Instance().GetVariableBoolean(VariableOf(m_key), m_defaultState);
}

bool RemoteConfigSwitch::liveEventHasVariable(const Ref<Tarvo::LiveEvent>& liveEvent, std::string_view key) {
    return liveEvent && liveEvent->HasVariable(VariableOf(key));
}

// Leaves the key untouched on failure, a null live event included, so that callers can chain
// attempts.
bool RemoteConfigSwitch::replaceKey(const Ref<Tarvo::LiveEvent>& liveEvent, std::string_view key) {
    if (!liveEventHasVariable(liveEvent, key)) return false;
    m_key = key;
    return true;
}

void RemoteConfigSwitch::Awake() {
    if (const auto liveEvent = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent()) Redirect(liveEvent);
    if (!ShouldEnable()) {
        for (const Handle<GameObject>& object : m_controlledObjects) Destroy(object);
    }
    // Checked after the redirect and apart from the configuration: this key deactivates the object
    // itself even when its switch is on.
    if (m_key == "SharkWeek") GetGameObject()->SetActive(false);
}

void RemoteConfigSwitch::Redirect(const Ref<Tarvo::LiveEvent>& liveEvent) {
    using namespace QRV::TarvoRemoteConfigKey;
    const bool isSaintPatrick = m_key == "SaintPatrick";
    if (isSaintPatrick || m_key == "PotofGold") {
        const bool replaced =
            replaceKey(liveEvent, switchKeySpawnMooncake) || replaceKey(liveEvent, switchKeySpawnHeartNationalDay);
        // Only the former "SaintPatrick" content loses these children. The flag was taken before
        // replaceKey, which has overwritten the key by now.
        if (replaced && isSaintPatrick) DestroyChildrenNamed("SP_Leprechaun");
    } else if (m_key == "Halloween" && replaceKey(liveEvent, switchKeySpawnEnemySharkZombie)) {
        DestroyChildrenNamed("SP_Football_Evil");
        DestroyChildrenNamed("PF_PumpkinManager");
        if (Name() == "PF_PumpkinsMapObject") Destroy(GetGameObject());
    }
}

// Matches any part of the name, case included, and looks at direct children only.
void RemoteConfigSwitch::DestroyChildrenNamed(std::string_view part) {
    for (const Handle<Transform>& child : GetTransform()->Children()) {
        if (child->Name().find(part) != std::string::npos) Destroy(child->GetGameObject());
    }
}
