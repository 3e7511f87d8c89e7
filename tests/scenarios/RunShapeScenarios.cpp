#include <fmt/core.h>
#include <gmock/gmock.h>
#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Geometry.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/draw/CanvasContents.h"
#include "engine/ui/events/ScreenSpace.h"
#include "engine/ui/text/TextLayout.h"
#include "foundation/extensions/RectExtensions.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "regional/duel/PVPEquip.h"
#include "regional/duel/QRVUIHud.h"
#include "regional/duel/SharkLoader.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/SharkType.h"
#include "shop/catalog/ShopItem.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "support/Duel.h"
#include "support/Game.h"
#include "ui/framework/MenuManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/TextPreset.h"
#include "ui/hud/UIHudManager.h"
#include "ui/widgets/UICurrency.h"

namespace {

struct Shape {
    int width, height;
};

/// The shapes that the README promises: a small window, a squarish one, an upright one, the usual one and two wide
/// ones.
constexpr Shape kShapes[] = {{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}};
constexpr Shape kUsual{1280, 720};
constexpr float kSlack = 2;  // pixels that two edges may share

std::string Where(const Shape& shape) { return fmt::format("{} x {}", shape.width, shape.height); }

/// The first box of `boxes` that `rect` overlaps by more than the slack each way.
std::optional<Rect> Overlapping(const Rect& rect, const std::vector<Rect>& boxes) {
    for (const Rect& box : boxes) {
        const Rect shared = rect.Intersection(box);
        if (shared.width > kSlack && shared.height > kSlack) return shared;
    }
    return std::nullopt;
}

/// The run's shark as the run's camera shows it, in boxes of screen pixels round its bones.
std::vector<Rect> RunSharkOnScreen() {
    const Handle<Camera> camera = GameLogic::gameCamera()->VantorCamera();
    std::vector<Rect> boxes;
    for (const Handle<SkinnedMeshRenderer>& part :
         GameLogic::player()->GetGameObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!part->IsActiveAndEnabled() || !camera->SeesLayer(part->GetGameObject()->Layer())) continue;
        std::ranges::copy(part->ScreenBoxesOfBones(*camera), std::back_inserter(boxes));
    }
    return boxes;
}

/// Whether a rectangle of screen pixels lies wholly in the window.
bool InTheWindow(const Rect& rect, const Shape& shape) {
    return rect.x >= -kSlack && rect.y >= -kSlack && rect.XMax() <= shape.width + kSlack &&
           rect.YMax() <= shape.height + kSlack;
}

/// A duel's run with a shark as small as the mako and one as large as the mosasaur: the opponent's card stays in the
/// window, out of the water round the shark, which the camera keeps in the middle, as the shark swims on.
class DuelRunShapes : public testing::TestWithParam<SharkType> {};

INSTANTIATE_TEST_SUITE_P(, DuelRunShapes, testing::Values(SharkType::mako, SharkType::mosasaur),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(DuelRunShapes, TheOpponentsCardStaysInTheWindowAndClearOfTheShark) {
    Game game;
    PrepareDuel(game);
    game.ChooseShark(GetParam());
    QRV::PVPUIManager::isPVP = true;
    game.StartRun();
    game.WaitUntil("the duel's display", [] { return static_cast<bool>(FindComponent<QRVUIHud>()); });
    game.AnswerPopups();
    GameLogic::player()->IsGodMode = true;
    const Handle<GameObject> card = FindComponent<QRVUIHud>()->m_PvpRoot;
    ASSERT_TRUE(card && card->ActiveInHierarchy());
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Where(shape));
        Screen::Resize(shape.width, shape.height);
        RunSeconds(1);
        for (int look = 0; look < 4; ++look, RunSeconds(0.5)) {
            const Rect rect = ScreenRectOf(*card);
            EXPECT_TRUE(InTheWindow(rect, shape));
            const std::vector<Rect> shark = RunSharkOnScreen();
            ASSERT_FALSE(shark.empty());
            const std::optional<Rect> shared = Overlapping(rect, shark);
            EXPECT_FALSE(shared) << "the card lies over the shark by " << shared->width << " x " << shared->height;
        }
        game.Screenshot(fmt::format("duel-run-card-{}-{}x{}", EnumName(GetParam()), shape.width, shape.height));
    }
    Screen::Resize(kUsual.width, kUsual.height);
}

