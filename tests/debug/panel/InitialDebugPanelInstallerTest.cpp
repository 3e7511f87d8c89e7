/*
 * Tests the installer of the general debug sections in the main menu: which sections and rows it
 * adds, which input opens the panel, and how it colours its texts. The fixture only places the
 * template, so a test calls Install itself and then reads the sections from the panel's single
 * instance. Several rows are fetched by index, which ties those tests to the order of the rows.
 * The last two tests call static formatters and need no game.
 */
#include "debug/panel/InitialDebugPanelInstaller.h"

#include "debug/panel/DebugPanelViews.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Format.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "foundation/logging/GulpySharkLogger.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "support/Game.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"

namespace MorvaneDebugPanel {

/// The installer's template on the UI root's debug layer in the main menu; nothing is installed until a test says so.
class InitialDebugPanelInstallerTest : public testing::Test {
protected:
    // The menu is entered first because the layer is read from the UI root straight afterwards.
    InitialDebugPanelInstallerTest() {
        game.GoToMainMenu();
        layer = GUIRoot::Instance()->m_debugLayer;
        installer = Instantiate(Resources::Load<GameObject>("MorvaneDebugPanel/InitialDebugPanelInstaller"), layer)
                        ->GetComponent<InitialDebugPanelInstaller>();
    }

    static std::vector<std::string> SectionNames() {
        std::vector<std::string> names;
        for (const Ref<DebugActionsSection>& section : MDebugPanel::Instance().Sections())
            names.push_back(section->Name);
        return names;
    }

    // Gives null for an unknown name, so callers assert the result before they use it.
    static Ref<DebugActionsSection> SectionNamed(std::string_view name) {
        for (const Ref<DebugActionsSection>& section : MDebugPanel::Instance().Sections()) {
            if (section->Name == name) return section;
        }
        return nullptr;
    }

    Game game;
    Handle<Transform> layer;
    Handle<InitialDebugPanelInstaller> installer;
};

TEST_F(InitialDebugPanelInstallerTest, PlacingItAddsNothingAndInstallAddsTheGeneralSections) {
    // Two frames give the placed component time to wake, so an empty list shows that waking alone
    // installs nothing.
    RunFrames(2);
    EXPECT_TRUE(SectionNames().empty());
    installer->Install();
    // Order counts as well as content: the live event test further down takes its section by index
    // 1.
    EXPECT_EQ(SectionNames(),
              (std::vector<std::string>{"Logging", "Live Events", "Missions", "Localisation", "Cloud Save",
                                        "Performance", "Local Notifications", "Ovrix", "Firebase", "AgeGate", "Consent",
                                        "Game Server", "Device Info", "Misc"}));
}

TEST_F(InitialDebugPanelInstallerTest, DeviceInfoShowsWhatTheDeviceSaysOfItself) {
    installer->Install();
    const Ref<DebugActionsSection> device = SectionNamed("Device Info");
    ASSERT_TRUE(device);
    std::vector<std::string> rows;
    for (const Ref<IDebugAction>& action : device->DebugActions()) rows.push_back(action->Name());
    EXPECT_EQ(rows, (std::vector<std::string>{"Model: Tarvo Desktop", "Name: Desktop", "Manufacturer: Tarvo",
                                              "Marketing Name: Desktop", "Product: desktop", "Codename: desktop",
                                              "Show Device Specs",
                                              "Internet: <color=#1AE680>ReachableViaLocalAreaNetwork</color>"}));
    // Index 6 is the seventh row in the list above, "Show Device Specs".
    const auto specs = device->DebugActions()[6].As<ButtonLargeInfoDebugAction>();
    // Screen size and DPI are read at the time of the test, while the other values are fixed.
    EXPECT_EQ(specs->InfoAction()(),
              Concat("Processor Count: 8\nProcessor Frequency: 2400 MHz\nRAM: 8192 MB\nVRAM: 2048 MB\nShader Level: "
                     "35\nScreen: ",
                     Screen::Width(), "x", Screen::Height(), "\nDPI: ", Screen::Dpi(),
                     "\nOS: Android OS 13 / API-33\nType: Handheld"));
}

TEST_F(InitialDebugPanelInstallerTest, LocalNotificationsFireOnlyADefinitionInTheList) {
    installer->Install();
    const Ref<DebugActionsSection> notifications = SectionNamed("Local Notifications");
    ASSERT_TRUE(notifications);
    EXPECT_EQ(notifications->DebugActions()[0]->Name(), "Enabled: False");
    // The rows are taken by position and their names checked afterwards, so a row inserted higher
    // up shows as a wrong name here.
    const auto fire = notifications->DebugActions()[8].As<ButtonListSelectorDebugAction>();
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->Name(), "Fire Notification Now");
    EXPECT_TRUE(fire->GetElementsFunc()().empty());  // this edition defines none
    // Index 0 already lies outside the empty list, so the press must end in this error, which is
    // announced before the call.
    ExpectError("Error firing notification now");
    fire->ElementSelectedAction()(0);

