#include "app/config/RemoteConfigManager.h"
#include "engine/core/Register.h"
#include "engine/render/Renderer.h"

/// Gives its object another material while a switch of the remote configuration is on.
class RemoteConfigChangeSkin : public Component {
    void Awake() override {
        if (RemoteConfigManager::Instance().GetVariableBoolean("RemoteConfigSwitch." + m_key, m_defaultState)) {
            GetComponent<Renderer>()->SetSharedMaterial(m_skin);
        }
    }

    Ref<Material> m_skin;
    std::string m_key;
    bool m_defaultState = false;

    REGISTERED(RemoteConfigChangeSkin, Component);
};

REGISTER(RemoteConfigChangeSkin) {
    FIELD(m_skin);
    FIELD(m_key);
    FIELD(m_defaultState);
}
