/*
 * Shows one advert window over the game and turns its end into one answer code for whoever asked.
 * `Open` creates the window, keeps it in `g_showing`, builds its boxes and takes hold of the
 * input. From then on `Update` adds up real time, redraws through `ShowTime` and looks for a
 * press. A press, the end of the loading time and the end of the linger time all lead to `Finish`,
 * which sends the code and destroys the window. `OnDestroy` answers for a window that is removed
 * without passing through `Finish`.
 */
#include "standins/operator/VideoScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScreenSpace.h"
#include "standins/operator/OperatorWindow.h"
#include "standins/operator/Videos.h"

namespace standins {
namespace {

using namespace engine;

Handle<Label> Caption(const std::string& name, const Handle<Transform>& parent, Vector2 position, Vector2 size,
                      const std::string& text, float fontSize, Color color) {
    return OperatorWindow::Text(name, parent, position, size, text, fontSize, color, Alignment::Center);
}

constexpr int kAboveAll = 32001;
constexpr const char* kScreenName = "OperatorVideoAdvert";
constexpr float kPictureWidth = 800;
constexpr float kPictureHeight = 420;
constexpr int kStripeCount = 8;
constexpr float kStripeSpeed = 160;  // points a second

// The operator's look: flat greys and a test-card palette, nothing of the game's.
const Color kBackdrop{0, 0, 0, 0.85f};
const Color kFrame{0.22f, 0.22f, 0.24f, 1};
const Color kLightInk{0.93f, 0.93f, 0.93f, 1};
const Color kMuted{0.65f, 0.66f, 0.68f, 1};
const Color kCloseGrey{0.45f, 0.46f, 0.48f, 1};
const Color kBlankPicture{0.08f, 0.08f, 0.09f, 1};
const std::array<Color, 6> kTestCard{Color{0.85f, 0.85f, 0.85f, 1}, Color{0.85f, 0.85f, 0.1f, 1},
                                     Color{0.1f, 0.8f, 0.85f, 1},   Color{0.1f, 0.8f, 0.1f, 1},
                                     Color{0.8f, 0.1f, 0.8f, 1},    Color{0.8f, 0.1f, 0.1f, 1}};

// The advert on screen, or null. `Finish` and `OnDestroy` clear it only while it still points to
// their own screen, so a late destruction can't forget a newer advert.
Handle<VideoScreen> g_showing;

}  // namespace

REGISTER(VideoScreen) {}

void VideoScreen::Open(bool failsToLoad) {
    if (g_showing) {
        // One video at a time: the second has nothing to play.
        Videos::Answer(Videos::kFailed);
        return;
    }
    const Handle<GameObject> root = OperatorWindow::Create(kScreenName, kAboveAll);
    g_showing = root->AddComponent<VideoScreen>();
    // Must be set before `Build`, which reads it to choose between the loading text and the
    // stripes.
    g_showing->m_failsToLoad = failsToLoad;
    g_showing->Build();
    Input::Hold(g_showing.Get());
}

// The countdown decides the code: closed at 4.9 seconds it answers `kClosed`, from 5 seconds on
// `kWatched`. A loading advert ends after 2 seconds, so closing one by hand answers `kClosed`.
// With no advert open, nothing happens.
void VideoScreen::Close() {
    if (g_showing) g_showing->Finish(g_showing->m_elapsed >= kCountdownSeconds ? Videos::kWatched : Videos::kClosed);
}

bool VideoScreen::IsOpen() { return static_cast<bool>(g_showing); }

std::vector<std::string> VideoScreen::Texts() {
    return OperatorWindow::Texts(g_showing ? g_showing->GetGameObject() : nullptr);
}

void VideoScreen::Build() {
    const Handle<Transform> root = GetTransform();
    // A size of zero with anchors at opposite corners stretches the backdrop over the whole
    // window, whatever its size.
    OperatorWindow::Box("Backdrop", root, {0, 0}, {0, 0}, kBackdrop)
        ->GetComponent<RectTransform>()
        ->SetAnchors({0, 0}, {1, 1});
    const Handle<Transform> frame = OperatorWindow::Box("Frame", root, {0, 0}, {880, 640}, kFrame)->GetTransform();
    Caption("Caption", frame, {0, 280}, {820, 60}, "运营商测试广告 · 仅在本机播放，不是真实广告", 30, kLightInk);
    m_picture = OperatorWindow::Box("Picture", frame, {0, 20}, {kPictureWidth, kPictureHeight}, kBlankPicture);
    // Cuts off the stripes where they slide past the edges of the picture.
    m_picture->AddComponent<ClipMask>();
    if (m_failsToLoad) {
        Caption("Loading", m_picture->GetTransform(), {0, 0}, {600, 80}, "广告加载中…", 36, kMuted);
    } else {
        for (int i = 0; i < kStripeCount; ++i) {
            const Handle<GameObject> stripe = OperatorWindow::Box(
                fmt::format("Stripe{}", i), m_picture->GetTransform(), {0, 0},
                {kPictureWidth / kStripeCount, kPictureHeight}, kTestCard[static_cast<size_t>(i) % kTestCard.size()]);
            m_stripes.push_back(stripe->GetComponent<RectTransform>());
        }
    }
    m_countdown = Caption("Countdown", frame, {-60, -250}, {640, 60}, "", 30, kMuted);
    m_close = OperatorWindow::Box("Close", frame, {350, -250}, {140, 72}, kCloseGrey);
    Caption("Label", m_close->GetTransform(), {0, 0}, {140, 72}, "关闭", 32, kLightInk);
    ShowTime();
}

// The stripes run round a track of 900 points, one stripe wider than the picture, so each leaves
// on the right before it comes back on the left. Stripe 7 starts at 700 - 450 = 250; after 2
// seconds it has moved 320, and 1020 wraps to 120, which puts it at -330. A loading advert has no
// stripes, and the loop does nothing.
void VideoScreen::ShowTime() {
    // The picture slides by as the seconds go, so a still frame is plainly a stuck one.
    const float span = kPictureWidth + kPictureWidth / kStripeCount;
    for (size_t i = 0; i < m_stripes.size(); ++i) {
        const float start = static_cast<float>(i) * kPictureWidth / kStripeCount;
        const float x = std::fmod(start + m_elapsed * kStripeSpeed, span) - span / 2;
        m_stripes[i]->SetAnchoredPosition({x, 0});
    }
    if (m_failsToLoad) return m_countdown->SetText("");
    // Rounded up, so 4.8 seconds left still reads 5, and the text about the reward appears just
    // when `Close` begins to answer `kWatched`.
    const int secondsLeft = static_cast<int>(std::ceil(kCountdownSeconds - m_elapsed));
    m_countdown->SetText(secondsLeft > 0 ? fmt::format("{} 秒后可获得奖励，现在关闭将没有奖励", secondsLeft)
                                         : "奖励已可领取，请关闭广告");
}

void VideoScreen::Update() {
    m_elapsed += Time::UnscaledDelta();
    if (m_failsToLoad) {
        if (m_elapsed >= kLoadingSeconds) Finish(Videos::kFailed);
        return;
    }
    if (m_elapsed >= kCountdownSeconds + kLingerSeconds) return Finish(Videos::kWatched);
    ShowTime();
    // The press that asked for the video is no press on the advert.
    if (std::exchange(m_firstFrame, false)) return;
    bool pressed = false;
    // The press is only noted here and acted on after the read, because `Close` gives up the hold
    // that this read depends on.
    Input::ReadAsHolder(this, [&] {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began && ScreenRectOf(*m_close).Contains(touch.position)) pressed = true;
        }
        pressed = pressed || Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back) ||
                  Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space) ||
                  Input::GetGamepadButtonDown(GamepadButton::South) || Input::GetGamepadButtonDown(GamepadButton::East);
    });
    if (pressed) Close();
}

// The first call wins; later ones return at once. `m_answered` is set before the object is
// destroyed, so `OnDestroy` sends no second code.
void VideoScreen::Finish(const char* code) {
    if (std::exchange(m_answered, true)) return;
    Input::Release(this);
    // Cleared before the answer goes out, so that a video asked for in reply finds no advert open
    // and isn't refused.
    if (g_showing.Get() == this) g_showing = nullptr;
    Videos::Answer(code);
    Destroy(GetGameObject());
}

void VideoScreen::OnDestroy() {
    Input::Release(this);
    if (!m_answered) Videos::Answer(Videos::kClosed);  // an advert that goes away unanswered was closed
    if (g_showing.Get() == this) g_showing = nullptr;
}

}  // namespace standins
