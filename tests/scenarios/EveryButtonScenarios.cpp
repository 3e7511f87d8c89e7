#include <set>

#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr double kSettleSeconds = 0.7;

/// Buttons that leave the screen under test. Other scenarios follow them.
bool LeadsAway(const std::string& name) {
    return name == "BtnPlay" || name == "BtnEquip" || name == "BtnNextShark" || name == "BtnPreviousShark" ||
           name == "Selector" || name.starts_with("Slot_");
}

bool IsWayOut(const std::string& name) { return name == "CloseButton" || name == "BtnClose" || name == "BtnOk"; }

/// Presses every button that a pointer can reach, and every button of the popups that they open.
class Explorer {
public:
    void Explore() {
        const int depth = Popups();
        while (const Handle<GameObject> button = NextButton()) {
            const std::string path = button->GetTransform()->Path();
            SCOPED_TRACE(path);
            m_pressed.insert(path);
            UiInput::Tap(button);
            RunSeconds(kSettleSeconds);
            if (Popups() > depth) Explore();
            for (int tries = 0; Popups() > depth; ++tries) {
                ASSERT_LT(tries, 5) << "the back key does not leave it";
                UiInput::Press(Key::Escape);
                RunSeconds(kSettleSeconds);
            }
            if (Popups() < depth) return;
        }
    }

    bool HasPressed(std::string_view name) const {
        return std::ranges::any_of(m_pressed, [&](const std::string& path) { return path.ends_with(name); });
    }

private:
    static int Popups() { return PopupManager::Instance()->GetPopupsCount(); }

    Handle<GameObject> NextButton() const {
        Handle<GameObject> wayOut;
        for (const Handle<Button>& button : FindComponents<Button>()) {
            const Handle<GameObject> hit = EventSystem::ObjectAt(ScreenRectOf(*button->GetGameObject()).Center());
            if (!hit || hit->GetComponentInParent<Button>() != button || !button->IsInteractable()) continue;
            if (LeadsAway(button->Name()) || m_pressed.contains(button->GetTransform()->Path())) continue;
            if (!IsWayOut(button->Name())) return button->GetGameObject();
            wayOut = button->GetGameObject();
        }
        return wayOut;
    }

    std::set<std::string> m_pressed;
};

class EveryButton : public testing::TestWithParam<standins::DeviceKind> {
protected:
    Game game{{.device = GetParam()}};
    Explorer explorer;
};

INSTANTIATE_TEST_SUITE_P(Scenario, EveryButton, testing::Values(standins::DeviceKind::Pc, standins::DeviceKind::Phone));

TEST_P(EveryButton, OfTheTitleWorksWithoutAnError) {
    game.GoToTitle();
    game.AnswerPopups();
    explorer.Explore();
    EXPECT_TRUE(explorer.HasPressed("TabCredits"));
}

TEST_P(EveryButton, OfTheMainMenuWorksWithoutAnError) {
    AllowError("ConsolidateIAPsWithPopup failure");  // a shortfall asks the store, and there is none
    game.GoToMainMenu();
    explorer.Explore();
    EXPECT_TRUE(explorer.HasPressed("Boost/BtnPay"));

    for (const SharkType shark : {SharkType::greatWhite, SharkType::ice}) {
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(shark);
        game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
        RunSeconds(kSettleSeconds);
        Explorer ofThisShark;
        ofThisShark.Explore();
        EXPECT_TRUE(ofThisShark.HasPressed("BtnBuyGems")) << EnumName(shark);
    }
}

}  // namespace
