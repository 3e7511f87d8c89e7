/*
 * Places a marker where its target would appear, held inside the screen's edges, with an arrow
 * turned towards it. The "ActivateGPS" message sets the target and starts the blinking, and
 * `Update` then moves or hides the marker. Death hides it until "PlayerRevive", while a target
 * that comes into view ends the display until the next activation.
 */
#include "ui/hud/UIHudRadar.h"

#include "app/boot/App.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr std::string_view kActivateMessage = "ActivateGPS";
constexpr std::string_view kReviveMessage = "PlayerRevive";
constexpr float kBlinkSeconds = 0.2f;
constexpr int kBlinkLoops = 6;
constexpr float kBlinkInterval = 5;

/// Nothing when the item is absent or something else.
template <class T>
Handle<T> ItemAs(const std::vector<Argument>& data, size_t index) {
    // `As` throws when the argument holds another type; catching that lets a badly filled message
    // count as one without the item.
    try {
        return index < data.size() ? data[index].As<Handle<T>>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

REGISTER(UIHudRadar) {
    FIELD(m_icon);
    FIELD(m_arrowTransform);
}

void UIHudRadar::Start() {
    // The listeners stay registered until `OnDestroy`, not just while the marker shows, because
    // these messages are what switch it on again.
    GameTriggersManager::Instance()->AddListener(kActivateMessage, this);
    GameTriggersManager::Instance()->AddListener(kReviveMessage, this);
    GetGameObject()->SetActive(false);
}

void UIHudRadar::OnDestroy() {
    GameTriggersManager::Instance()->RemoveListener(kActivateMessage, this);
    GameTriggersManager::Instance()->RemoveListener(kReviveMessage, this);
}

void UIHudRadar::Setup(const Ref<Sprite>& sprite, const Handle<Transform>& target) {
    m_target = target;
    m_icon->SetSprite(sprite);
}

void UIHudRadar::OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) {
    if (eventName == kActivateMessage && !data.empty()) ActivateGPS(data);
    // The exchange clears the flag, so a revival shows the marker only if a death had hidden it,
    // and only once.
    if (eventName == kReviveMessage && std::exchange(m_playerWasDead, false)) GetGameObject()->SetActive(true);
}

void UIHudRadar::ActivateGPS(const std::vector<Argument>& data) {
    const bool on = ParseBool(data[0].As<std::string>());
    // A bare "true" keeps the earlier target and icon. With a target but no icon, an empty sprite
    // is passed.
    if (on && data.size() > 1) Setup(ItemAs<Sprite>(data, 2).Lock(), ItemAs<Transform>(data, 1));
    // Moves the marker before it is switched on, so that it does not first appear at its old
    // place. The next line then sets the state whatever `Update` chose.
    Update();
    GetGameObject()->SetActive(on);
    StartBlinking();
}

void UIHudRadar::StartBlinking() {
    if (mSeq) {
        // Rewinding first restores the images' alpha; a kill in mid-fade would leave them half
        // faded for the new sequence to start from.
        mSeq->Rewind();
        mSeq->Kill();
    }
    mSeq = Tweens::Sequence();
    for (const Handle<Graphic> image : GetComponentsInChildren<Image>(Inactive::Include)) {
        // The images fade together, in six passes of 0.2 s. The even number brings them back to
        // full view after 1.2 s, and the 5 s pause makes a cycle of 6.2 s.
        mSeq->Join(Tweens::Fade(image, 0, kBlinkSeconds)->SetEase(Ease::Linear)->SetLoops(kBlinkLoops, LoopType::Yoyo));
    }
    mSeq->AppendInterval(kBlinkInterval)->SetLoops(Tween::kEndless)->SetTarget(this);
}

void UIHudRadar::Hide() {
    GetGameObject()->SetActive(false);
    if (mSeq) mSeq->Rewind();
}

void UIHudRadar::Update() {
    if (App::paused()) return;
    if (GameLogic::player() && GameLogic::player()->isDead()) {
        Hide();
        // The sequence is kept here, unlike in the last branch, because the marker may come back
        // after a revival.
        m_playerWasDead = true;
    } else if (m_target && GameLogic::player() && !GameLogic::gameCamera()->IsOnScreen3D(m_target->Position())) {
        PointAtTarget();
    } else {
        Hide();
        if (mSeq) std::exchange(mSeq, nullptr)->Kill();
    }
}

void UIHudRadar::PointAtTarget() {
    const Vector3 toTarget = m_target->Position() - GameLogic::player()->position();
    // The angle counts from the right, and the arrow's picture points up, hence the 90 degrees: a
    // target straight above gives 90 - 90 = 0, one to the right gives -90.
    m_arrowTransform->SetEulerAngles({0, 0, glm::degrees(std::atan2(toTarget.y, toTarget.x)) - 90});

    const Handle<RectTransform> rect = RectTransform::Require(*this);
    // Half the marker's size in screen pixels. A 100-unit marker at scale 2 gives 100 pixels, so
    // on a screen 1920 wide its centre stays between 100 and 1820.
    const Vector2 half = rect->Size() * Canvas::RootOf(*this)->ScaleFactor() * 0.5f;
    const Vector2 point = ToVector2(GameLogic::gameCamera()->VantorCamera()->WorldToScreenPoint(m_target->Position()));
    rect->SetPosition(
        GUIRoot::Instance()->m_uiCamera->ScreenToWorldPoint(ToVector3(glm::clamp(point, half, Screen::Size() - half))));
    // Drops the depth that the camera's conversion brought in, so that the marker stays in its
    // parent's plane.
    rect->SetLocalPosition(ToVector3(ToVector2(rect->LocalPosition())));
}
