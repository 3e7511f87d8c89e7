/*
 * Checks how a shark discount is presented by the full-screen popup and by its windowed variant:
 * the percentage, the shark's name and the label for its kind. The fixture tests open popups
 * without calling ShowPopup and read the widgets straight after setup. The last test runs a whole
 * Game instead, shows the screen over the main menu and follows it until the accept button brings
 * the menu back.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "app/catalog/SharkStats.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/popups/Popup_SharkDiscountInfo.h"
#include "frontend/popups/Popup_SharkDiscountInfo_Screen.h"
#include "offers/discounts/SharkDiscount.h"
#include "run/input/InputManager.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using TarvoAnalytics::ESharkDiscountPopupPlacement;

class SharkDiscountPopups : public CatalogueTest {
protected:
    SharkDiscountPopups() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    // Cuts are fractions of the price, so 0.3 stands for 30 percent. Both currencies are set, and
    // the popup's flag decides which one is shown.
    static Ref<SharkDiscount> Discount(SharkType shark, float gems, float coins) {
        const Ref<SharkDiscount> discount = New<SharkDiscount>();
        discount->sharkType = shark;
        discount->gemsDiscount = gems;
        discount->coinsDiscount = coins;
        return discount;
    }

    /// The windowed variant has no template of its own: it is laid out here as a template would.
    static Handle<Popup_SharkDiscountInfo> Windowed() {
        const Handle<GameObject> root = GameObject::Create("Popup_SharkDiscountInfo");
        const Handle<Popup_SharkDiscountInfo> popup = root->AddComponent<Popup_SharkDiscountInfo>();
        // The children are parented to the root, so destroying the root at the end of a case
        // removes them too.
        const auto child = [&](std::string_view name) {
            const Handle<GameObject> object = GameObject::Create(std::string(name));
            object->GetTransform()->SetParent(root->GetTransform());
            return object;
        };
        // These references would normally come filled in from a template. They must be assigned
        // before Setup, which writes the discount and the message into the labels.
        popup->m_sharkImage = child("Image")->AddComponent<Image>();
        popup->m_sharkNameLabel = child("Name")->AddComponent<Label>();
        popup->m_messageLabel = child("Message")->AddComponent<Label>();
        popup->m_discountLabel = child("Discount")->AddComponent<Label>();
        popup->m_evolveGlow = child("Glow");
        popup->m_evolvedRays = child("EvolvedRays");
        popup->m_evovleDiscountBg = child("EvolvedBg");
        popup->m_normalRays = child("NormalRays");
        popup->m_normalDiscountBg = child("NormalBg");
        return popup;
    }
};

TEST_F(SharkDiscountPopups, ShowTheCutRoundedOnTheScreenAndCutInTheWindow) {
    struct Case {
        float gems, coins;
        bool forGems;
        std::string screen, window;
    };
    // A cut of 0.257 is 25.7 percent: the screen rounds it to 26 and the window drops the
    // fraction, giving 25. The last row turns the gems flag off, so the coins value must appear;
    // reading gems there would give 50 percent.
    for (const auto& [gems, coins, forGems, screen, window] : {Case{0.3f, 0.1f, true, "-30%", "-30%"},
                                                               {0.257f, 0.5f, true, "-26%", "-25%"},
                                                               {0.5f, 0.257f, false, "-26%", "-25%"}}) {
        SCOPED_TRACE(screen);
        const auto popup = PopupManager::Instance()->OpenPopupSharkDiscount(forGems, Discount(mako, gems, coins),
                                                                            ESharkDiscountPopupPlacement::MainMenuIcon);
        EXPECT_EQ(popup->m_discountText->GetText(), screen);
        EXPECT_EQ(popup->m_sharkName->GetText(), sharks->GetStats(mako)->LocalisedShortName());
        Destroy(popup->GetGameObject());

        const Handle<Popup_SharkDiscountInfo> windowed = Windowed();
        windowed->Setup(forGems, Discount(mako, gems, coins), ESharkDiscountPopupPlacement::MainMenuIcon);
        EXPECT_EQ(windowed->m_discountLabel->GetText(), window);
        // The sentence is searched for the figure without its minus sign, "25%" for "-25%".
        EXPECT_NE(windowed->m_messageLabel->GetText().find(window.substr(1)), std::string::npos);
        Destroy(windowed->GetGameObject());
        RunFrames();
    }
}

TEST_F(SharkDiscountPopups, NameTheKindOfShark) {
    struct Case {
        SharkType shark;
        bool categoryShown, strikes;
        std::string category;
    };
    // The rows separate the two markers: a plain shark has neither, an evolved one has a category
    // and the strikes, and a special one has the category alone.
    for (const auto& [shark, categoryShown, strikes, category] : {Case{mako, false, false, ""},
                                                                  {hammerheadEvolved, true, true, "进化形态"},
                                                                  {ghost, true, false, "特殊鲨鱼"}}) {
        SCOPED_TRACE(EnumName(shark));
        const auto popup = PopupManager::Instance()->OpenPopupSharkDiscount(true, Discount(shark, 0.2f, 0),
                                                                            ESharkDiscountPopupPlacement::DEBUG);
        EXPECT_EQ(popup->m_sharkCategory->GetGameObject()->ActiveSelf(), categoryShown);
        // A hidden label is not read, so the mako row makes no demand on the text left in it.
        if (categoryShown) EXPECT_EQ(popup->m_sharkCategory->GetText(), category);
        EXPECT_EQ(popup->m_evolvedStrikes->ActiveSelf(), strikes);
        Destroy(popup->GetGameObject());
        RunFrames();
    }
}

}  // namespace

#include "frontend/mainmenu/UIMenu_Main.h"
#include "support/Game.h"

namespace {

TEST(SharkDiscountScreen, HidesTheMenuUntilItIsAnswered) {
    Game game;
    game.GoToMainMenu();
    // Built by hand because the Discount helper is a protected member of the fixture, which a
    // plain TEST does not use.
    const Ref<SharkDiscount> discount = New<SharkDiscount>();
    discount->sharkType = SharkType::hammerheadEvolved;
    discount->gemsDiscount = 0.3f;
    PopupManager::Instance()
        ->OpenPopupSharkDiscount(true, discount, ESharkDiscountPopupPlacement::MainMenuIcon)
        ->ShowPopup();
    // The screen gets half a second before the menu is expected to be hidden; the check does not
    // claim that it vanishes at once.
    RunSeconds(0.5);
    game.Screenshot("shark-discount");
    EXPECT_FALSE(UIMenu_Main::Current()->GetGameObject()->ActiveSelf());
    game.Tap("BtnAccept");
    // The menu returns some time after the tap, so this polls for it. Only then is the popup count
    // meaningful.
    game.WaitUntil("the menu", [] { return UIMenu_Main::Current()->GetGameObject()->ActiveSelf(); });
    EXPECT_EQ(PopupManager::Instance()->GetPopupsCount(), 0);
}

}  // namespace
