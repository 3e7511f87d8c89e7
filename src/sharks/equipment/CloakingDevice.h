#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"

class MaterialChanger;
namespace engine {
class AudioSource;
class Material;
}  // namespace engine

/// Turns the shark see-through, and unseen by its attackers, after a while without biting or being hurt; the next bite
/// or hit shows it again. In the menus it does nothing.
class CloakingDevice : public Component {
public:
    CLASS_ENUM(CloakState, Inactive, Active, none);

    CloakingDevice();
    ~CloakingDevice() override;

    bool IsCloaking() const { return m_state == CloakState::Active; }
    bool CanBeAttacked() const { return !IsCloaking(); }
    void DisableDevice();
    CloakState State() const { return m_state; }

    float m_TimeToActivate = 5;  // seconds without a bite or a hit
    SoundEffect m_sfxCloakOn = SoundEffect::sfx_spaceCloakOn;
    SoundEffect m_sfxCloakOff = SoundEffect::sfx_spaceCloakOn;
    Handle<AudioSource> m_cloakAudioSource;
    Ref<Material> m_targetMaterial;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void EnableDevice();

    float m_stateTime = 0;
    Ref<MaterialChanger> m_materialChanger;
    CloakState m_state = CloakState::none;

    REGISTERED(CloakingDevice, Component);
};
