#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
class TweenAnimation;
}  // namespace engine
struct AdResult;
class ButtonAddOns;
class DailyReward;

/// What a day's tile shows of its reward: a shark, an item, or a chest of currency with its amount.
struct DailyRewardLook {
    Ref<Sprite> icon;
    std::string text;
    bool isGems = false;
};

/// Works the look out for the reward of a day and marks whether an advert may double it. The chest counters give
/// successive chests to successive tiles without an icon of their own; the first day's tile sets them back to 0.
DailyRewardLook LookOfDailyReward(DailyReward& reward, int& coinsIndex, int& gemsIndex);

/// Which advert the daily-reward popups offer, worked out once as they open and then every frame while the button
/// shows. The internet is asked at most every five seconds.
class DailyRewardAdOffer {
public:
    using Result = TarvoAnalytics::EMultiplyEarnedCoinsResult;

    /// Hides the ad button, or shows the x2 label, as the result asks.
    Result Setup(const Handle<GameObject>& adButton, const Handle<GameObject>& x2Label);
    /// Whether the shown button must be turned on or off now: off without internet, on again with it.
    std::optional<bool> Update(const Handle<ButtonAddOns>& adButton, Result& result);
    /// Asks for the advert that doubles the reward, under the spinner, which stays until `onResult` hides it.
    static void Show(Action<const AdResult&> onResult);

private:
    bool InternetReachable();

    double m_lastAsked = -1;
    bool m_reachable = false;
};

/// Turns the ad button on or off with its pulse and shine.
void EnableDailyRewardAdButton(const Handle<ButtonAddOns>& adButton, const Handle<TweenAnimation>& pulse, bool enable);

/// Gives the focus to a button when controls work by focus.
void FocusDailyRewardButton(const Handle<GameObject>& button);
