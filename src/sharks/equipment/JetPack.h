#pragma once

#include <array>

#include "foundation/Prelude.h"

class Emitter;
namespace engine {
class AudioSource;
}

/// Two rocket jets on the shark's back (or a baby's) that fire while it boosts above the water, with their sounds. The
/// player's flight rules read its flags. In the menus and on the results it takes itself off.
class JetPack : public Component {
public:
    static constexpr int NumJetEmitters = 2;

    bool jetsEnabled() const { return m_jetsEnabled; }
    bool CanEnableJets() const;
    void EnableJets(bool on, bool doSounds);
    void ForceStopSounds();

    bool AdvancedFlightMode = false;
    bool UseJets = true;
    bool IsHeroSkin = false;
    bool m_jetsEnabled = false;

private:
    void Start() override;
    void Update() override;
    void CreateJet(int index, const std::string& attachPointName);

    std::array<Handle<Emitter>, NumJetEmitters> m_jets;
    Handle<AudioSource> m_sfxOnOff;
    Handle<AudioSource> m_sfxLoop;
    bool m_isBaby = false;

    REGISTERED(JetPack, Component);
};
