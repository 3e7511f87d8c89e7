#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/store/Popup_ExchargeCode.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/operator/GiftCodes.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Testing.h"

namespace {

using enum Hands::Device;
using standins::GiftAnswer;
namespace GiftCodes = standins::GiftCodes;

// The welcome gift that the stand-in's code "WELCOME8" names: 5000 coins and 50 gems.
constexpr int kGiftCoins = 5000, kGiftGems = 50;

int Coins() { return SharkStats::OfRoot()->Currency; }
int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }
std::string Text(std::string_view key) { return Localization::instance()->Get(key); }
Handle<QRV::Popup_ExchargeCode> CodePopup() { return FindComponent<QRV::Popup_ExchargeCode>(); }
std::string Outcome() { return CodePopup()->m_textResult->GetText(); }

// Finds the gift-code box among the panel's pooled cards. Inactive cards are passed over before
// their item is read, and the result is null while there is no panel or no active card for the
// box, so it can be polled in a wait.
Handle<MenuEdit_ItemView> ExchangeBoxCard() {
    const Handle<UIMenu_Main_SharkEquip> panel = FindComponent<UIMenu_Main_SharkEquip>();
    if (!panel) return nullptr;
    for (const auto& card : panel->m_poolItemView) {
        if (card->GetGameObject()->ActiveInHierarchy() && card->m_shopItem->id == "ExchangeBox") return card;
    }
    return nullptr;
}

/// Opens the popup as the player does: the gift-code box among the equipment panel's other things.
void OpenFromTheEquipment(Game& game, const Hands& hands) {
    // A reachable close button means that the panel is already open, so a second call in one test
    // goes straight to the scrolling.
    if (!UiInput::CanReach("BtnCloseEquip")) {
        hands.Press("BtnEquip");
        game.WaitUntil("the equipment", [] { return UiInput::CanReach("BtnCloseEquip"); });
    }
    // The card has to be scrolled into view first, since the wait below needs it both active and
    // within reach before it can be pressed by name.
    FindComponent<UIMenu_Main_SharkEquip>()->AutoScrollTo(
        Rozu::_Instance->_ShopManager->GetItemFromName("ExchangeBox"));
    game.WaitUntil("the box in sight",
                   [] { return ExchangeBoxCard() && UiInput::CanReach(ExchangeBoxCard()->GetGameObject()->Name()); });
    RunSeconds(1);
    hands.Press(ExchangeBoxCard()->GetGameObject()->Name());
    game.WaitUntil("the gift-code popup", [] { return static_cast<bool>(CodePopup()); });
    RunSeconds(1);
}

/// Types the code on the keyboard, whatever the hands, and confirms it with them.
void Exchange(const Hands& hands, const std::string& code) {
    UiInput::Tap("Code");
    UiInput::Type(code);
    RunFrames(2);
    hands.Press("BtnSure");
    RunSeconds(1);
}

/// The popup opened from code, for the cases that need no walk through the panel.
Handle<QRV::Popup_ExchargeCode> Opened() {
    QRV::ZQEAPI::showOnPopup("prefabs/Popup_ExchargeCode", "SHOP_ITEM_EXCHANGEBOX", nullptr, true);
    RunFrames(2);
    return CodePopup();
}

// Submits without any input device: the text is set and the confirm handler called directly. The
// second that follows gives a prompt answer time to arrive, and counts towards the timeout in the
// tests that measure it.
void Send(const Handle<QRV::Popup_ExchargeCode>& popup, const std::string& code) {
    popup->m_inputField->SetText(code);
    popup->OnSureButtonClick();
    RunSeconds(1);
}

