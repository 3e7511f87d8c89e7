/*
 * Measures popups as rectangles on the screen while the window changes its shape around them. Each
 * test opens its popup, finds the widgets it cares about and hands InEveryShape a check that runs
 * once per window size, with the popup left open throughout, so the layout has to follow a live
 * resize. Holds and Overlaps judge the rectangles, which are in screen pixels with y going up, and
 * Describe puts them into the failure messages.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "analytics/facade/AnalyticsEnums.h"
#include "engine/core/Time.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"
#include "frontend/popups/Popup_SharkDiscountInfo_Screen.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/shell/celebrations/CelebrationUIView.h"
#include "regional/shell/midautumn/MidautumnUIView.h"
#include "regional/shell/onetimepacks/FirstchargeUIView.h"
#include "regional/shell/sharkevo/NewSharkUIView.h"
#include "regional/store/IAPPackSharkCoinGem.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

// The popups whose pictures, texts or lists depend most on the window's shape, looked at in each shape that the game
// promises: a backdrop over the whole window, a list that scrolls to its end, a text beside its picture, a badge clear
// of its shark, a strip of rewards where the room under its summary is.

namespace {

struct Shape {
    int width, height;
};

// Runs from upright, 500 by 700 or about 0.71 wide for each unit of height, to very wide, 3840 by
// 1080 or about 3.56.
constexpr Shape kShapes[] = {{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}};
// The limit on presses of the down key before a test gives up on reaching the rewards.
constexpr int kMostPresses = 8;
constexpr float kPixel = 0.5f;  // of rounding, between rectangles laid out on different scales

Rect OnScreen(const Component& component) { return ScreenRectOf(*component.GetGameObject()); }
// Reads the size at each call, so it is right after every resize. Do not keep its result from one
// shape to the next.
Rect Window() { return {kZero2, Screen::Size()}; }

// Each of the four edges may stick out by up to kPixel. With the outer left edge at 0, an inner
// one at -0.4 is still held and one at -0.6 is not.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kPixel && inner.y >= outer.y - kPixel && inner.XMax() <= outer.XMax() + kPixel &&
           inner.YMax() <= outer.YMax() + kPixel;
}

// Rounds to whole pixels, so a narrow miss can print as a fit: edges at 479.6 and 480.4 both read
// 480, though they are more than kPixel apart.
std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.x, rect.y, rect.XMax(), rect.YMax());
}

class PopupShapes : public testing::Test {
protected:
    // Popups that come up with the main menu are answered first, or they would lie over the one
    // under test.
    void SetUp() override {
        game.GoToMainMenu();
        game.AnswerPopups();
    }

    /// Calls `look` in each shape, with the shape's name, once the screen has settled in it, and keeps a picture.
    void InEveryShape(const std::string& picture, const std::function<void(const std::string&)>& look) {
        // The layout gets 0.4 seconds to settle after each resize, since rectangles read at once
        // could still belong to the shape before.
        for (const auto& [width, height] : kShapes) {
            Screen::Resize(width, height);
            RunSeconds(0.4);
            const std::string shape = fmt::format("{}x{}", width, height);
            look(shape);
            game.Screenshot(picture + "-" + shape);
        }
        // Puts one known size back, so that whatever a test opens next does not start in the last,
        // very wide shape.
        Screen::Resize(1280, 720);
        RunSeconds(0.4);
    }

    Game game;
};

}  // namespace

TEST_F(PopupShapes, EachPicturedBackdropCoversTheWholeWindow) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<Handle<RawImage>()> backdrop;
    };
    // Both steps are functions because the backdrop does not exist until its popup has been
    // opened.
    const Case cases[] = {
        {"new-shark-tip", [] { PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkTip); },
         [] { return FindComponent<NewShark>()->bg_raw; }},
        {"mermaid-pack", [] { PopupManager::Instance()->StelwinOpenPopup(EPopupType::Midautumn); },
         [] { return FindComponent<Midautumn>()->bg_raw; }},
        {"pirate-pack", [] { PopupManager::Instance()->StelwinOpenPopup(EPopupType::Pirate); },
         [] { return FindComponent<Pirate>()->bg_raw; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.open();
        RunSeconds(1);
        InEveryShape(each.name, [&](const std::string& shape) {
            // The backdrop is looked up and measured again in every shape, as its rectangle
            // changes with the window.
            const Rect backdrop = OnScreen(*each.backdrop());
            EXPECT_TRUE(Holds(backdrop, Window())) << shape << ": the backdrop lies at " << Describe(backdrop);
        });
        // Clears this popup away before the next case opens its own.
        Game::CloseRegionalPopups();
        game.AnswerPopups();
    }
}

// The celebration's month above its week: in a low or upright window they scroll, and the week's bar with what each
// stage asks comes whole into view by the wheel, by a drag and by the keys that select its rewards.
TEST_F(PopupShapes, TheCelebrationsWeekComesWholeIntoViewByTheWheelADragAndTheKeys) {
    game.TapOffer("BtnSummerFestival");
    game.WaitUntil("the celebration", [] { return static_cast<bool>(FindComponent<SummerCelebrationUIView>()); });
    RunSeconds(1);
    // Refers into the open popup, so it may be used only while the celebration stays open.
    const SummerCelebration& widgets = *FindComponent<SummerCelebrationUIView>()->holder;
    const Handle<ScrollView> tasks = UiInput::Find("Tasks")->GetComponent<ScrollView>();
    // Each text must lie inside the list's view and inside the window. The list alone would not
    // do, because it could itself reach past the window's edge.
    const auto weekWhole = [&](const std::string& how) {
        const Rect view = OnScreen(*tasks);
        for (const Handle<Label>& label :
             {widgets.labb1_lab, widgets.labb2_lab, widgets.labb3_lab, widgets.nodelabb1_lab, widgets.nodelabb2_lab,
              widgets.nodelabb3_lab, widgets.tipslabb1_lab}) {
            const Rect text = OnScreen(*label);
            EXPECT_TRUE(Holds(view, text) && Holds(Window(), text))
                << how << ": " << label->GetText() << " at " << Describe(text) << ", in a list at " << Describe(view);
        }
    };
    // Position 1 is the top. Every way of scrolling starts from here, so none can pass on what the
    // one before it had already brought into view.
    const auto fromTheTop = [&] {
        tasks->SetVerticalNormalizedPosition(1);
        RunSeconds(0.3);
    };
    InEveryShape("celebration-week", [&](const std::string& shape) {
        fromTheTop();
        // The wheel acts on what is under the pointer, so the pointer goes over the list first and
        // has two frames to be noticed there.
        InjectInput::MouseMove(OnScreen(*tasks).Center());
        RunFrames(2);
        InjectInput::Scroll({0, -10});
        RunSeconds(1);
        weekWhole(shape + ", by the wheel");

        fromTheTop();
        // Each drag goes from 15% above the view's bottom to 15% below its top, which is 70% of
        // its height. In a view 400 pixels high that is 280, so two drags can move the list by
        // about 560.
        for (int drag = 0; drag < 2; ++drag) {
            const Rect view = OnScreen(*tasks);
            UiInput::Drag({view.Center().x, view.y + view.height * 0.15f},
                          {view.Center().x, view.YMax() - view.height * 0.15f});
            RunSeconds(1);
        }
        weekWhole(shape + ", by a drag");

        fromTheTop();
        // Any one of the three reward buttons will do, as the keys may arrive at the row by a
        // different card in another shape.
        const auto weekSelected = [&] {
            const Handle<GameObject> selected = EventSystem::Current()->Selected();
            return std::ranges::any_of(
                std::array{widgets.awardiconbbtn1_btn, widgets.awardiconbbtn2_btn, widgets.awardiconbbtn3_btn},
                [&](const Handle<Button>& card) { return card->GetGameObject() == selected; });
        };
        // Stops at the first reward selected, because further presses could move on past the row.
        for (int press = 0; press < kMostPresses && !weekSelected(); ++press) UiInput::Press(Key::DownArrow);
        EXPECT_TRUE(weekSelected()) << shape << ": the keys never get to the week's rewards";
        // Gives the list time to scroll to the selected reward before the texts are measured.
        RunSeconds(1);
        weekWhole(shape + ", by the keys");
    });
}

TEST_F(PopupShapes, ASharksPackWritesItsNameAndWhatItGivesBesideItsPicture) {
    game.TapOffer("BtnGreatWhitePack");
    game.WaitUntil("the pack", [] { return static_cast<bool>(FindComponent<QRV::Popup_HolidayPack>()); });
    RunSeconds(1);
    const QRV::Popup_HolidayPack& pack = *FindComponent<QRV::Popup_HolidayPack>();
    const Component& picture = *UiInput::Find("Content/Shark")->GetComponent<Image>();
    InEveryShape("great-white-pack", [&](const std::string& shape) {
        for (const Handle<Label>& text : {pack.sharkName, pack.description}) {
            // The name and the description each have two duties: to keep off the picture and to
            // stay within the pack's content. Either could be met while the other fails.
            EXPECT_FALSE(OnScreen(*text).Overlaps(OnScreen(picture)))
                << shape << ": " << text->GetText() << " at " << Describe(OnScreen(*text)) << ", the picture at "
                << Describe(OnScreen(picture));
            EXPECT_TRUE(Holds(ScreenRectOf(*pack.content), OnScreen(*text))) << shape << ": " << text->GetText();
        }
    });
}

TEST_F(PopupShapes, ASharksDiscountStandsClearOfTheShark) {
    SharkDiscountsManager& discounts = *SharkDiscountsManager::Instance();
    // The discount must exist before its popup can be asked for, as the next call looks it up by
    // shark.
    ASSERT_TRUE(discounts.AddSharkDiscount(SharkType::mako, DateTime::Now() + TimeSpan::FromDays(1),
                                           std::string("launch"), -1, -1, 0, false, 0.25f, 0.25f, false, false));
    ASSERT_TRUE(discounts.TryDisplaySharkDiscountInfoPopup(
        discounts.GetSharkDiscountIfExists(SharkType::mako, false),
        TarvoAnalytics::ESharkDiscountPopupPlacement::AppBootInterstitial, nullptr, false));
    RunSeconds(1);
    const Popup_SharkDiscountInfo_Screen& popup = *FindComponent<Popup_SharkDiscountInfo_Screen>();
    const Image& shark = *popup.m_sharkImage;
    // Takes the image that holds the text, so the whole badge is measured and not just its
    // letters.
    const Component& badge = *popup.m_discountText->GetTransform()->Parent()->GetGameObject()->GetComponent<Image>();
    InEveryShape("shark-discount", [&](const std::string& shape) {
        // The picture, kept to its shape in the middle of its square.
        const Rect square = OnScreen(shark);
        const Vector2 natural = shark.ShownSprite()->Size();
        // The smaller of the two scales makes the picture fit both ways. A 600 by 400 sprite in a
        // 300 by 300 square gets min(0.5, 0.75) = 0.5 and is drawn 300 by 200, with 50 pixels free
        // above and below. The badge may lie over that free space, so the square itself would be
        // too strict.
        const Vector2 drawn = natural * std::min(square.width / natural.x, square.height / natural.y);
        const Rect picture(square.Center() - drawn / 2.0f, drawn);
        EXPECT_FALSE(OnScreen(badge).Overlaps(picture))
            << shape << ": the discount at " << Describe(OnScreen(badge)) << ", the shark at " << Describe(picture);
        EXPECT_TRUE(Holds(Window(), OnScreen(badge))) << shape;
    });
}

TEST_F(PopupShapes, TheRechargeMenusRewardsLeaveNoBandUnderItsSummary) {
    game.TapOffer("rechargPackageBtn");
    // The menu type can be right while the contents still load, so the spinner has to be off as
    // well.
    game.WaitUntil("the recharge menu", [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_RechargePackage &&
               !GUIRoot::Instance()->IsSpinnerEnabled();
    });
    RunSeconds(1);
    const Handle<GameObject> summary = UiInput::Find("Summary"), rewards = UiInput::Find("Rewards");
    InEveryShape("recharge", [&](const std::string& shape) {
        const Rect above = ScreenRectOf(*summary), strip = ScreenRectOf(*rewards);
        // With y going up, above.y is the summary's lower edge and strip.y is the distance to the
        // window's bottom. A summary ending at 400 over a strip from 100 to 350 leaves 50 above
        // and 100 below, which passes. A strip from 80 to 280 leaves 120 above and 80 below, which
        // fails.
        const float bandAbove = above.y - strip.YMax(), bandBelow = strip.y;  // the screen's y goes up
        EXPECT_GE(bandAbove, 0) << shape << ": the rewards run under the summary";
        EXPECT_GE(bandBelow, 0) << shape << ": the rewards run out of the window";
        EXPECT_LE(bandAbove, bandBelow + kPixel) << shape << ": a band of " << bandAbove << " pixels under the summary";
    });
}