/// The minute before a duel run, for sharks with two items to buy, one and none: the button that sets off and the
/// countdown keep clear of the shark, and they, the title, its tip and the item strip of each other.
TEST(DuelEquipShapes, ThePlayButtonAndTheTextsStayClearOfTheSharkAndOfEachOther) {
    Game game;
    game.GoToMainMenu();
    for (const SharkType shark : {SharkType::mako, SharkType::megalodon, SharkType::mosasaur}) {
        SCOPED_TRACE(EnumName(shark));
        SharkProgress& progress = SharkStats::OfRoot()->GetStats(shark)->m_progress;
        progress.buyLocked = progress.playLocked = false;
        const Handle<PVPEquip> before = FindComponent<PVPEquip>();
        MenuManager::Instance()->openPVPEquip(shark);
        const auto equip = [] { return FindComponent<PVPEquip>(); };
        game.WaitUntil("the equip screen's shark", [&] { return !before && equip() && equip()->sharkLoader->shown(); });
        const Handle<Transform> screen = equip()->GetTransform();
        const std::pair<const char*, Handle<Transform>> parts[] = {{"the play button", screen->Find("BtnPlay")},
                                                                   {"the countdown", screen->Find("Countdown")},
                                                                   {"the title", screen->Find("Title")},
                                                                   {"the tip", screen->Find("Tip")},
                                                                   {"the item strip", screen->Find("Items")}};
        constexpr int kClearOfTheShark = 2;  // the first ones; a large shark's fin may rise behind the title
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(Where(shape));
            Screen::Resize(shape.width, shape.height);
            RunSeconds(1);
            const std::vector<Rect> sharkBoxes = equip()->sharkLoader->OutlineOnScreen();
            ASSERT_FALSE(sharkBoxes.empty());
            for (auto one = std::begin(parts); one != std::end(parts); ++one) {
                const Rect rect = ScreenRectOf(*one->second);
                EXPECT_TRUE(InTheWindow(rect, shape)) << one->first;
                if (one < std::begin(parts) + kClearOfTheShark) {
                    const std::optional<Rect> shared = Overlapping(rect, sharkBoxes);
                    EXPECT_FALSE(shared) << one->first << " lies over the shark by " << shared->width << " x "
                                         << shared->height;
                }
                for (auto other = one + 1; other != std::end(parts); ++other) {
                    EXPECT_FALSE(Overlapping(rect, {ScreenRectOf(*other->second)}))
                        << one->first << " lies over " << other->first;
                }
            }
            game.Screenshot(fmt::format("duel-equip-{}-{}x{}", EnumName(shark), shape.width, shape.height));
        }
        Screen::Resize(kUsual.width, kUsual.height);
    }
}

/// Whether a label shows the whole of its text, with nothing cut off its end.
bool ShowsItWhole(const Label& label) {
    const std::u32string text = Text::Decode(label.GetText());
    const std::vector<PlacedCharacter>& shown = label.Shaped().characters;
    return shown.size() == text.size() && std::ranges::equal(shown, text, {}, &PlacedCharacter::code, {});
}

/// Every card of every tab of the equipment panel shows its item's whole name beside the badge that marks a new item,
/// in every shape.
TEST(EquipmentShapes, EveryCardShowsItsItemsWholeNameBesideTheNewBadge) {
    Game game;
    game.GoToMainMenu();
    game.Tap("BtnEquip");
    RunSeconds(1);
    int tabs = 0;
    for (const char* tab : {"TabPacks", "TabItemsSet", "TabSkins", "TabBabies", "TabHat", "TabFace", "TabNeck",
                            "TabFin", "TabBody", "TabBelly", "TabMisc"}) {
        SCOPED_TRACE(tab);
        const Handle<GameObject> button = GameObject::Find(tab);
        if (!button || !button->ActiveInHierarchy()) continue;
        game.Tap(tab);
        RunSeconds(1);
        const std::vector<Handle<MenuEdit_ItemView>> cards = FindComponents<MenuEdit_ItemView>();
        tabs += !cards.empty();
        for (const Handle<MenuEdit_ItemView>& card : cards) {
            card->GetTransform()->FindDescendant("New")->GetGameObject()->SetActive(true);
        }
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(Where(shape));
            Screen::Resize(shape.width, shape.height);
            RunSeconds(0.5);
            for (const Handle<MenuEdit_ItemView>& card : cards) {
                const Handle<Label> name = card->GetTransform()->FindDescendant("ItemName")->GetComponent<Label>();
                if (!name->GetGameObject()->ActiveInHierarchy()) continue;
                EXPECT_EQ(name->GetText(), card->m_shopItem->LocalisedName());
                EXPECT_TRUE(ShowsItWhole(*name)) << name->GetText();
            }
            game.Screenshot(fmt::format("equipment-{}-{}x{}", tab, shape.width, shape.height));
        }
    }
    EXPECT_GE(tabs, 8);
    Screen::Resize(kUsual.width, kUsual.height);
}

/// The box round the glyphs that a label draws, in screen pixels.
Rect GlyphsOnScreen(const Label& label) {
    const TextLayout& shaped = label.Shaped();
    const Rect rect = ScreenRectOf(label);
    const Rect local = label.GetRectTransform()->LocalRect();
    const float scale = rect.width / local.width;  // the counters stand upright and unrotated
    std::optional<Rect> box;
    for (size_t index = 0; index < shaped.characters.size(); ++index) {
        if (shaped.characters[index].code <= U' ') continue;
        const Rect glyph = shaped.CharacterBox(static_cast<int>(index));
        const Rect onScreen{rect.x + (glyph.x - local.x) * scale, rect.y + (glyph.y - local.y) * scale,
                            glyph.width * scale, glyph.height * scale};
        box = box ? Tarvo::RectExtensions::CombineRect(*box, onScreen) : onScreen;
    }
    return box.value_or(Rect{});
}

