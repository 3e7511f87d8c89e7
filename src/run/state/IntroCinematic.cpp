/*
 * Runs the opening as a sequence of phases chosen afresh in each Update from the shark's height
 * above a fixed camera line. Start takes control from the player, lifts the shark and saves the
 * camera settings that Finish later puts back. In between, the shark falls past the roar heights
 * and then below the line's lower limit, where a timer takes over from height. The camera's pose
 * is only stored here, for others to read through the output accessors.
 */
#include "run/state/IntroCinematic.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(IntroCinematic) {
    FIELD(sharkDropHeightAboveWater);
    FIELD(cameraHeightAboveWater);
    FIELD(blackOutDuration);
    FIELD(cfHeightOffsetAtWhichToStartAnim);
    FIELD(cfHeightOffsetAtWhichToEndAnim);
    FIELD(cfAnimScale);
    OPTIONAL_FIELD(m_sharkFallSkyPrefab);
    FIELD(m_sharkFallSkyPosOffset);
    FIELD(m_sharkFallSkyRot);
    FIELD(m_sharkFallStartRot);
    FIELD(soundOffset);
}

void IntroCinematic::Start() {
    Tarvo::Player& shark = *GameLogic::player();
    shark.SetSharkCanMove(false);
    targetTrans = shark.GetTransform();
    Vector3 start = targetTrans->Position();
    if (m_sharkFallSkyPrefab) {
        // Placed from the shark's position before the lift below, so the offset does not include
        // the drop height.
        sharkFallSkyObj = Instantiate(m_sharkFallSkyPrefab, start + m_sharkFallSkyPosOffset, Euler(m_sharkFallSkyRot));
    }
    currentSharkType = App::sharkStats()->currentShark;
    mouthPointTrans = targetTrans->FindDescendant("MouthPoint");

    start.y = GameLogic::WaterHeight + sharkDropHeightAboveWater;
    targetTrans->SetPositionAndRotation(start, Euler(m_sharkFallStartRot));  // its body follows

    gameCam = GameLogic::gameCamera();
    m_camera = GetComponent<Camera>();
    // The field of view and background are kept for Finish, and must be read before the lines
    // below and Watch overwrite them.
    m_originalFOV = m_camera->fieldOfView;
    m_originalBackground = m_camera->backgroundColor;
    m_camera->clearFlags = CameraClear::SolidColor;
    m_camera->backgroundColor = Color::kBlack;
    outputRot = LookRotation(kUp);
    // Gives the stored pose and the field of view their values before the first Update.
    Watch();
}

// A type beyond the table falls back to entry 0: with seven entries, index 3 reads its own value,
// while index 7 or more reads the first.
float IntroCinematic::ForShark(const SharkTable& table) const {
    const auto index = static_cast<size_t>(currentSharkType);
    return table[index < table.size() ? index : 0];
}

// With the default numbers the line is 5 above the water, so a shark dropped from 100 starts 95
// above it and is watched. At 20 it is between 30 and 4 and roars; at 3 the black screen runs for
// 1.5 seconds, and then the cinematic ends.
void IntroCinematic::Update() {
    if (App::paused()) return;
    const float aboveCamera = targetTrans->Position().y - (GameLogic::WaterHeight + cameraHeightAboveWater);
    const float roarFrom = ForShark(cfHeightOffsetAtWhichToStartAnim);
    if (aboveCamera > roarFrom) {
        Watch();
    } else if (aboveCamera < roarFrom && aboveCamera > ForShark(cfHeightOffsetAtWhichToEndAnim)) {
        Roar();
        Watch();
    } else if (blackOutTimer < blackOutDuration) {
        BlackOut();
    } else {
        Finish();
    }
}

// Follows the mouth sideways but holds the height, so the shark comes down towards a camera that
// looks straight up.
void IntroCinematic::Watch() {
    outputPos = mouthPointTrans->Position();
    outputPos.y = GameLogic::WaterHeight + cameraHeightAboveWater;
    m_camera->fieldOfView = currentFOV;
}

// Called on every frame between the two heights. The flag lets the sound and the attack start
// once, while the animation's rate is set again each time.
void IntroCinematic::Roar() {
    const Handle<AnimControl> targetAnimControl = GameLogic::player()->animControl();
    if (!std::exchange(playedAnim, true)) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_IntroRoar, GetTransform()->Position() + soundOffset);
        targetAnimControl->PlayAttack();
    }
    targetAnimControl->SetLocalRateScale(ForShark(cfAnimScale));
}

void IntroCinematic::BlackOut() {
    blackOutTimer += Time::Delta();
    // The sky needs hiding only once, so the flag is set on the first call and later calls just
    // advance the timer.
    if (std::exchange(disabledCamera, true) || !sharkFallSkyObj) return;
    if (const Handle<Renderer> sky = sharkFallSkyObj->GetComponentInChildren<Renderer>()) sky->SetEnabled(false);
}

void IntroCinematic::Finish() {
    m_camera->fieldOfView = m_originalFOV;
    m_camera->backgroundColor = m_originalBackground;
    disabledCamera = false;
    gameCam->m_state = GameCamera::State::ahead;
    Tarvo::Player& shark = *GameLogic::player();
    shark.SetSharkCanMove(true);
    // Control returns in mid-plunge, and the shark keeps half its speed: a fall at 40 goes on at
    // 20.
    shark.cachedRigidbody()->SetVelocity(shark.cachedRigidbody()->Velocity() / 2.0f);
    Destroy(sharkFallSkyObj);
    Destroy(this);
}
