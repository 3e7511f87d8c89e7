/*
 * Builds one announcement popup out of a shared template and gives its button the matching effect.
 * `Awake` wires the parts, clears the labels and fills them for the manager's current kind; from
 * then on `Update` only drives the opening animation. The kind is read again when the button is
 * tapped, so the manager must keep it unchanged while the popup is open.
 */
#include "regional/shell/announcement/AnnouncementUIView.h"

#include "engine/core/Application.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/announcement/AnnouncementUIManager.h"
#include "regional/shell/announcement/SupportContact.h"

namespace {

const Setting kStorePage{"store.pageUrl", "http://127.0.0.1/store"};

// Applied as -1000 to the lower corner and +1000 to the upper one, so the shade reaches 1000 units
// past its anchors on each side.
constexpr float kShadeOverhang = 1000;  // it must still cover the screen while the popup is small
constexpr float kCorruptedBodySize = 30;
constexpr float kRoadActionSize = 36;

std::string CorruptedSaveText() {
    return "本地数据出现异常，无法使用，请联系客服处理，给您带来不便，非常抱歉 \n\n报错内容:<color=#fffc00>" +
           AnnouncementUIManager::Instance()->errorInfo + "</color>\n\n客服邮箱联系方式：" + SupportContact::Address();
}

}  // namespace

REGISTER_AS(announcement, "AnnouncementParts") {
    FIELD(bg1);
    FIELD(tcbg_img);
    FIELD(txbox_img);
    FIELD(tcclose_btn);
    FIELD(tcclose_btnImg);
    FIELD(tclab2_lab);
    FIELD(tclab1_lab);
    FIELD(buy_btn);
    FIELD(buy_btnImg);
    FIELD(tcbuyjg_lab);
}

REGISTER(AnnouncementUIView) {}

void AnnouncementUIView::Awake() {
    componentObj = GetComponent<announcement>();
    const Handle<RectTransform> shade = RectTransform::Require(*componentObj->tcbg_img);
    shade->SetOffsetMin(Vector2(-kShadeOverhang));
    shade->SetOffsetMax(Vector2(kShadeOverhang));
    componentObj->tcclose_btn->onClick += {this, &AnnouncementUIView::onCloseBtnClick};
    componentObj->buy_btn->onClick += {this, &AnnouncementUIView::onGoBtnClick};
    // Applied here as well as in `Update`, so that the popup does not appear at the template's
    // scale before the animation's first step.
    ApplyScale();

    const Ref<Font> font = Resources::Load<Font>("StelwinFile/simhei");
    // Emptied so that the template's sample text cannot show for a kind that fills in nothing,
    // such as `None`.
    for (const Handle<Label>& label : {componentObj->tcbuyjg_lab, componentObj->tclab1_lab, componentObj->tclab2_lab}) {
        label->SetFont(font);
        label->SetText("");
    }
    ShowCurrentKind();
    SetButtonSelectedByDefault(componentObj->buy_btn->GetGameObject());
}

void AnnouncementUIView::ShowCurrentKind() {
    const AnnouncementUIManager& manager = *AnnouncementUIManager::Instance();
    switch (manager.currentTipType) {
        case AnnouncementTipUIType::UpdateVersion:
            // The tips mark line breaks with a dollar sign: "a$b" is shown as two lines.
            Show("版本更新", Text::Replace(manager.versionUpdateTips, "$", "\n"), "前往更新", false);
            break;
        case AnnouncementTipUIType::Corrupted:
            Show("提示", CorruptedSaveText(), "确定", false);
            // These two follow `Show`, which centres the body and would undo the left alignment if
            // it came later.
            componentObj->tclab2_lab->SetAlignment(Alignment::Left);
            componentObj->tclab2_lab->SetFontSize(kCorruptedBodySize);
            break;
        case AnnouncementTipUIType::HegemonyRoadTip:
            Show("提示", "恭喜荣耀之路提升1级，额外奖励获得大幅提升!", "确定", true);
            componentObj->tcbuyjg_lab->SetFontSize(kRoadActionSize);
            break;
        case AnnouncementTipUIType::VersionError: Show("提示", "当前版本出错,请重新下载安装", "退出", false); break;
        case AnnouncementTipUIType::None: break;
    }
}

void AnnouncementUIView::Show(const char* title, std::string body, const char* action, bool canClose) {
    componentObj->tclab1_lab->SetText(title);
    componentObj->tclab2_lab->SetText(std::move(body));
    componentObj->tclab2_lab->SetAlignment(Alignment::Center);
    componentObj->tcbuyjg_lab->SetText(action);
    // Only the road tip passes true. The other notices can be left through the action button
    // alone.
    componentObj->tcclose_btn->GetGameObject()->SetActive(canClose);
}

void AnnouncementUIView::Update() {
    StelwinUIPopup::Update();
    // Once the animation has ended, the scale is no longer written.
    if (!m_popIn.IsRunning()) return;
    m_popIn.Step();
    ApplyScale();
}

void AnnouncementUIView::ApplyScale() { GetTransform()->SetLocalScale(m_popIn.Applied()); }

void AnnouncementUIView::onGoBtnClick() {
    switch (AnnouncementUIManager::Instance()->currentTipType) {
        case AnnouncementTipUIType::UpdateVersion: Browser::Open(kStorePage.Text()); break;
        case AnnouncementTipUIType::Corrupted: AfterCorruptedNotice(); break;
        case AnnouncementTipUIType::VersionError: Application::Quit(); break;
        case AnnouncementTipUIType::HegemonyRoadTip: onCloseBtnClick(); break;
        case AnnouncementTipUIType::None: break;
    }
}

void AnnouncementUIView::AfterCorruptedNotice() {
    // Taken out of the manager before it runs, so it can run only once, and a new callback stored
    // during the call is not lost.
    const Action<> next = std::exchange(AnnouncementUIManager::Instance()->afterCorruptedNotice, nullptr);
    // With nothing to continue with, the notice ends the game.
    if (!next) return Application::Quit();
    // Closed before the continuation, so that whatever it opens does not meet this popup still
    // open.
    onCloseBtnClick();
    next();
}

void AnnouncementUIView::onCloseBtnClick() {
    // Both handlers are detached before closing, so a second tap on either button cannot close the
    // popup again or repeat the action.
    componentObj->tcclose_btn->onClick -= {this, &AnnouncementUIView::onCloseBtnClick};
    componentObj->buy_btn->onClick -= {this, &AnnouncementUIView::onGoBtnClick};
    ClosePopup();
}
