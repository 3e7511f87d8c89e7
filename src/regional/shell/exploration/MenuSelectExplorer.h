#pragma once

#include "regional/shell/menus/Menu.h"

namespace engine {
class Label;
}
class UIMenu_Main_SharkNavigator;
class UIMenu_Main_SharkProgress;

namespace QRV {

class MissionData;

/// Chooses, over the shark carousel, the shark to send on an exploration: only the mission's base shark or one of its
/// special sharks may go, and neither one that is out already nor one on a task in the pub.
class MenuSelectExplorer : public Menu {
public:
    void setup(const Ref<MissionData>& forMission, bool viaAd);
    void hideMenuButtonOnStartScroll();
    void onSharkChanged();
    void setSelect(bool enabled);

    void selectedExplorer();
    void OnButton_SharkInfo();
    void OnButton_Upgrade();
    void OnButton_LeftArrow();
    void OnButton_RightArrow();
    void OnBackButtonClicked() override;

    Handle<UIMenu_Main_SharkNavigator> sharkNavigator;
    Handle<UIMenu_Main_SharkProgress> sharkProgress;
    Handle<Label> tipShark;
    Handle<GameObject> select;
    Handle<GameObject> exploring;
    Ref<MissionData> mission;
    bool isViaAd = false;
    Handle<GameObject> tip;

private:
    void Awake() override;
    void OnDestroy() override;
    /// Shows the tip with the text of the key, formatted with the sharks' short names.
    void showTip(std::string_view key, const std::vector<std::string>& sharks);

    REGISTERED(MenuSelectExplorer, Menu);
};

}  // namespace QRV
