/*
 * Answers the game's "showVideoAD" call in the way planned for it, or with the advert screen when
 * nothing is planned. `Next` queues endings, each request takes one through `TakeVideo`, and the
 * codes go back to the game through `Answer`, which `VideoScreen` uses too.
 */
#include "standins/operator/Videos.h"

#include <deque>

#include "engine/platform/Bridge.h"
#include "standins/operator/VideoScreen.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kVideoReceiver = "QRVVantorPlayerReceiver";

std::deque<std::pair<Video, int>>& Planned() {
    static std::deque<std::pair<Video, int>> planned;  // with how many more times
    return planned;
}

Video TakeVideo() {
    auto& planned = Planned();
    if (planned.empty()) return Video::Screen;
    // `times` refers into the queue, so the count drops in place, and `video` is copied before its
    // entry may go. After `Next(NoFill, 2)` and `Next(Watched)`, three requests get NoFill, NoFill
    // and Watched, and a fourth the screen.
    auto& [video, times] = planned.front();
    const Video taken = video;
    if (--times == 0) planned.pop_front();
    return taken;
}

void OnShowVideo() {
    switch (TakeVideo()) {
        case Video::Screen: return VideoScreen::Open();
        case Video::FailToLoad: return VideoScreen::Open(true);
        case Video::NoFill: return Videos::Answer(Videos::kFailed);
        case Video::NeverAnswer: return;
        case Video::AnswerTwice: Videos::Answer(Videos::kWatched); return Videos::Answer(Videos::kClosed);
        case Video::UnknownCode: return Videos::Answer(Videos::kUnknown);
        case Video::Watched: return Videos::Answer(Videos::kWatched);
        case Video::Closed: return Videos::Answer(Videos::kClosed);
    }
}

}  // namespace

void Videos::Install() {
    Bridge::CurrentActivity().Define("showVideoAD", [](const JavaArguments&) -> JavaValue {
        OnShowVideo();
        return {};
    });
}

void Videos::Next(Video video, int times) {
    // A count of zero or less would never be counted down to zero, and would block the queue.
    if (times > 0) Planned().emplace_back(video, times);
}

void Videos::Recover() {
    Planned().clear();
    VideoScreen::Close();
}

void Videos::Answer(const std::string& code) { Bridge::SendMessage(kVideoReceiver, "ShowVideoADCallback", code); }

}  // namespace standins
