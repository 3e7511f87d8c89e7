#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace engine {
class Label;
}
enum class SharkType : int;
enum class ECloseAction : int;

namespace QRV {

/// On channels where the real name is not forced, offers a one-off reward for giving it: it leads an unverified player
/// to the real-name step and grants a verified one the coins and the great white's skin. Once claimed, it stays only
/// as a reminder on a great white that is still locked.
class AutonymRewardBtn : public ButtonOnMenu {
public:
    static Handle<AutonymRewardBtn> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& uIMenu);
    static bool canShow(SharkType sharkType);

    void onClick();

    Handle<GameObject> unfinish;  // the looks before the real name is given
    Handle<GameObject> finished;  // and after
    Handle<Label> textLocalize;

private:
    void Awake() override;
    void Update() override;
    void OnRewardPopupClosed(ECloseAction action);
    void GrantReward();
    void ShowSkinReward();

    Handle<GameObject> root;  // `unfinish`'s parent, shown or hidden whole

    REGISTERED(AutonymRewardBtn, ButtonOnMenu);
};

}  // namespace QRV