/// The widest balances that the menus' counters show stay clear of their plus buttons and of the glow round a plus
/// that a key or a gamepad has chosen.
TEST(CurrencyShapes, TheWidestBalancesStayClearOfTheirPlusButtons) {
    Game game;
    game.GoToMainMenu();
    const Handle<UICurrency> bar = FindComponent<UICurrency>();
    ASSERT_TRUE(bar && bar->GetGameObject()->ActiveInHierarchy());
    struct Case {
        int coins, gems;
    };
    for (const auto [coins, gems] : {Case{897'500, 90'000}, {999'999, 99'999}}) {
        CurrencyManager::Instance()->SetCurrency(coins, ECurrencyType::Coins);
        CurrencyManager::Instance()->SetCurrency(gems, ECurrencyType::Gems);
        RunSeconds(2);  // the counters count up to it
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(fmt::format("{} and {} at {}", coins, gems, Where(shape)));
            Screen::Resize(shape.width, shape.height);
            RunSeconds(0.5);
            for (const auto& [label, plus] :
                 {std::pair{bar->m_goldLabel, bar->m_goldButton}, {bar->m_gemsLabel, bar->m_gemsButton}}) {
                const Rect glyphs = GlyphsOnScreen(*label);
                const Rect glow = ScreenRectOf(*plus->GetTransform()->FindDescendant("Focus"));
                EXPECT_LT(glyphs.XMax(), glow.x) << label->GetText() << " reaches under its plus";
                EXPECT_GE(glyphs.x, ScreenRectOf(*label->GetTransform()->Parent()).x) << label->GetText();
            }
            game.Screenshot(fmt::format("currency-{}-{}x{}", gems, shape.width, shape.height));
        }
    }
    Screen::Resize(kUsual.width, kUsual.height);
}

/// A text that floats through the world, as a gate's message for a shark too small for it, passes over the HUD: over
/// the score's bar and the counters, which it may cross near the top of the window, rather than under them.
TEST(RunShapes, AFloatingMessageIsDrawnOverTheHud) {
    Game game;
    game.StartRun();
    RunSeconds(1);
    // Where a gate near the top of the window puts it: in the world behind the score's bar.
    const Handle<Camera> camera = GameLogic::gameCamera()->VantorCamera();
    const Rect bar = ScreenRectOf(*GameObject::Find("Hud/GoldRush"));
    const float depth = camera->WorldToScreenPoint(GameLogic::player()->position()).z;
    const Vector3 gate = camera->ScreenToWorldPoint(Vector3(bar.x + bar.width / 2, bar.y + bar.height / 2, depth));
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    messages->ShowMessage(ScreenMessage::EPresetStyle::Floating, Localization::instance()->Get("IG_PORTAL_LOCKED"),
                          messages->m_defaultColor, messages->m_defaultMaterial, Vector3(0, 0.001f, 0), gate);
    RunFrames(2);
    game.Screenshot("gate-message-over-the-bar");
    const Handle<TextPreset> shown = [&] {
        for (const Handle<TextPreset>& slot : messages->GetComponentsInChildren<TextPreset>()) {
            if (slot->IsActive() && slot->m_velocity != Vector3(0)) return slot;
        }
        return Handle<TextPreset>();
    }();
    ASSERT_TRUE(shown);
    CanvasContents contents;
    contents.Gather(*Canvas::RootOf(*shown));
    const std::vector<CanvasContents::Item>& items = contents.Items();
    const auto index = [&](const Handle<Transform>& graphic) {
        return std::ranges::find(items, graphic, [](const auto& item) { return item.graphic->GetTransform(); }) -
               items.begin();
    };
    const std::ptrdiff_t message = index(shown->m_label->GetTransform());
    ASSERT_LT(message, std::ssize(items));
    int seen = 0;
    for (const char* under : {"Hud/Score", "Hud/GoldRush", "HUD_ingame(Clone)/Currency"}) {
        const Handle<GameObject> panel = GameObject::Find(under);
        ASSERT_TRUE(panel) << under;
        for (const Handle<Graphic>& graphic : panel->GetComponentsInChildren<Graphic>()) {
            const std::ptrdiff_t at = index(graphic->GetTransform());
            if (at == std::ssize(items)) continue;
            ++seen;
            EXPECT_LT(at, message) << graphic->GetGameObject()->Name() << " of " << under
                                   << " is drawn over the message";
        }
    }
    EXPECT_GT(seen, 3);
}

}  // namespace
