/*
 * These scenarios check that menu text stays readable beside its neighbours. Each one starts a
 * whole game, goes through the menus by tapping, gives the layout time to settle, and then
 * compares the screen rectangle of a label with that of the control or badge next to it. Each also
 * searches the faults reported by ScreenFit for its own part of the screen, so a fault elsewhere
 * does not fail it.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/ScreenSpace.h"
#include "shop/currency/ECurrencyType.h"
#include "support/EquipCards.h"
#include "support/Game.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

constexpr int kSettleFrames = 45;

// Matches by substring and reports each match as a non-fatal failure, so one run lists them all
// and the window sizes still to come are tried.
void ExpectNoFaultNaming(std::string_view part) {
    for (const std::string& fault : ScreenFit::Faults()) {
        if (fault.find(part) != std::string::npos) ADD_FAILURE() << fault;
    }
}

// A long balance is drawn smaller in its pill, clear of its plus, in every window.
TEST(TextFitScenario, ALongBalanceStaysClearOfItsPlusButton) {
    Game game;
    game.GoToMainMenu();
    for (const int balance : {14960, 149600}) {
        SharkStats::OfRoot()->SetCurrency(balance, ECurrencyType::Gems);
        // The coins differ from the gems (14960 goes with 32992, 149600 with 167632), so a gem
        // label that showed the coins would fail the text check below.
        SharkStats::OfRoot()->SetCurrency(balance + 18032, ECurrencyType::Coins);
        RunSeconds(4);  // the counters roll up to it
        for (const auto [width, height] : {std::pair{1280, 720}, {2560, 1080}, {640, 480}, {900, 700}, {500, 700}}) {
            SCOPED_TRACE(testing::Message() << balance << " at " << width << " x " << height);
            engine::Screen::Resize(width, height);
            RunSeconds(0.5);
            const Handle<GameObject> gems = UiInput::Find("CurrencyBar/Gems/Text");
            ASSERT_TRUE(gems);
            EXPECT_EQ(gems->GetComponent<Label>()->GetText(), Format("{0:N0}", balance));
            EXPECT_LE(engine::ScreenRectOf(*gems).XMax(),
                      engine::ScreenRectOf(*UiInput::Find("CurrencyBar/Gems/BtnAddGems")).XMin());
            ExpectNoFaultNaming("CurrencyBar");
            game.Screenshot(Concat("balance-", balance, "-", width, "x", height));
        }
    }
}

// A new gadget's name stays whole beside its badge, and the badge lies beside it, not over it.
TEST(TextFitScenario, ANewGadgetsNameStaysWholeBesideItsBadge) {
    Game game;
    game.GoToMainMenu();
    SharkStats::OfRoot()->SetCurrency(500, ECurrencyType::Gems);
    RunFrames(kSettleFrames);
    UiInput::Tap("BtnEquip");
    RunFrames(kSettleFrames);
    UiInput::Tap("TabMisc");
    RunFrames(kSettleFrames);
    const Handle<GameObject> buy = EquipCards::ButtonOf("Shark Signal Upgrade1", "BtnBuy");
    ASSERT_TRUE(buy);
    const Handle<Transform> title = buy->GetTransform()->Parent()->Find("Title");
    ASSERT_TRUE(title);
    const Handle<Label> name = title->Find("ItemName")->GetComponent<Label>();
    const Handle<GameObject> badge = title->Find("New")->GetGameObject();
    ASSERT_TRUE(badge->ActiveInHierarchy());
    game.Screenshot("new-gadget-name");
    // Compares the characters laid out with the length of the full text: a name cut to fit would
    // have fewer.
    EXPECT_EQ(name->Shaped().characters.size(), static_cast<size_t>(engine::Text::Length(name->GetText())))
        << "not cut short";
    EXPECT_LE(engine::ScreenRectOf(*name).XMax(), engine::ScreenRectOf(*badge).XMin() + 0.5f);
    ExpectNoFaultNaming("ItemName");
}

}  // namespace
