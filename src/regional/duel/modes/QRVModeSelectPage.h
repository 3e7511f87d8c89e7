#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

ENUM(SelectModePlayType, none, DAZ7Days, invader_Sharkeater, invader_Friend, invader_Nemesis, invader_Massacre,
     invaderRoad);

namespace QRV {

class QRVMenu_HegemonyRoad;

/// The event-mode menu's three tabs: the seven-day challenge, the overlord tasks and the overlord road. The last two
/// open once a basic shark from the hammerhead on is playable. The tab chosen is kept while the game runs, so the menu
/// reopens on it.
class QRVModeSelectPage : public Component {
public:
    static constexpr const char* PATH = "prefabs/QRVModeSelectPage";
    static constexpr const char* kHintKey = "InvaderModeHint";

    static inline SelectModePlayType SELECT_MODE_PLAY_TYPE = SelectModePlayType::none;
    static inline SharkType minHegemonyRoadUnlockSharkType = SharkType::hammerhead;
    static inline bool m_HegemonyRoadenabled = false;
    static inline bool m_NeedNewModeHint = false;
    static inline int m_index = 0;

    /// Takes the two content roots it switches between (the seven-day one may be missing) and the menu that owns it.
    void InitUI(const Handle<GameObject>& invaderContent, const Handle<GameObject>& sevenDayContent,
                const Handle<QRVMenu_HegemonyRoad>& menu);
    void OnBtnLeftClick();
    void OnBtnCenterClick();
    void OnBtnRightClick();
    static bool IsHegemonyRoadModeEnabled();
    /// The notice that names the shark that opens the hegemony road.
    static void ShowLockNotification();

    Handle<Button> btnLeft;
    Handle<Button> btnCenter;
    Handle<Button> btnRight;
    Handle<GameObject> dazHintObj;
    Handle<GameObject> invaderHintObj;
    Handle<GameObject> newHintObj;
    Handle<Label> m_labLeftCountDownTime;
    Handle<Label> m_labCenterCountDownTime;
    Handle<Label> m_labRightCountDownTime;
    Handle<QRVMenu_HegemonyRoad> m_menuHegemonyRoad;
    Handle<GameObject> m_ContentInvaderUI;
    Handle<GameObject> m_ContentGGJUI;

private:
    void Awake() override;
    void Update() override;
    void RefreshPage();
    void RefreshBottomSelect();
    void ChooseTab(int index);
    void PaintTab(const Handle<Button>& tab, bool selected, bool badge);

    REGISTERED(QRVModeSelectPage, Component);
};

}  // namespace QRV
