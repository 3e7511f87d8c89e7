/*
 * Reads the authored settings of one effect and fills in a clip where none was given.
 */
#include "app/sound/SoundInfo.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"

REGISTER(SoundInfo) {
    FIELD(effect);
    OPTIONAL_FIELD(m_audioClip);
    FIELD(m_loop);
    FIELD(m_volume);
    FIELD(m_minDist);
    FIELD(m_maxDist);
    FIELD(m_doppler);
    FIELD(m_priority);
    FIELD(m_retrigger);
    FIELD(m_randGroup);
    FIELD(m_isBGM);
    FIELD(m_isChatter);
    FIELD(m_isJingle);
    FIELD(m_isAmbient);
    FIELD(m_pauseProof);
}

void SoundInfo::BindDefaultClip() {
    if (m_audioClip) return;
    m_audioClip = Resources::Load<AudioClip>("Sounds/" + EnumName(effect));
    // An authored loop flag stays set even when the clip itself is no loop.
    m_loop = m_loop || m_audioClip->IsLoop();
}
