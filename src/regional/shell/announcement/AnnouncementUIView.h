#pragma once

#include "regional/shell/popups/PopIn.h"
#include "regional/shell/popups/StelwinUIPopup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// The parts of the announcement's template.
class announcement : public Component {
public:
    Handle<Image> bg1;
    Handle<Image> tcbg_img;   // dims what lies behind
    Handle<Image> txbox_img;  // behind the body
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;
    Handle<Label> tclab2_lab;  // body
    Handle<Label> tclab1_lab;  // title
    Handle<Button> buy_btn;    // the action
    Handle<Image> buy_btnImg;
    Handle<Label> tcbuyjg_lab;  // the action's caption

    REGISTERED(announcement, Component);
};

/// A notice with one button. What it says and what the button does depend on `AnnouncementUIManager::currentTipType`.
class AnnouncementUIView : public StelwinUIPopup {
public:
    void onCloseBtnClick();
    void onGoBtnClick();

    Handle<announcement> componentObj;

private:
    void Awake() override;
    void Update() override;
    /// None while the announcement may not be closed, as its close button is hidden then.
    Handle<Button> BackKeyButton() const override { return componentObj->tcclose_btn; }

    void ShowCurrentKind();
    void AfterCorruptedNotice();
    void Show(const char* title, std::string body, const char* action, bool canClose);
    void ApplyScale();

    PopIn m_popIn;

    REGISTERED(AnnouncementUIView, StelwinUIPopup);
};
