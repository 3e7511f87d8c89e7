/*
 * Tests three menu parts on their own: a loader that answers those waiting for icons, a row that
 * snaps to an element, and a button that pulses. The loader reads pictures provided in memory, the
 * other two stand on trees built from text. Time advances only where a test runs frames, so each
 * can look at a state halfway through.
 */
#include "engine/render/Sprite.h"
#include "engine/resources/Content.h"
#include "engine/ui/RectTransform.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/mainmenu/ScrollSnapContent.h"
#include "frontend/mainmenu/SelectableButtonTweenPlayer.h"
#include "sharks/SharkType.h"
#include "support/Testing.h"
#include "support/Trees.h"

TEST(SharkIconsLoader, AnswersThoseWhoWaitEvenWhenTheLoadFails) {
    constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)";
    Content::Provide("resources/Textures/SharkIcons/SharkDiscount/SD_shark_reef.svg", kPicture);
    // Unreadable on purpose of the test: this one picture makes the whole load fail while the
    // reef's is good.
    Content::Provide("resources/Textures/SharkIcons/SharkDiscount/SD_shark_mako.svg", "[damaged");
    std::map<SharkType, bool> found;
    const auto loader = MENUS::SharkIconsLoader::Instance();
    for (const SharkType shark : {SharkType::reef, SharkType::tiger}) {
        const auto note = [&found, shark](MENUS::SharkIconsLoader::Answer icon) { found[shark] = icon.has_value(); };
        loader->GetWhenLoaded(shark, {kNoOwner, note});
    }
    RunFrames(3);
    EXPECT_TRUE(found.empty()) << "the load has not begun";

    const Task<> load = loader->LoadAsync();
    RunFrames(10);
    ASSERT_TRUE(load.IsFinished());
    // Result passes on the load's failure, yet both callers have been answered: reef with its
    // picture, tiger with none.
    EXPECT_ANY_THROW(load.Result());
    EXPECT_EQ(found, (std::map<SharkType, bool>{{SharkType::reef, true}, {SharkType::tiger, false}}));
}

TEST(ScrollSnapContent, SettlesOnTheNearestElementOnceLetGo) {
    const Tree tree(R"(
RectTransform: {}
ScrollSnapContent: {m_content: Row, m_center: .}
children:
  Row: {children: {A: {}, B: {RectTransform: {position: [100, 0]}}, C: {RectTransform: {position: [200, 0]}}}}
)");
    const Handle<ScrollSnapContent> snap = tree.Get<ScrollSnapContent>();
    const Handle<RectTransform> row = tree.Get<RectTransform>("Row");
    snap->Setup();
    // The elements stand at 0, 100 and 200, so the row rests at 0, -100 or -200. From -40 the
    // nearest is the first, from -60 the second; -150 lies halfway and goes on to the third.
    for (const auto [letGoAt, element] : {std::pair{-40.0f, 0}, {-150.0f, 2}, {-60.0f, 1}}) {
        snap->StartDrag();
        row->SetAnchoredPosition({letGoAt, 0});
        // While the drag lasts the row must stay where it was put, with no pull towards an
        // element.
        RunFrames(5);
        EXPECT_EQ(row->AnchoredPosition().x, letGoAt);
        snap->EndDrag();
        RunSeconds(1);
        EXPECT_EQ(snap->GetCurrendIndex(), element);
        EXPECT_NEAR(row->AnchoredPosition().x, -100.0f * element, 0.1f);
    }
}

TEST(SelectableButtonTweenPlayer, PulsesWhileSelectedAndAlwaysSettles) {
    const Tree tree(
        "SelectableButtonTweenPlayer: {TransformPivot: ., SelectedConfiguration: {}, DeselectedConfiguration: {}}");
    const Handle<GameObject> button = tree.root;
    const auto player = button->GetComponent<SelectableButtonTweenPlayer>();
    player->OnSelect();
    RunSeconds(1.5);
    EXPECT_NEAR(button->GetTransform()->LocalScale().x, 1.2f, 0.01f);
    // Reversed twice within one frame and again 0.15 seconds later, so tweens are cut off midway;
    // leftovers of any of them would show in the final scale or tilt.
    player->OnDeselect();
    player->OnSelect();
    RunSeconds(0.15);
    player->OnDeselect();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);
    // A level right-hand axis means that no rotation is left.
    EXPECT_NEAR(button->GetTransform()->Right().y, 0, 1e-4f);
}
