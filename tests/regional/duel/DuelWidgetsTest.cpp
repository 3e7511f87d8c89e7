#include "engine/ui/Label.h"
#include "regional/duel/QRVCountdownRealtime.h"
#include "regional/duel/QRVIndexGenerator.h"
#include "regional/duel/QRVQuantities.h"
#include "support/Testing.h"

TEST(DuelWidgets, ANumberCountsOverEightTenthsOfASecondOrJumps) {
    const Handle<GameObject> object = GameObject::Create("Amount");
    const Handle<Label> text = object->AddComponent<Label>();
    const Handle<QRV::QRVQuantities> number = object->AddComponent<QRV::QRVQuantities>();
    number->setQuantities(100, false);
    EXPECT_EQ(text->GetText(), "100");
    number->setQuantities(2200, true);
    EXPECT_EQ(number->amount(), 2200);
    RunSeconds(0.4);
    EXPECT_NEAR(number->curAmount, 1150, 60);
    RunSeconds(0.5);
    EXPECT_EQ(number->curAmount, 2200);
    EXPECT_EQ(text->GetText(), "2,200");
}

TEST(DuelWidgets, ACountdownShowsWhatIsLeftAndCompletesOnce) {
    const Handle<GameObject> object = GameObject::Create("Countdown");
    const Handle<Label> text = object->AddComponent<Label>();
    const Handle<QRV::QRVCountdownRealtime> countdown = object->AddComponent<QRV::QRVCountdownRealtime>();
    int completed = 0;
    countdown->CountdownComplete += {object, [&completed] { ++completed; }};
    countdown->setCountdownTime(30);
    EXPECT_EQ(countdown->seconds, 30);
    const std::string atStart = text->GetText();
    RunSeconds(10);
    EXPECT_NE(text->GetText(), atStart);
    RunSeconds(21);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(countdown->Enabled());
    RunSeconds(5);
    EXPECT_EQ(completed, 1);
}

TEST(DuelWidgets, TheIndexRunsRoundItsList) {
    QRV::QRVIndexGenerator heads(14);
    heads.curIndex = 13;
    EXPECT_EQ(heads.next(), 0);
    EXPECT_EQ(heads.next(), 1);
    const int start = heads.random();
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 14);
    EXPECT_EQ(QRV::QRVIndexGenerator(-3).maxIndex, 0);
}
