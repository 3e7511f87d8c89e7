/*
 * Checks that screens fit a series of window shapes. For each shape ExpectWholeAndReadable resizes
 * the window, lets it settle, collects the layout faults and tries the wheel on the scroll views,
 * reporting each fault as a test failure. ExploreInEveryShape gives that same look to an Explorer
 * as its callback. Arrive comes before all this, while the fixture's game is being constructed, so
 * that a veteran's progress is already saved by then.
 */
#include "support/WindowWalk.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/ScreenSpace.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "shop/currency/ECurrencyType.h"
#include "support/Explorer.h"
#include "support/ScreenFit.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"

std::string PictureName(std::string description) {
    // A slash left in the name would be read as a folder.
    std::ranges::replace_if(description, [](char each) { return each == '/' || each == ' '; }, '-');
    return description;
}

namespace {

constexpr float kWheelNotches = 40;  // enough to reach the end of the longest list
constexpr float kMovedPixels = 1;

/// What lies in front: the latest of the regional studio's popups, the top popup, or the menu.
Handle<Transform> FrontScreen() {
    if (const Handle<StelwinUIPopup> regional = Game::OpenRegionalPopup()) return regional->GetTransform();
    if (const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup<UIPopup>())
        return popup->GetTransform();
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetTransform() : Handle<Transform>();
}

/// Whether a scroll view's content outgrows its view on an axis that scrolls, so that the view hides some of it.
bool HidesSomeOfItsContent(const ScrollView& scroll) {
    // Both are in screen pixels, and the margin of one pixel absorbs rounding: content 480.6 high
    // in a view of 480 counts as fitting.
    const Rect view = ScreenRectOf(*scroll.Viewport()), body = ScreenRectOf(*scroll.content);
    return (scroll.vertical && body.height > view.height + kMovedPixels) ||
           (scroll.horizontal && body.width > view.width + kMovedPixels);
}

}  // namespace

std::vector<std::string> TurnTheWheelOverEachScrollView() {
    std::vector<std::string> faults;
    const Handle<Transform> front = FrontScreen();
    if (!front) return faults;
    for (const Handle<ScrollView>& scroll : front->GetComponentsInChildren<ScrollView>()) {
        if (!scroll->IsActiveAndEnabled() || !scroll->content || !scroll->Viewport()) continue;
        if (!HidesSomeOfItsContent(*scroll)) continue;
        // The view is cut to the window, since the pointer can only point at what is on screen. A
        // view with nothing left there is skipped, not reported.
        const Rect view = ScreenRectOf(*scroll->Viewport()).Intersection(Rect(kZero2, Screen::Size()));
        if (view.width <= 0 || view.height <= 0) continue;
        // Over its middle, or else over the middle of a quarter of it, clear of whatever the middle holds.
        const Rect before = ScreenRectOf(*scroll->content);
        const Vector2 position = scroll->NormalizedPosition();
        bool moved = false;
        for (const Vector2& at :
             {Vector2(0.5f), Vector2(0.25f), Vector2(0.75f), Vector2(0.25f, 0.75f), Vector2(0.75f, 0.25f)}) {
            // The factors are shares of the visible part: in a view of 400 x 200 at (100, 50),
            // (0.25, 0.75) gives the point (200, 200). The pointer gets a frame to arrive before
            // the wheel turns.
            InjectInput::MouseMove(view.Min() + view.Size() * at);
            RunFrames(1);
            InjectInput::Scroll({0, -kWheelNotches});
            RunSeconds(1);
            // Measured from where the content stood before the first try, not since the previous
            // one.
            moved = Distance(before.Min(), ScreenRectOf(*scroll->content).Min()) >= kMovedPixels;
            if (moved) break;
        }
        if (!moved) {
            faults.push_back(fmt::format("the wheel over {} leaves it where it is, though its content outgrows it",
                                         scroll->GetTransform()->Path()));
        }
        // Puts the list back where it was, because the caller takes its screenshots after this and
        // goes on using the screen.
        scroll->SetNormalizedPosition(position);
        RunFrames(2);
    }
    return faults;
}

GameOptions Arrive(Player player) {
    if (player == Player::Veteran) {
        // This game lives only inside the session, so it is gone before the fixture's own game is
        // made. What passes between the two is what SaveGame stored.
        Game::Session([] {
            Game game;
            game.GoToMainMenu();
            for (const SharkType shark : kVeteransSharks) {
                SharkProgress& progress = SharkStats::OfRoot()->GetStats(shark)->m_progress;
                progress.buyLocked = progress.playLocked = false;
            }
            game.ChooseShark(SharkType::hammerhead);
            SharkStats::OfRoot()->SetCurrency(kVeteransCoins, ECurrencyType::Coins);
            SharkStats::OfRoot()->SetCurrency(kVeteransGems, ECurrencyType::Gems);
            Rozu::SaveGame();
            RunSeconds(1);
        });
    }
    // Both players start with default options; they differ only in the saved progress.
    return {};
}

void WindowWalk::ExpectWholeAndReadable(const std::string& screen) {
    for (const auto& [width, height] : kShapes) {
        Screen::Resize(width, height);
        RunSeconds(kSettleSeconds);
        // Asked anew in each shape, after the settling time, as a resize may set the screen moving
        // again.
        if (m_steady) game.WaitUntil("a steady screen", m_steady);
        const std::string where = fmt::format("{} at {} x {}", screen.empty() ? "the screen" : screen, width, height);
        std::vector<std::string> faults = ScreenFit::Faults();
        // These failures don't end the test, so the remaining shapes are still looked at.
        for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
        // The views that hide some of their content scroll to it under the wheel, as a player at a desktop reads on.
        for (const std::string& fault : TurnTheWheelOverEachScrollView()) {
            ADD_FAILURE() << where << ": " << fault;
            // Added to the list so that a wheel fault alone also brings the screenshot below.
            faults.push_back(fault);
        }
        if (!m_pictures.empty()) {
            const char* who = m_player == Player::Veteran ? "-every-feature" : "";
            // For a veteran, the name "menu" gives "menu-every-feature-640x480".
            game.Screenshot(fmt::format("{}{}-{}x{}", m_pictures, who, width, height));
        }
        if (!faults.empty()) game.Screenshot(PictureName("unfit-" + where));
    }
    // The name and the condition serve one look only. During an exploration that is the first
    // screen reported, and the later ones go without.
    m_pictures.clear();
    m_steady = nullptr;
    // Back to the usual shape, so that whatever the test or the explorer taps next happens at 1280
    // x 720.
    Screen::Resize(kUsual.width, kUsual.height);
    RunSeconds(kSettleSeconds);
}

void WindowWalk::ExploreInEveryShape() {
    Explorer explorer;
    explorer.onEachScreen = [this](const std::string& path) { ExpectWholeAndReadable(path); };
    explorer.Explore();
}

void WindowWalk::OpenFromTheMainMenu(const char* button, EMenuType menu) {
    game.Tap(button);
    game.WaitUntil(EnumName(menu), [menu] {
        // The menu can be current while the spinner still turns, so both are asked for together.
        return MenuManager::Instance()->CurrentMenuType == menu && !GUIRoot::Instance()->IsSpinnerEnabled();
    });
    RunSeconds(1);
}

void WindowWalk::OpenOfferFromTheMainMenu(const char* button, EMenuType menu) {
    // The offer has to be brought up first, as the tap that follows needs its button.
    game.BringOffer(button);
    OpenFromTheMainMenu(button, menu);
}