// The order of the members matters: hands is built first because the initialiser of game asks it
// for the hardware to start with.
class GiftCode : public testing::TestWithParam<Hands::Device> {
protected:
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, GiftCode, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(GiftCode, ACodeGrantsItsPackOnceAndClosesThenSaysItWasUsed) {
    game.GoToMainMenu();
    const int coins = Coins(), gems = Gems();
    OpenFromTheEquipment(game, hands);
    game.Screenshot("gift-code");
    Exchange(hands, "WELCOME8");
    EXPECT_FALSE(CodePopup());
    EXPECT_EQ(Coins(), coins + kGiftCoins);
    EXPECT_EQ(Gems(), gems + kGiftGems);

    // The same code a second time is refused, so the popup stays open with its message, and the
    // next code is typed into that same popup. The last check expects coins for one gift, not two.
    OpenFromTheEquipment(game, hands);
    Exchange(hands, "WELCOME8");
    ASSERT_TRUE(CodePopup());
    EXPECT_EQ(Outcome(), "礼包码已使用");
    Exchange(hands, "ABCD");
    EXPECT_EQ(Outcome(), Text("QRV_REDEEM_INFO5"));
    EXPECT_EQ(Coins(), coins + kGiftCoins);
}

TEST(GiftCodeScenario, TheOutcomeOfEachAnswerAndInput) {
    Game game;
    game.GoToMainMenu();
    const int coins = Coins();
    struct Case {
        std::string code;
        GiftAnswer answer;
        std::string text;
        std::string outcome;
    };
    for (const auto& [code, answer, text, outcome] : {
             Case{"   ", GiftAnswer::Book, "", Text("QRV_REDEEM_INFO1")},
             {" ABCD ", GiftAnswer::Book, "", Text("QRV_REDEEM_INFO5")},
             {"NOSUCHCODE", GiftAnswer::Book, "", "礼包码不存在或不可用"},
             {"CODE1", GiftAnswer::Fail, "21190", "礼包码已使用"},
             {"CODE2", GiftAnswer::Fail, "21195", "网络异常"},
             {"CODE3", GiftAnswer::Fail, "99999", Text("QRV_REDEEM_FAIL_DEFAULT")},
             {"CODE4", GiftAnswer::Succeed, "12345", Text("QRV_REDEEM_ERROR_CODE")},
             {"CODE5", GiftAnswer::Succeed, "", Text("QRV_REDEEM_ERROR_CODE")},
         }) {
        SCOPED_TRACE(code);
        const auto popup = Opened();
        // Each case starts with a newly opened popup, and its answer is set before the code goes
        // out. AnswerPopups at the end of the round clears the popup away for the next case.
        GiftCodes::Next(answer, text);
        Send(popup, code);
        ASSERT_TRUE(CodePopup());
        EXPECT_TRUE(popup->m_textResult->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Outcome(), outcome);
        // The flag is true once the exchange has been settled; the timeout test below sees it
        // false while an answer is still awaited.
        EXPECT_TRUE(popup->m_exchargeCallBack_Bool);
        game.AnswerPopups();
    }
    EXPECT_EQ(Coins(), coins);
}

TEST(GiftCodeScenario, TheBackspaceKeyMendsASlipInTheCodeAndLeavesThePopupOpen) {
    Game game;
    game.GoToMainMenu();
    const int coins = Coins();
    const auto popup = Opened();
    UiInput::Tap("Code");
    UiInput::Type("WELCOME9");
    // Backspace takes away the 9 of WELCOME9 and the 8 replaces it, so the exchange succeeds only
    // if the key edited the field and did not act on the popup.
    UiInput::Press(Key::Backspace);
    UiInput::Type("8");
    RunFrames(2);
    ASSERT_TRUE(CodePopup());
    EXPECT_EQ(popup->m_inputField->GetText(), "WELCOME8");
    UiInput::Tap("BtnSure");
    RunSeconds(1);
    EXPECT_FALSE(CodePopup());
    EXPECT_EQ(Coins(), coins + kGiftCoins);
}

TEST(GiftCodeScenario, NoAnswerTimesOutAtTwentySecondsAndALateOneStillGrants) {
    Game game;
    game.GoToMainMenu();
    const int coins = Coins();
    const auto popup = Opened();
    GiftCodes::Next(GiftAnswer::Late);
    Send(popup, "WELCOME8");
    EXPECT_FALSE(popup->m_exchargeCallBack_Bool);
    // Send has already run one second, so this reaches 19 seconds with no message yet, and the two
    // seconds after it reach 21, past the limit of 20.
    RunSeconds(18);
    EXPECT_FALSE(popup->m_textResult->GetGameObject()->ActiveSelf());
    RunSeconds(2);
    EXPECT_EQ(Outcome(), Text("QRV_REDEEM_TIME_OUT"));
    EXPECT_FALSE(QRV::ZQEAPI::isSpinnerRunning());
    // The timeout has ended the spinner and shown its message but has not cancelled the exchange:
    // an answer that arrives now still closes the popup and pays.
    GiftCodes::DeliverLateAnswers();
    RunSeconds(1);
    EXPECT_FALSE(CodePopup());
    EXPECT_EQ(Coins(), coins + kGiftCoins);
}

TEST(GiftCodeScenario, AnAnswerTwiceGrantsOnceAndOneAfterThePopupClosedNothing) {
    Game game;
    game.GoToMainMenu();
    const int coins = Coins();
    GiftCodes::Next(GiftAnswer::Twice);
    Send(Opened(), "WELCOME8");
    EXPECT_FALSE(CodePopup());
    EXPECT_EQ(Coins(), coins + kGiftCoins);

    // Here the popup is dismissed while its answer is still held back. When the answer is
    // delivered there is no popup left to take it, so neither coins nor the item may arrive.
    GiftCodes::Next(GiftAnswer::Late);
    Send(Opened(), "CORAL2024");
    game.AnswerPopups();
    EXPECT_FALSE(CodePopup());
    EXPECT_FALSE(QRV::ZQEAPI::isSpinnerRunning());
    GiftCodes::DeliverLateAnswers();
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + kGiftCoins);
    EXPECT_FALSE(Rozu::_Instance->_InventoryManager->GetItemQuantity("Flower Lei") > 0);
}

TEST(GiftCodeScenario, ANeverAnsweredCodeLeavesThePopupUsable) {
    Game game;
    game.GoToMainMenu();
    const auto popup = Opened();
    GiftCodes::Next(GiftAnswer::Never);
    Send(popup, "CORAL2024");
    RunSeconds(20);
    EXPECT_EQ(Outcome(), Text("QRV_REDEEM_TIME_OUT"));
    Send(popup, "CORAL2024");
    EXPECT_FALSE(CodePopup());
    EXPECT_TRUE(Rozu::_Instance->_InventoryManager->GetItemQuantity("Flower Lei") > 0);
}

}  // namespace
