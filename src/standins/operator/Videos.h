#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace standins {

/// How a video that the game asks for ends: `Screen` shows the operator's own test advert to the player; the others
/// happen unseen. `NoFill` has no video ("1" at once), `FailToLoad` shows a loading frame and then answers "1",
/// `NeverAnswer` says nothing, `AnswerTwice` answers a watched video and then a close ("2", "3"), `UnknownCode` sends
/// a code the operator never documented; `Watched` and `Closed` answer at once as the player would have.
ENUM(Video, Screen, NoFill, FailToLoad, NeverAnswer, AnswerTwice, UnknownCode, Watched, Closed);

/// The operator's rewarded videos, for the game and for tests.
namespace Videos {

/// The operator's answer codes to "showVideoAD".
inline constexpr const char* kFailed = "1";
inline constexpr const char* kWatched = "2";
inline constexpr const char* kClosed = "3";
inline constexpr const char* kUnknown = "7";

/// Defines the operator's "showVideoAD".
void Install();
/// The next videos end in this way.
void Next(Video video, int times = 1);
/// Ends that, and closes an open advert as closed early.
void Recover();
/// The operator's answer, now.
void Answer(const std::string& code);

}  // namespace Videos

}  // namespace standins