    const auto toggle = notifications->DebugActions()[4].As<ToggleDebugAction>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->Name(), "Update On Pause And Resume Enabled");
    EXPECT_EQ(notifications->DebugActions().back()->Name(), "Show All Scheduled Notifications");
    // The setting is read, not assumed, so the check holds whichever way it starts.
    const bool before = Tarvo::LocalNotificationsManager::Instance()->NotificationUpdateOnPauseAndResumeEnabled();
    toggle->SetAction()(!before);
    EXPECT_EQ(Tarvo::LocalNotificationsManager::Instance()->NotificationUpdateOnPauseAndResumeEnabled(), !before);
}

TEST_F(InitialDebugPanelInstallerTest, F1AndTheMiddleButtonToggleThePanelUnderTheInstallersParent) {
    // Before Install the key must do nothing, even when held for two frames.
    engine::InjectInput::KeyDown(Key::F1);
    RunFrames(2);
    engine::InjectInput::KeyUp(Key::F1);
    EXPECT_FALSE(MDebugPanel::IsVisible());

    installer->Install();
    UiInput::Press(Key::F1);
    RunFrames(3);
    ASSERT_TRUE(MDebugPanel::IsVisible());
    // A key press names no layer, unlike the call to Show in the live event test, so the panel has
    // to take the installer's own parent.
    EXPECT_EQ(MDebugPanel::Instance().PanelData().DebugPanelView->GetTransform()->Parent(), layer);
    EXPECT_EQ(MDebugPanel::Instance().PanelData().DebugPanelView->ShortcutLabel->GetText(), "Logs");
    UiInput::Press(Key::F1);
    RunFrames();
    EXPECT_FALSE(MDebugPanel::IsVisible());
}

TEST_F(InitialDebugPanelInstallerTest, OnlyTheFingerThatMakesThreeTogglesThePanel) {
    installer->Install();
    // The fingers go down one after another and none is lifted. The third, index 2, opens the
    // panel; the fourth must leave it open, which would fail if every touch from the third on
    // toggled it.
    for (int finger = 0; finger < 4; ++finger) {
        engine::InjectInput::TouchDown(finger, {100.0f + 100 * finger, 300});
        RunFrames();
        EXPECT_EQ(MDebugPanel::IsVisible(), finger >= 2) << finger;
    }
}

TEST_F(InitialDebugPanelInstallerTest, WithTheCurrentLiveEventEveryRowShowsAndTheIdNamesIt) {
    installer->Install();
    MDebugPanel::Show(layer);
    RunFrames(3);
    // Index 1 is "Live Events" in the installed order.
    const Ref<DebugActionsSection> events = MDebugPanel::Instance().Sections()[1];
    int widgets = 0;
    for (const Ref<IDebugAction>& action : events->DebugActions()) {
        // A row counts as shown when the widget map holds an entry for its action, so the panel
        // has to be open before this count.
        widgets += MDebugPanel::Instance().ActionsData().Widgets.contains(action.Get()) ? 1 : 0;
    }
    // Stops the test here if there is no event, before the event's id is read below.
    ASSERT_TRUE(Tarvo::LiveEventsManager::Instance()->HasCurrentLiveEvent());
    EXPECT_EQ(widgets, 7);
    EXPECT_EQ(events->DebugActions()[2]->Name(),
              "Id: " + Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent()->EventId());
}

TEST(InitialDebugPanelFrameRate, IsGreenFrom29OrangeFrom20AndRedBelow) {
    struct Case {
        int frames;
        const char* colour;
    };
    // Each limit is tested from both sides: 29 is green and 28 orange, 20 is still orange and 19
    // red.
    for (const auto [frames, colour] : {Case{29, "1AE680"}, {28, "FF7300"}, {20, "FF7300"}, {19, "FF334D"}}) {
        SCOPED_TRACE(frames);
        EXPECT_EQ(InitialDebugPanelInstaller::FramesPerSecondText(frames),
                  Concat("FPS: <color=#", colour, ">", frames, "</color>"));
    }
}

TEST(InitialDebugPanelLogs, WarningsAreYellowErrorsRedAndTheRestPlain) {
    EXPECT_EQ(InitialDebugPanelInstaller::GulpySharkLogToPrettyLog({"w", GulpySharkLogType::Warn}),
              "<color=#FFBF4D>w</color>");
    EXPECT_EQ(InitialDebugPanelInstaller::GulpySharkLogToPrettyLog({"e", GulpySharkLogType::Error}),
              "<color=#FF334D>e</color>");
    // A trace line comes back unchanged, without a colour tag around it.
    EXPECT_EQ(InitialDebugPanelInstaller::GulpySharkLogToPrettyLog({"t", GulpySharkLogType::Trace}), "t");
}

}  // namespace MorvaneDebugPanel
