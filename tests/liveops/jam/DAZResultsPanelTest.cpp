/*
 * Drives the jam's results panel through its animation and checks where the bar stands before,
 * during and after it. The fixture builds a jam and a bare panel by hand, and both tests then call
 * Play, step game time with RunSeconds and read the bar width, the label and the number of
 * callbacks.
 */
#include "liveops/jam/DAZResultsPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"

namespace {

class DAZResultsPanelTest : public GameEventTest {
protected:
    DAZResultsPanelTest() {
        GameEventsManagersController& controller = *GameEventsManagersController::Instance();
        controller.GameEventManager = nullptr;
        controller.InitGameEventManager(Json::Parse(R"({"GameEventClass": "DAZManager", "TotalGarbageToCollect": 90,
            "GarbageSegmentGoals": 1, "TokensAmountPerGoal": "5"})"),
                                        RunningGameEventRecord("jam1"));
        m_jam = controller.GameEventManager.As<DAZManager>();
        // The JSON names no good-action target, so the 20 in the expected "5/20" comes from the
        // manager itself.
        m_jam->GoodActionsDone = 5;  // 3 before the run, 2 in it
        m_jam->GoodActionsDoneCurrentRun = 2;

        // The results screen keeps the panel hidden until it is due.
        const Handle<GameObject> hidden = GameObject::Create("Results", nullptr, RectTransform::StaticType());
        // Deactivating the parent before the component is added lets m_amount and m_fillRect be
        // assigned first; the panel becomes active in the scene at the last line, with its jam and
        // its references in place.
        hidden->SetActive(false);
        const Handle<GameObject> panel =
            GameObject::Create("JamPanel", hidden->GetTransform(), RectTransform::StaticType());
        m_panel = panel->AddComponent<DAZResultsPanel>();
        m_panel->m_amount =
            GameObject::Create("Amount", panel->GetTransform(), RectTransform::StaticType())->AddComponent<Label>();
        m_fill =
            RectTransform::Require(*GameObject::Create("Fill", panel->GetTransform(), RectTransform::StaticType()));
        m_fill->SetSizeDelta({400, 20});
        m_panel->m_fillRect = m_fill;
        hidden->SetActive(true);
    }
    float Fill() const { return m_fill->SizeDelta().x; }

    Ref<DAZManager> m_jam;
    Handle<DAZResultsPanel> m_panel;
    Handle<RectTransform> m_fill;
};

}  // namespace

TEST_F(DAZResultsPanelTest, CountsTheRunsGoodActionsOntoTheBar) {
    // The bar starts at 5 - 2 = 3 actions, 60 of 400 units, while the label already reads the
    // total.
    EXPECT_FLOAT_EQ(Fill(), 400.0f * 3 / 20);
    EXPECT_EQ(m_panel->m_amount->GetText(), "5/20");
    int calls = 0;
    m_panel->Play({m_panel, [&calls] { ++calls; }});
    RunSeconds(1.02);  // the slide
    EXPECT_FLOAT_EQ(Fill(), 400.0f * 3 / 20);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(Fill(), 400.0f * 5 / 20);
    EXPECT_EQ(m_panel->m_amount->GetText(), "5/20");
    EXPECT_FLOAT_EQ(RectTransform::Require(*m_panel)->AnchoredPosition().y, -194);
    EXPECT_EQ(calls, 1);
}

TEST_F(DAZResultsPanelTest, ASkipEndsOnTheTotal) {
    int calls = 0;
    m_panel->Play({m_panel, [&calls] { ++calls; }});
    // Skipping moves the bar to 100 units at once but leaves the callback to come later, still a
    // single time.
    m_panel->ShowFinal();
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Fill(), 400.0f * 5 / 20);
    EXPECT_EQ(m_panel->m_amount->GetText(), "5/20");
    RunSeconds(1.1);
    EXPECT_EQ(calls, 1);  // the results go on
}
