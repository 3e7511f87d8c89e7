/*
 * Runs a planting spot and the countdown shown while the shark stays inside it. Awake asks
 * DAZManager for the spot's record: a recorded spot places its grown stage and removes itself,
 * while an unrecorded one places the empty stage and waits for the shark. Entering with a token
 * creates the counter, Update advances it, and Plant reports the finished action; leaving or dying
 * ends the countdown early. The manager's IsDoingGoodAction flag is shared by the spots, so a
 * second countdown cannot begin while it is set.
 */
#include "liveops/jam/DAZGoodActionSpawner.h"

#include <cmath>

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/HUD_DAZ_FillBar.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/framework/GUIRoot.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(DAZ_HUD_CountDown) {
    FIELD(m_countDownLabel);
    FIELD(m_fillCircle);
    FIELD(m_tick);
}

REGISTER(DAZGoodActionSpawner) {
    FIELD(m_stagePrefabs);
    OPTIONAL_FIELD(m_collider);
    OPTIONAL_FIELD(m_countDownPrefab);
}

namespace {

constexpr float kGoodActionSlowdown = 0.7f;
constexpr int kSeedBlinks = 4;
constexpr Color kSeedsHeldColor{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color kNoSeedsColor{1, 0, 0, 1};

bool SharkAlive() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && !player->isDead();
}

void SetSharkSpeedModifier(float modifier) {
    if (const Handle<Tarvo::Player>& player = GameLogic::player()) player->m_speedModifier = modifier;
}

}  // namespace

// Must run before the other two methods: it finds the canvas and sets the offset and starting
// second they use.
void DAZ_HUD_CountDown::Setup(int firstSecond) {
    m_rectTransofrm = GetComponent<RectTransform>();
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    m_canvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    // Half the canvas size moves the origin from the corner, where viewport coordinates start, to
    // the centre.
    if (m_canvasRect) m_uiOffset = m_canvasRect->SizeDelta() * 0.5f;
    if (m_rectTransofrm) m_rectTransofrm->SetAnchoredPosition({0, 0});
    m_roundValue = firstSecond;
    if (m_tick) m_tick->SetActive(false);
}

void DAZ_HUD_CountDown::UpdateCounter(float secondsLeft, float fill) {
    const int whole = static_cast<int>(std::nearbyint(secondsLeft));  // halves to the even neighbour
    if (whole >= m_roundValue) {
        if (m_countDownLabel) m_countDownLabel->SetText(std::to_string(whole));
        --m_roundValue;
    }
    // Reached with half a second left, since 0.5 rounds to 0; the tick then takes the number's
    // place.
    if (whole == 0) {
        if (m_tick) m_tick->SetActive(true);
        if (m_countDownLabel) m_countDownLabel->GetGameObject()->SetActive(false);
    }
    if (m_fillCircle) m_fillCircle->SetFillAmount(fill);
}

void DAZ_HUD_CountDown::WorldToLocalPoint(Vector3 world) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    const Vector2 size = m_canvasRect ? m_canvasRect->SizeDelta() : m_uiOffset * 2.0f;
    // Viewport coordinates run from 0 to 1 across the screen. On a canvas of 1000 by 600, (0.5,
    // 0.5) becomes (0, 0) and (1, 0.5) becomes (500, 0).
    GetTransform()->SetLocalPosition({viewport.x * size.x - m_uiOffset.x, viewport.y * size.y - m_uiOffset.y, 0});
}

void DAZGoodActionSpawner::Awake() {
    m_ggjmanager = GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>();
    if (!m_collider) m_collider = GetComponent<Collider>();
    if (m_ggjmanager) {
        // The object's name is the key under which Plant records the spot, so names must be
        // distinct and stay the same between runs.
        m_data = m_ggjmanager->GetDAZGoodActionData(GetGameObject()->Name());
        mSecondsToWait = m_ggjmanager->GoodActionCountDown;
    }
    // The trigger works just for an unplanted spot with a manager, outside the mIs4Roviz mode.
    if (m_collider) m_collider->SetEnabled(m_ggjmanager && !m_data && !m_ggjmanager->mIs4Roviz);
    m_sphereColl = m_collider.As<SphereCollider>();
}

void DAZGoodActionSpawner::Start() {
    if (m_stagePrefabs.empty()) return;
    if (m_data) {
        // Stage 0 is the empty spot, hence the + 1. With 4 prefabs, State 0 gives stage 1, and
        // State 5 is capped at stage 3.
        PlaceStage(std::min(m_data->State() + 1, static_cast<int>(m_stagePrefabs.size()) - 1));
        Destroy(GetGameObject());
    } else {
        PlaceStage(0);
    }
}

