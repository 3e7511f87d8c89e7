#pragma once

#include "engine/core/DateTime.h"
#include "regional/sharkhome/Popup_Additive_Base_SharkRadio.h"
#include "ui/framework/UIMenu.h"

namespace engine {
class Label;
}  // namespace engine

namespace QRV {

class QRVMI_SH_SharkCamera;
class QRVMI_SH_SharkPub;
class QRVMI_SH_SharkRadio;

/// The shark home's screen: the radio, pub and camera pages behind three tabs, and the clock that applies the home's
/// daily reset at 05:00 while the screen is open.
class QRVMenu_SharkHome : public UIMenu {
public:
    /// Opens the game's message popup with a home popup's body of class T, which the popup's closing takes away again.
    template <class T>
    static Handle<T> ShowPopWnd(std::string title, Action<> onClose = nullptr) {
        return ShowPopWnd(std::move(title), std::move(onClose), T::StaticType()).template As<T>();
    }
    static Handle<Popup_Additive_Base_SharkRadio> ShowPopWnd(std::string title, Action<> onClose, const TypeInfo& type);

    void OnButton_ChangePage(int page);
    void OnButton_TitleInfo();
    void OnButton_NotOpened();
    void OnButton_Close();
    void SharkPubStartTask();
    void SharkPubTaskReturn();
    void SharkCameraShowMenu();
    void SharkCameraCloseMenu();
    void InitSharkHome();
    void RefreshPageObj();

    Handle<QRVMI_SH_SharkRadio> m_SH_SharkRadio;
    Handle<QRVMI_SH_SharkPub> m_SH_SharkPub;
    Handle<QRVMI_SH_SharkCamera> m_SH_SharkCamera;
    Handle<GameObject> btnLeft;
    Handle<GameObject> btnCenter;
    Handle<GameObject> btnRight;
    Handle<GameObject> m_content_Top;
    Handle<GameObject> m_content_Bottom;
    Handle<GameObject> m_bgSharks;
    Handle<GameObject> m_sharkPubTask;
    Handle<GameObject> m_hintSharkRadio;
    Handle<GameObject> m_hintSharkPub;
    Handle<Label> m_textTitle;
    Handle<GameObject> m_btnClose;
    Handle<GameObject> m_objBtnDesc;

    bool caledRefreshAllDatetime = false;
    DateTime calRefreshAllDatetime;
    TimeSpan timeSpan;

private:
    void Awake() override;
    void Start() override;
    /// The menu base's, then the back key, the hints and the home's clock.
    void Update() override;
    void RunClock();
    /// The topmost of the task's set-up view, the camera's full view and the screen closes.
    void OnBackKey();
    /// "h:m:s", without leading zeros.
    static std::string Countdown(TimeSpan left);

    REGISTERED(QRVMenu_SharkHome, UIMenu);
};

}  // namespace QRV
