/*
 * Tests how an event list behaves when its listeners change the list, or fire it again, from
 * inside a delivery. The fixture registers three probes in the order a, b, c; a probe records what
 * it hears and may then run a callback that edits the list.
 */
#include "foundation/events/ListEventListener.h"

#include "liveops/gameevents/GameEventsManagersController.h"

namespace {

struct Probe : Object, Tarvo::IEventListener<int> {
    void EventFired(const int& event) override {
        heard.push_back(event);
        // The callback is taken out before it runs, so an event fired from inside it cannot start
        // it again.
        if (auto once = std::exchange(onEvent, nullptr)) once();
    }
    std::vector<int> heard;
    std::function<void()> onEvent;
};

struct ListenerList : testing::Test {
    ListenerList() {
        for (const Ref<Probe>& probe : {a, b, c}) list->AddListener(probe);
    }
    Ref<Tarvo::ListEventListener<int>> list = New<Tarvo::ListEventListener<int>>();
    Ref<Probe> a = New<Probe>(), b = New<Probe>(), c = New<Probe>();
};

}  // namespace

using testing::ElementsAre;

TEST_F(ListenerList, NobodyIsSkippedWhenListenersLeaveDuringADelivery) {
    b->onEvent = [this] {
        list->RemoveListener(a);
        list->RemoveListener(b);
        list->EventFired(2);
    };
    // The inner event 2 reaches c before the outer delivery of 1 gets there, hence the order 2, 1.
    list->EventFired(1);
    EXPECT_THAT(b->heard, ElementsAre(1));
    EXPECT_THAT(c->heard, ElementsAre(2, 1));
}

TEST_F(ListenerList, ANewcomerHearsTheEventAndALeaverDoesNot) {
    Ref<Probe> late = New<Probe>();
    a->onEvent = [&] {
        list->RemoveListener(c);
        list->AddListener(late);
        // Adding b a second time must not make it hear the event twice.
        list->AddListener(b);
    };
    list->EventFired(1);
    EXPECT_THAT(b->heard, ElementsAre(1));
    EXPECT_THAT(c->heard, ElementsAre());
    EXPECT_THAT(late->heard, ElementsAre(1));
}

TEST_F(ListenerList, IsSilentDuringAGameEvent) {
    GameEventsManagersController::Instance()->IsPlayingGameEvent = true;
    list->EventFired(1);
    EXPECT_THAT(a->heard, ElementsAre());
}