void DAZGoodActionSpawner::PlaceStage(int stage) {
    if (stage < 0 || stage >= static_cast<int>(m_stagePrefabs.size()) || !m_stagePrefabs[stage]) return;
    const Handle<Transform> transform = GetTransform();
    // A stage without a child of its own is placed at the spawner itself.
    const Handle<Transform> at = stage < transform->ChildCount() ? transform->GetChild(stage) : transform;
    m_currentInstance = Instantiate(m_stagePrefabs[stage], at->Position(), at->Rotation());
}

void DAZGoodActionSpawner::OnTriggerEnter(Handle<Collider> other) {
    if (!m_ggjmanager || !other->CompareTag("Player") || !SharkAlive() || m_ggjmanager->IsDoingGoodAction) return;
    const Handle<HUD_DAZ_FillBar> bar = HUD_DAZ_FillBar::Instance;
    // A token is needed to begin, but it is spent in OnGoodActionDone, so an interrupted countdown
    // costs nothing.
    if (m_ggjmanager->CurrentTokensAmount > 0) {
        mSecondsToDoGoodAction = 0;
        SetSharkSpeedModifier(kGoodActionSlowdown);
        if (bar) bar->TokensStartBlink(kSeedsHeldColor, kSeedBlinks);
        const Handle<GUIRoot> root = GUIRoot::Instance();
        if (m_countDownPrefab && root) {
            const Handle<GameObject> placed = root->instantiateOnMenuLayer(m_countDownPrefab->GetGameObject());
            m_counter = placed ? placed->GetComponent<DAZ_HUD_CountDown>() : nullptr;
        }
        if (m_counter) {
            m_counter->Setup(static_cast<int>(mSecondsToWait));
            m_counter->UpdateCounter(mSecondsToWait, 0);
        }
        m_ggjmanager->IsDoingGoodAction = true;
    } else {
        if (bar) bar->TokensStartBlink(kNoSeedsColor, kSeedBlinks);
        if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage())
            messages->ShowMessage(ScreenMessage::EPresetStyle::Floating,
                                  Localization::instance()->Get("IG_GET_MORE_SEEDS"), messages->m_defaultColor,
                                  messages->m_defaultMaterial, Vector3(0), GetTransform()->Position());
    }
}

void DAZGoodActionSpawner::Update() {
    // The counter's existence marks this spot as the one counting, and a pause freezes the elapsed
    // time.
    if (App::paused() || !m_counter || !m_ggjmanager) return;
    if (!SharkAlive()) {
        EndCountDown();
        return;
    }
    mSecondsToDoGoodAction += Time::Delta();
    if (mSecondsToDoGoodAction < mSecondsToWait) {
        // With a wait of 5 seconds and 2 elapsed, the counter gets 3 seconds left and a fill of
        // 0.4.
        m_counter->UpdateCounter(mSecondsToWait - mSecondsToDoGoodAction, mSecondsToDoGoodAction / mSecondsToWait);
        return;
    }
    Plant();
}

void DAZGoodActionSpawner::Plant() {
    m_ggjmanager->OnGoodActionDone(GetGameObject()->Name());
    SetSharkSpeedModifier(1);
    const Vector3 centre = m_sphereColl ? m_sphereColl->Center() : Vector3(0);
    // Moves the counter over the spot to obtain a screen position from which the tree effect
    // starts. This has to precede EndCountDown, which destroys the counter.
    m_counter->WorldToLocalPoint(GetTransform()->Position() + centre);
    const Vector3 from = m_counter->GetTransform()->Position();
    if (const Handle<HUD_DAZ_FillBar> bar = HUD_DAZ_FillBar::Instance) {
        // The callback swaps the empty look for the young tree. Destroying the spawner comes last
        // because the earlier steps use its members.
        bar->PlantTree(from, {this, [this] {
                                  DestroyImmediate(m_currentInstance);
                                  PlaceStage(1);
                                  Destroy(GetGameObject());
                              }});
    }
    EndCountDown();
    if (m_collider) m_collider->GetGameObject()->SetActive(false);
}

// Callers must have checked m_ggjmanager. The counter may be null, in which case just the shared
// flag is cleared.
void DAZGoodActionSpawner::EndCountDown() {
    if (m_counter) DestroyImmediate(m_counter->GetGameObject());
    m_counter = nullptr;
    m_ggjmanager->IsDoingGoodAction = false;
}

void DAZGoodActionSpawner::OnTriggerExit(Handle<Collider> other) {
    if (!m_ggjmanager || !other->CompareTag("Player")) return;
    // Leaving discards the elapsed time: after 4 of 5 seconds, coming back starts again from 5.
    mSecondsToDoGoodAction = 0;
    SetSharkSpeedModifier(1);
    EndCountDown();
}
