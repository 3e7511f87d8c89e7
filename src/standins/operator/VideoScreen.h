#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace standins {

/// The operator's own test advert: a plain window over the game that plays a few seconds of a generated picture and
/// pays nobody. It holds all input. Its close button (a click or touch, Escape, back, Enter, the gamepad's south or
/// east button) answers "2" once the countdown has run out and "3" before; left open, it closes itself a minute after
/// the countdown. Opened as loading, it shows a loading frame and then answers "1". It runs in real time.
class VideoScreen : public engine::Component {
public:
    static constexpr float kCountdownSeconds = 5;
    static constexpr float kLingerSeconds = 60;
    static constexpr float kLoadingSeconds = 2;

    static void Open(bool failsToLoad = false);
    /// Presses its close button, as the player would.
    static void Close();
    static bool IsOpen();
    /// What the screen says, top to bottom.
    static std::vector<std::string> Texts();

private:
    void Update() override;
    void OnDestroy() override;
    void Build();
    void ShowTime();
    void Finish(const char* code);

    bool m_failsToLoad = false;
    bool m_answered = false;
    bool m_firstFrame = true;
    float m_elapsed = 0;
    engine::Handle<engine::GameObject> m_close;
    engine::Handle<engine::GameObject> m_picture;
    engine::Handle<engine::Label> m_countdown;
    std::vector<engine::Handle<engine::RectTransform>> m_stripes;

    REGISTERED(VideoScreen, engine::Component);
};

}  // namespace standins
