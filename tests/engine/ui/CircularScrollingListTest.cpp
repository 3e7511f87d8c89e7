#include "engine/ui/controls/CircularScrollingList.h"

#include "engine/core/Register.h"
#include "engine/ui/ControlsFixture.h"

namespace engine {
namespace {

using namespace UiInput;

std::string boxNotes;

struct Number : ListContent {
    explicit Number(int value) : value(value) {}
    int value;
};

/// Notes the content that it is given.
class NumberBox : public ListBox {
    void UpdateDisplayContent(const Ref<ListContent>& content) override {
        boxNotes += std::to_string(content.As<Number>()->value);
    }
    REGISTERED(NumberBox, ListBox);
};

REGISTER(NumberBox) {}

/// A list 300 wide at x 100 with three boxes 300 apart, over contents that it numbers.
class CircularScrollingListTest : public ControlsFixture, public ListContentProvider {
protected:
    CircularScrollingListTest() {
        for (const char* name : {"A", "B", "C"}) Add<NumberBox>(name, {0, 0, 300, 200}, list);
        list->boxDistance = 300;
        list->onMovementStart += {kNoOwner, [] { boxNotes += "("; }};
        list->onMovementEnd += {kNoOwner, [] { boxNotes += ")"; }};
        list->onFocusingBoxChanged += {kNoOwner, [](Handle<ListBox>, Handle<ListBox> now) {
                                           boxNotes += "@" + (now ? now->GetGameObject()->Name() : "-");
                                       }};
    }

    static std::string Take() { return std::exchange(boxNotes, ""); }
    int GetContentCount() override { return count; }
    Ref<ListContent> GetListContent(int index) override { return New<Number>(index * 10); }

    /// The content ids that the boxes show, or '-' where a box is hidden.
    std::string Shown() const {
        std::string shown;
        for (const Handle<ListBox>& box : list->GetComponentsInChildren<ListBox>(Inactive::Include)) {
            shown += box->GetGameObject()->ActiveSelf() ? std::to_string(box->ContentID()) : "-";
        }
        return shown;
    }

    int count = 4;
    Handle<CircularScrollingList> list = Add<CircularScrollingList>("List", {100, 100, 300, 200});
};

TEST_F(CircularScrollingListTest, PassesItsBoxesRoundThePlacesAroundTheFocus) {
    list->Initialize(*this);
    // The places -1, 0 and 1 use the boxes C, A and B: the last content is on the left of the first.
    EXPECT_EQ(Shown(), "013");
    EXPECT_EQ(Take(), "30010@A");

    list->SelectContentID(3);  // the shorter way, back by one
    RunSeconds(1);
    EXPECT_EQ(list->GetFocusingContentID(), 3);
    EXPECT_FLOAT_EQ(list->Position(), -1);
    EXPECT_EQ(Shown(), "023");
    EXPECT_EQ(Take(), "(20@C)");

    list->SelectContentID(0);  // forward again, past the end
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list->Position(), 0);
    EXPECT_EQ(Take(), "(10@A)");
}

TEST_F(CircularScrollingListTest, ALinearListStopsAtItsEnds) {
    list->listType = CircularListType::Linear;
    list->overshootFactor = 0;
    list->Initialize(*this);
    EXPECT_EQ(Shown(), "01-");
    Take();

    Drag({250, 200}, {550, 200});  // a box's width to the right, where nothing lies
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list->Position(), 0);
    EXPECT_EQ(Take(), "()");

    Drag({350, 200}, {150, 200});
    RunSeconds(1);
    EXPECT_EQ(list->GetFocusingContentID(), 1);
    EXPECT_EQ(Shown(), "012");
    EXPECT_EQ(Take(), "(20@B)");

    count = 1;
    list->Initialize(*this);
    EXPECT_EQ(Shown(), "0--");
    list->SelectContentID(0);
    RunSeconds(1);
    EXPECT_EQ(list->GetFocusingContentID(), 0);
}

}  // namespace
}  // namespace engine
