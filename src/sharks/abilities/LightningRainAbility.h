#pragma once

#include "run/abilities/AbilityControl.h"
#include "sharks/SharkType.h"

class AnimControl;
class ChangeSkin;
class LightningController;
class UIMenu_Main;
namespace engine {
class Animation;
class Camera;
}  // namespace engine

/// The viking's power: bolts fall from the top of the screen onto every creature in a box round the shark; each one
/// struck is stunned, and killed when its bolt ends. On the carousel the selected viking lets bolts rain onto the
/// scenery, five seconds on and five off, and kills nothing.
class LightningRainAbility : public Tarvo::AbilityControl {
public:
    static constexpr int kStrikeLayers = 311808;  // fish, solid enemies, non-colliding enemies, solid edibles

    bool IsAbilityActive() const override { return m_isPlaying; }
    void OnActivateAbility() override;
    void StopAbility(bool blendTexture);
    void OnCarouselStartScroll(SharkType shark);
    void RemoveTargetFromList(Handle<Transform> target);

    const std::vector<Handle<LightningController>>& Controllers() const { return m_lightningControllers; }
    const std::vector<Handle<GameObject>>& Targets() const { return m_targets; }
    Vector3 BoxExtends() const { return m_boxExtends; }

    Handle<LightningController> m_lightningPrefab;
    int m_maxLightnings = 10;
    float m_duration = 8;  // seconds of striking
    float m_currentTime = 0;
    bool m_isPlaying = false;
    bool IsMainMenu = false;
    Handle<ChangeSkin> m_changeSkin;
    float m_initialTime = 0.3f;  // seconds
    float m_demoDuration = 5;    // seconds on, and as many off
    bool mIsSelected = false;
    float TIME_RUNAS = 0.55f;  // seconds from the activation clip to the power

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ChooseCamera();
    void BuildStrikeBox();
    Routine Activation();
    void UpdateRun();
    void UpdateEyeGlow();
    void Strike();
    void CloseRain();
    void UpdateDemo();
    void DemoBolt();
    Routine EnableDemo(float wait);
    Routine DisableDemo(float wait);
    float RunasLength() const;

    std::vector<Handle<LightningController>> m_lightningControllers;
    std::vector<Handle<GameObject>> m_targets;
    Vector3 m_boxExtends{};
    Handle<Camera> m_cam;
    Handle<Animation> m_anim;
    Handle<AnimControl> m_animControl;
    bool m_isActivating = false;
    RoutineHandle m_playCoroutine;
    Handle<UIMenu_Main> mMenuMain;
    bool m_closing = false;

    REGISTERED(LightningRainAbility, AbilityControl);
};
