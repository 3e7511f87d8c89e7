#pragma once

#include "ui/framework/UIMenu.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class SharkLoader;
enum class SharkType : int;

namespace QRV {
class ProfileInfo;
class QRVCountdownRealtime;
class QRVPlayerVO;
class QRVPVPMatching;
class QRVPvpSharkConfig;
}  // namespace QRV

/// The search for a duel opponent: the player and the shark on the left, a rolling portrait on the right, the reward
/// on offer and 30 seconds to find someone. Once found, the wager is taken, both sharks face each other, and the
/// equip screen follows; otherwise a message leads back to the lobby. The back key gives the search up.
class Menu_PVPProcess : public UIMenu {
public:
    static constexpr int MATCHING_TIMEOUT = 30;    // seconds
    static constexpr float kVersusSlide = 500;     // units each banner half comes in from
    static constexpr float kVersusSeconds = 0.5f;  // the banner's slide
    static constexpr float kSecondsBeforeEquip = 3.0f;

    void Setup(bool isGems, const Ref<QRV::QRVPvpSharkConfig>& sharkConfig);

    Handle<QRV::QRVCountdownRealtime> countdownRealtime;
    Handle<QRV::ProfileInfo> profileMe;
    Handle<QRV::ProfileInfo> profileOp;
    Handle<SharkLoader> sharkMe;
    Handle<SharkLoader> sharkOp;
    Handle<GameObject> m_pvpCenter;
    Handle<GameObject> m_matchComplete;
    Handle<GameObject> m_imageGemsIcon;
    Handle<GameObject> m_imageCoinsIcon;
    Handle<Label> m_textRewardAmount;
    Handle<Label> m_textPointRewardAmount;
    Handle<Image> m_ImageVSLeftBlue;
    Handle<Image> m_ImageVSRightRed;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void StartMatching(bool isGems, const QRV::QRVPvpSharkConfig& sharkConfig);
    void OnMatchSuccess(const Ref<QRV::QRVPlayerVO>& player, const Ref<QRV::QRVPlayerVO>& opponent);
    void OnMatchFailed();
    void OnCountdownComplete();
    void TakeWager(const QRV::QRVPlayerVO& player);
    void ShowOpponent(QRV::QRVPlayerVO& opponent);
    void PlayVersusBanner();
    Routine OpenEquipLater(SharkType shark);

    Handle<QRV::QRVPVPMatching> m_matching;
    bool m_searching = false;

    REGISTERED(Menu_PVPProcess, UIMenu);
};
