#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Tween;
}  // namespace engine
struct AdResult;

/// The panel that offers to bring a dead shark back, for gems or a video. It counts down and reports one answer. While
/// the store or an ad is up it is hidden, which stops the countdown.
class SharkDeath : public Component {
public:
    CLASS_ENUM(SaveMeResult, Waitting, Gems, VideoAds, NotClicked);

    /// A price of 0 is a free continue.
    void ShowSaveMeButtons(float seconds, int gems, Action<SaveMeResult> callback);
    void ShowSaveMeButtonsTarvo(float seconds, int gems, Action<SaveMeResult> callback, bool noAd);
    void OnClickBuyWithGems();
    void OnClickSaveMeVideo();
    void OnClickSaveMeVideoTarvo();
    void OnSaveMeResult(SaveMeResult result);

    int m_gemsAmount = 0;
    bool mIapDone = false;
    bool mAdsButtonShown = false;
    bool mAdsFailedToShown = false;

private:
    void Start() override;
    void Update() override;

    void ShowPrice();
    void ArrangeButtons(bool offerVideo);
    Ref<Tween> SlideTo(Vector2 position);
    bool CanPay() const;
    void OpenTopUp();
    void OnTopUpClosed(int gemsBefore);
    void OnAdResult(const AdResult& result);
    void Suspend();
    void Resume(float extraSeconds);

    Handle<GameObject> m_gemsButton;
    Handle<GameObject> m_saveMeVideoButton;
    Handle<GameObject> m_gemsMultiplierGO;
    Handle<GameObject> m_gemsFreeLiveGO;
    Handle<Label> m_gemsButtonLabel;
    Handle<Label> m_gemsAmountLabel;
    Handle<Image> m_countdownFill;
    Vector2 m_panelOpenedPos{0, 188};
    float m_deathTime = 0;  // seconds left
    float m_offeredTime = 0;
    SaveMeResult m_saveMeResult = SaveMeResult::Waitting;
    bool mTopUpFunnelStart = true;
    Action<SaveMeResult> m_callback;

    REGISTERED(SharkDeath, Component);
};
