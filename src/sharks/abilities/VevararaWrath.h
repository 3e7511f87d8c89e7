#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
}
class ChangeSkin;
class UIMenu_Main;
namespace Tarvo {
class Player;
}
class VevararaUltimateAbility;

/// The vevarara's wrath look: its skin blends to the glowing one, its eyes glow while it boosts, wrath particles and an
/// explosion show and the scene darkens. On the carousel it plays the transformation over and over while selected.
class VevararaWrath : public Component {
public:
    CLASS_ENUM(EState, Normal, Transform, Wrath);

    void ActivateEffects(bool value);

    Handle<VevararaUltimateAbility> m_ultimate;
    std::vector<Handle<GameObject>> m_wrathParticles;
    std::vector<Handle<GameObject>> m_eyesParticles;
    Handle<ChangeSkin> m_changeSkin;
    Handle<GameObject> m_explosion;
    bool m_eyesActive = false;
    bool m_effectActive = false;
    bool m_playerDead = false;
    Handle<GameObject> m_beam;
    Handle<GameObject> m_beamStart;
    float m_beamDistance = 20;
    float m_MaxTimeToTransform = 10;  // seconds between the carousel's transformations
    float m_initialTime = 0.5f;       // seconds before the first one
    EState m_state = EState::Normal;
    float m_currentStateTime = 0;
    Handle<Animation> m_anim;
    bool mIsSelected = false;
    bool m_isUltimateActive = false;
    Handle<UIMenu_Main> mMenuMain;
    float m_timeToTransform = 0;
    bool m_transformInverse = false;
    float m_beamTimer = 0;

private:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Update() override;

    void UpdateInRun();
    void UpdateEyes(Tarvo::Player& player);
    void ShowEyes(bool show);
    void ShowWrathParticles(bool show);
    void UpdateDemoSelection();
    void StepDemo();
    void GrowBeam();
    void ShowDemoLook(bool show);
    void ShowBeam();
    void OnCarouselScroll();

    REGISTERED(VevararaWrath, Component);
};
