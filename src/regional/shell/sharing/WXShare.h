#pragma once

#include <optional>

#include "engine/platform/Bytes.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace QRV {

/// Shares a picture of the photo frame on the screen through the messenger's share bridge, after keeping it as a PNG
/// file in the data folder. The first share of a launch earns a few gems.
class WXShare : public Component {
public:
    static constexpr int GEMS_REWARD = 5;

    /// Ignored while a share is under way.
    void OnClick();
    /// Writes `photoData` to a new file named by the second; false when it cannot be written.
    static bool SavePhoto();
    /// Runs the action at once once the reward was given; otherwise after the player accepts the offer of it.
    static void CheckSharePhotoReward(Action<> action);

    static bool WXShareSharkPhotoRewarded() { return wxShareSharkPhotoRewarded; }

    static inline Bytes photoData;
    static inline std::string photoPath;

    Handle<RectTransform> photoFrame;
    bool isSharing = false;

private:
    Routine ShotAndSave();
    /// The first share's gems, with their popup; whether they were given.
    static bool GiveReward();

    static inline bool wxShareSharkPhotoRewarded = false;

    REGISTERED(WXShare, Component);
};

/// A share button for the run's score.
class ShareBestScore : public Component {
public:
    static Handle<ShareBestScore> createOn(const Handle<Transform>& parent);
    void onClick();

    REGISTERED(ShareBestScore, Component);
};

/// Opens the web survey, tagged with the player's telemetry profile.
class QRVSurvey : public Component {
public:
    /// The address of the survey's form, on the host that the settings name.
    static std::string SurveyUrl();

    void showSurvey(const Handle<GameObject>& clicked);
    /// Shows the survey's button and makes room for it beside Play.
    void showButton();
    void setActiveChildren(bool active);

private:
    void OnEnable() override;
    Routine checkShowButton();

    REGISTERED(QRVSurvey, Component);
};

/// Where a microblog login reward would go; it has no behaviour.
class QRVWeibo : public Component {
public:
    static constexpr int LOGIN_REWARD_GEMS = 10;

    Handle<Label> m_label;

    REGISTERED(QRVWeibo, Component);
};

}  // namespace QRV
