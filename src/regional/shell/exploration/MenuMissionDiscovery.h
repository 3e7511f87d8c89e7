#pragma once

#include "engine/core/DateTime.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/menus/Menu.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine
class UILocalizePro;

namespace QRV {

class MenuMissionDiscovery;
class MissionData;
class ProgressBar;

/// One mission's panel, with three faces: locked (what it pays and the shark that opens it), main (the sharks it wants
/// and its send buttons, or the countdown of the shark out) and claim (what the shark brought back).
class ViewMissionDiscovery : public Component {
public:
    using SeatType = DiscoveryMissonData::SeatType;

    void setUp(const Ref<MissionData>& mission, const Handle<MenuMissionDiscovery>& menu);
    /// Once a second.
    void refresh(DateTime now, SeatType seat);
    /// The next `showMain` builds the main face anew.
    void refreshMain();
    void showMain(SeatType seat);
    void showClaim();
    void showDisableLabel(std::string_view key);
    bool isLocked() const;
    std::string progressFormater(float progress, float total) const;

    void claim();
    void selectShark();
    void selectSharkAd();
    void showRewardInfo();

    Handle<UILocalizePro> title;
    Handle<Label> coins;
    Handle<Label> gems;
    Handle<Label> unlockTip;
    Handle<Label> infoBase;
    Handle<Label> infoSpecial;
    Handle<RectTransform> infoTip;
    Handle<Image> sharkImage;
    Handle<GameObject> btnSelect;
    Handle<GameObject> btnSelectAd;
    Handle<ProgressBar> progress;
    Handle<UILocalizePro> disableLabel;
    Handle<Label> rewardCoins;
    Handle<Label> rewardGems;
    Handle<Label> rewardNoSpecial;
    Handle<GameObject> rootReward;
    Handle<GameObject> rootLock;
    Handle<GameObject> rootMain;
    Ref<MissionData> mission;
    Handle<MenuMissionDiscovery> menu;

private:
    void reset();
    void showSpecialInfo();
    void showBaseInfo();
    void layOut(bool withSpecial);
    void showSendButton(SeatType seat);
    bool isBlocked() const;

    REGISTERED(ViewMissionDiscovery, Component);
};

/// The exploration missions, a panel each in a strip that the arrows page through.
class MenuMissionDiscovery : public Menu {
public:
    static constexpr float updateIntervalSeconds = 1.0f;

    void doUpdateInterval(DateTime now);
    void refreshAll();
    void OnBackButtonClicked() override;
    void onLeft();
    void onRight();

    Handle<GameObject> spinner;
    Handle<ViewMissionDiscovery> itemTemplate;
    Handle<Transform> content;
    Vector3 offset;
    float lastTimeSeconds = 0;
    std::vector<Handle<ViewMissionDiscovery>> views;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    REGISTERED(MenuMissionDiscovery, Menu);
};

}  // namespace QRV
