/*
 * Opens the tips popup over an event of five tips and checks its list, its claims and the gliding
 * of its category tabs. The fixture creates the input, the UI root, the event manager and the
 * popup in that order, and marks two tips as found before the popup's Setup runs. Claims go
 * through the entry views and are checked against the player's balances, the event's token states
 * and the tab badges.
 */
#include "liveops/gameevents/Popup_DAZ_2023_Tips.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/gameevents/DAZ2023TipViews.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/input/InputManager.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using TokenState = GameEventsManager2023::TipToken::EState;

// Five tips of three categories; the two of the second pay 3 gems and 50 coins.
constexpr std::string_view kTips = R"({"GameEventClass": "GameEventsManager2023", "GameMode": "halloween",
  "TotalEventPointsToCollect": 400, "EventPointsSegmentGoals": 4, "Rewards": ["Coins:1"],
  "Tips": {"Tokens": [{"category": 1, "title": "T1"}, {"category": 1, "title": "T2"},
                      {"category": 2, "title": "T3", "reward": "Gems:3"}, {"category": 2, "title": "T4", "reward": "Coins:50"},
                      {"category": 3, "title": "T5"}]}})";

// Each test starts with the popup open and two tips, T3 and T4, ready to be claimed.
class TipsPopupTest : public GameEventTest {
protected:
    TipsPopupTest() {
        AllowError("Rozu.SaveGame");
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
        GameEventsManagersController::Instance()->InitGameEventManager(Json::Parse(kTips),
                                                                       RunningGameEventRecord("halloween1"));
        event = GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
        // The indices count from zero, so 2 and 3 are T3 and T4. Both are of category 2 in the
        // JSON, which is tab 1 in the popup, where tabs also count from zero.
        for (const int found : {2, 3}) (*event->TipsTokens())[found]->state = TokenState::TokenFound;
        popup = PopupManager::Instance()->OpenPopup<Popup_DAZ_2023_Tips>(EPopupType::DAZ_Halloween_Tips);
        popup->Setup();
        RunFrames(2);
    }

    // The tests rely on the order of the result, which follows the list: entry 0 is T1 and entry 2
    // is T3.
    std::vector<Handle<DAZ2023TipTokensView>> Entries() const {
        std::vector<Handle<DAZ2023TipTokensView>> entries;
        for (const Handle<DAZ2023TipTokensView>& entry : popup->GetComponentsInChildren<DAZ2023TipTokensView>())
            entries.push_back(entry);
        return entries;
    }
    // Takes the tab's index from zero. Answering "none" for an inactive globe keeps a hidden badge
    // apart from one with leftover text.
    std::string Badge(int category) const {
        const Handle<DAZ2023TipCategoryView> tab = popup->CategoryView(category);
        return tab->m_notificationGlobe->ActiveSelf() ? tab->m_notificationText->GetText() : "none";
    }

    Ref<GameEventsManager2023> event;
    Handle<Popup_DAZ_2023_Tips> popup;
};

}  // namespace

TEST_F(TipsPopupTest, ListsTheTipsUnderTheirTitlesAndPaysAFoundOneOnce) {
    std::vector<std::string> order;
    const Handle<GameObject> content = Util::FindSubObject(popup->GetGameObject(), "Content");
    for (const Handle<Transform>& child : Util::GetImmediateChildren(content->GetTransform())) {
        // Inactive children do not show in the list, so they have no place in the expected order.
        if (!child->GetGameObject()->ActiveSelf()) continue;
        const Handle<DAZ2023TipTokensView> tip = child->GetComponent<DAZ2023TipTokensView>();
        // A child with a tip view is a tip and keeps its text in "Title"; one without is a
        // category heading and keeps it in "Text".
        order.push_back(tip ? Util::FindSubObject<Label>(child->GetGameObject(), "Title")->GetText()
                            : Util::FindSubObject<Label>(child->GetGameObject(), "Text")->GetText());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"海洋生物", "T1", "T2", "珊瑚与海草", "T3", "T4", "海洋垃圾", "T5"}));
    EXPECT_EQ(Badge(0), "none");
    EXPECT_EQ(Badge(1), "2");

    const int gems = sharks->PremiumCurrency;
    Entries()[2]->OnButton_Claim();
    // The second claim must pay nothing: the balance rises by 3 gems, not 6, and the tab's badge
    // drops from 2 to 1, with T4 still to claim.
    Entries()[2]->OnButton_Claim();
    EXPECT_EQ(sharks->PremiumCurrency, gems + 3);
    EXPECT_EQ((*event->TipsTokens())[2]->state, TokenState::TokenRewarded);
    EXPECT_EQ(Badge(1), "1");

    // A tip not found yet is refused with a notice.
    const int coins = sharks->Currency;
    Entries()[0]->OnButton_Claim();
    EXPECT_EQ(sharks->Currency, coins);
    EXPECT_EQ((*event->TipsTokens())[0]->state, TokenState::TokenNotFound);
}

TEST_F(TipsPopupTest, ATabGlidesItsTitleToTheTopAThirdAtATime) {
    // Lets the popup settle, so that the glide is measured from rest.
    RunSeconds(1);
    popup->CategoryView(2)->OnButton_Category();
    EXPECT_EQ(popup->CategorySelected(), 2);
    EXPECT_TRUE(popup->CategoryView(2)->m_base->ActiveSelf());
    EXPECT_FALSE(popup->CategoryView(0)->m_base->ActiveSelf());
    const Handle<GameObject> content = Util::FindSubObject(popup->GetGameObject(), "Content");
    std::vector<float> titles;
    for (const Handle<Transform>& child : Util::GetImmediateChildren(content->GetTransform())) {
        // Keeps the category headings alone. Their y values grow more negative down the list, so
        // minus a heading's y is the scroll position that would bring it to the top.
        if (child->GetGameObject()->ActiveSelf() && !child->GetComponent<DAZ2023TipTokensView>())
            titles.push_back(RectTransform::Require(*child)->AnchoredPosition().y);
    }
    ASSERT_EQ(titles.size(), 3u);
    const Handle<RectTransform> scrolled = RectTransform::Require(*content);
    // Read after the tab is pressed but before a frame runs, so that the first step can be
    // measured by itself.
    const float start = scrolled->AnchoredPosition().y;
    RunFrames(1);
    // One frame covers a third of the way that is left. With a start of 0 and a heading at y -300,
    // the first frame would move the list by 100.
    EXPECT_NEAR(scrolled->AnchoredPosition().y - start, (-titles[2] - start) / 3, 1);
    // The list is too short for the last title to reach the top: it glides as far as the list goes, never past.
    RunSeconds(2);
    // The resting place lies beyond the second heading's position and at most one unit past the
    // third's.
    EXPECT_GT(scrolled->AnchoredPosition().y, -titles[1]);
    EXPECT_LE(scrolled->AnchoredPosition().y, -titles[2] + 1);
}
