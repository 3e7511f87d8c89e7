#pragma once

#include "foundation/Prelude.h"

class AnimControl;
class PlayerKraken;
class SoundPlayer;

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

/// Shows and sounds the kraken's drill and saw, and switches the colliders that make them cut.
class KrakenVFXController : public Component {
public:
    KrakenVFXController();

    Handle<GameObject> m_drillVfx;
    Handle<GameObject> m_sawVfx;
    Handle<GameObject> m_drillCollision;
    Handle<GameObject> m_sawCollision;
    const int ID_ANIM_RESTART;
    const int ID_ANIM_FINISHED;
    Handle<PlayerKraken> m_player;
    Handle<Animator> m_drillController;
    Handle<Animator> m_sawController;
    Handle<AnimControl> m_animControl;
    Handle<AudioSource> m_audioSource;
    Handle<SoundPlayer> m_soundPlayer;
    bool m_isDrilling = false;
    bool m_isSawing = false;
    bool setBoatCrush = true;  // for the editor's preview

private:
    void Awake() override;
    void LateUpdate() override;

    bool DrillStillBursts() const;
    void FollowDrill();
    void FollowSaw();

    REGISTERED(KrakenVFXController, Component);
};
