#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "regional/sharkhome/Popup_Additive_SharkCamera.h"
#include "regional/sharkhome/QRVMI_SH_SharkCamera.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/QRVSharkCamera_SetHead.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Testing.h"

namespace {

Handle<QRV::QRVMenu_SharkHome> CameraHome() { return FindComponent<QRV::QRVMenu_SharkHome>(); }

/// On the camera page of the shark home, holding a mako head of level 2.
class SharkCamera : public testing::Test {
protected:
    void OpenTheCamera() {
        game.GoToMainMenu();
        game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
        SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
        hammerhead.buyLocked = hammerhead.playLocked = false;
        QRV::QRVSharkCameraManager::Instance()->GiveRewardHeadByPub("mako", 1, 2);
        RunSeconds(1);
        hands.Press("BtnSharkHome");
        game.WaitUntil("the shark home",
                       [] { return CameraHome() && CameraHome()->GetGameObject()->ActiveInHierarchy(); });
        RunSeconds(1);
        hands.Press("TabCamera");
        RunSeconds(1);
    }

    const Hands hands{Hands::Device::Mouse};
    Game game;
};

}  // namespace

TEST_F(SharkCamera, AConfirmedNameSurvivesAChosenHeadAndASecondRename) {
    OpenTheCamera();
    game.Screenshot("camera-page");
    hands.Press("Set");
    RunSeconds(1);
    const Handle<QRV::QRVSharkCamera_SetHead> screen = FindComponent<QRV::QRVSharkCamera_SetHead>();
    ASSERT_TRUE(screen && screen->GetGameObject()->ActiveInHierarchy());
    game.Screenshot("camera-set-head");

    hands.Press("BtnRename");
    RunSeconds(1);
    const Handle<QRV::Popup_Additive_SharkCamera_ChangeName> popup =
        FindComponent<QRV::Popup_Additive_SharkCamera_ChangeName>();
    ASSERT_TRUE(popup && popup->m_inputField);
    popup->m_inputField->SetText("大鲨鱼");
    hands.Press("Btn_Sure");
    RunSeconds(1);
    EXPECT_EQ(screen->m_labUserName->GetText(), "大鲨鱼");
    EXPECT_TRUE(screen->m_changedName);

    // Picking the held mako redraws the top area; the new name stays on show and still counts as changed.
    const Ref<QRV::QRVSharkCameraManager::CameraHeadNumAdLevel> mako = *std::ranges::find_if(
        screen->m_allItems, [](const auto& item) { return item->m_nameId == QRV::AllHeadNameCate::mako; });
    EXPECT_EQ(mako->m_level, 2);
    screen->ChooseOtherHead(mako);
    EXPECT_EQ(screen->m_labUserName->GetText(), "大鲨鱼");
    EXPECT_TRUE(screen->m_changedName);

    // Opening the popup again and confirming the same name keeps the change against the name before the first.
    hands.Press("BtnRename");
    RunSeconds(1);
    hands.Press("Btn_Sure");
    RunSeconds(1);
    EXPECT_TRUE(screen->m_changedName);

    // Closing without saving drops the change and the choice.
    hands.Press("BtnClose");
    RunSeconds(1);
    EXPECT_FALSE(screen->m_changedName);
    EXPECT_EQ(QRV::QRVSharkCameraManager::Instance()->m_tempChooseIconIndex, 0);
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
}

TEST_F(SharkCamera, TheHeadListShowsAWonHeadOnBothPages) {
    OpenTheCamera();
    hands.Press("Show");
    RunSeconds(1);
    game.Screenshot("camera-pokedex");
    hands.Press("TabHeads");
    RunSeconds(1);
    game.Screenshot("camera-heads");
    hands.Press("BtnClose");
    RunSeconds(1);
    hands.Press("Up");
    RunSeconds(1);
    game.Screenshot("camera-upgrade");
}
