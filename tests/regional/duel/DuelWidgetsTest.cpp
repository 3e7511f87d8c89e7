/*
 * Tests the small duel widgets one by one, most of them on bare game objects that carry just the
 * components they need. Time moves when a test calls RunSeconds or RunFrames, so values read
 * straight after a call show what happens at once, and values read later show what an animation or
 * timer has done. The points counter, the layer under the sharks and the rolling card also depend
 * on shared managers, which outlive a single widget.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "regional/duel/Popup_UpdateName.h"
#include "regional/duel/ProfileInfo.h"
#include "regional/duel/QRVCountdownRealtime.h"
#include "regional/duel/QRVCurrencyUI.h"
#include "regional/duel/QRVIndexGenerator.h"
#include "regional/duel/QRVPointAmount.h"
#include "regional/duel/QRVPointController.h"
#include "regional/duel/QRVQuantities.h"
#include "regional/duel/UIUnderShark.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/widgets/Tween.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

TEST(DuelWidgets, ANumberCountsOverEightTenthsOfASecondOrJumps) {
    const Handle<GameObject> object = GameObject::Create("Amount");
    const Handle<Label> text = object->AddComponent<Label>();
    const Handle<QRV::QRVQuantities> number = object->AddComponent<QRV::QRVQuantities>();
    number->setQuantities(100, false);
    EXPECT_EQ(text->GetText(), "100");
    number->setQuantities(2200, true);
    // amount() gives the target at once, while curAmount and the text are still on their way to
    // it.
    EXPECT_EQ(number->amount(), 2200);
    RunSeconds(0.4);
    // Half of the 0.8 seconds has passed, so the value is halfway from 100 to 2200, at 1150. The
    // count moves 2625 a second, so the margin of 60 allows for about 0.02 seconds of frame
    // timing.
    EXPECT_NEAR(number->curAmount, 1150, 60);
    RunSeconds(0.5);
    // After 0.9 seconds the count is over and must rest exactly on its target.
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
    // Compares with the text at the start rather than a fixed string, so the test does not depend
    // on how the time is written.
    EXPECT_NE(text->GetText(), atStart);
    // 10 and 21 seconds make 31, one more than the countdown, so it must have completed by now.
    RunSeconds(21);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(countdown->Enabled());
    // Time goes on after the end to show that the event is not raised again.
    RunSeconds(5);
    EXPECT_EQ(completed, 1);
}

TEST(DuelWidgets, TheIndexRunsRoundItsList) {
    QRV::QRVIndexGenerator heads(14);
    // 13 is the last index of a list of 14, so the next one wraps to 0.
    heads.curIndex = 13;
    EXPECT_EQ(heads.next(), 0);
    EXPECT_EQ(heads.next(), 1);
    const int start = heads.random();
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 14);
    // A negative size is taken as an empty list.
    EXPECT_EQ(QRV::QRVIndexGenerator(-3).maxIndex, 0);
}

namespace {

// Uses the prefab because the panel needs its counters, icons and their parents wired together.
Handle<QRV::QRVCurrencyUI> CurrencyPanel() {
    return Instantiate(Resources::Load<GameObject>("Prefabs/Regional/DuelSideAmounts"))
        ->GetComponent<QRV::QRVCurrencyUI>();
}

bool PanelShown(const Handle<QRV::QRVQuantities>& counter) {
    // A counter is hidden by switching off its parent object, so the state has to be read there
    // and not on the counter.
    return counter->GetTransform()->Parent()->GetGameObject()->ActiveSelf();
}

}  // namespace

TEST(DuelWidgets, ASidesAmountsHideWhatItDoesNotReceive) {
    const Handle<QRV::QRVCurrencyUI> side = CurrencyPanel();
    // The arguments are the amount, whether it is gems, whether it is coins, and the points. An
    // amount of 0 hides its panel, and so do 0 points.
    side->showQuantities(0, false, false, 25);
    EXPECT_FALSE(PanelShown(side->quantities));
    EXPECT_TRUE(PanelShown(side->pointAmount));
    EXPECT_EQ(side->pointAmount->quantities->GetText(), "25");

    side->showQuantities(1500, true, false, 0);
    EXPECT_TRUE(PanelShown(side->quantities));
    EXPECT_FALSE(PanelShown(side->pointAmount));
    EXPECT_TRUE(side->gem->ActiveSelf());
    EXPECT_FALSE(side->coin->ActiveSelf());
    EXPECT_EQ(side->quantities->quantities->GetText(), "1,500");

    side->showQuantities(300, false, true, 10);
    EXPECT_TRUE(side->coin->ActiveSelf());
    EXPECT_FALSE(side->gem->ActiveSelf());
    // The panel showed 1,500 before this call, so the text gets a second, longer than the 0.8
    // seconds a count takes, to settle on 300.
    RunSeconds(1);
    EXPECT_EQ(side->quantities->quantities->GetText(), "300");
    side->showEffect();  // nothing to fly to without a currency bar or a points menu; it must not throw
}

TEST(DuelWidgets, ThePointsCounterCountsOnlyAChangedBalance) {
    standins::StartServers();
    // The counter takes its balance from this shared controller, which therefore has to be in
    // place before createOn.
    QRV::QRVManager::Instance()->pointController = New<QRV::QRVPointController>();
    QRV::QRVPointController& points = *QRV::QRVManager::Instance()->pointController;
    points.point = 120;
    const Handle<GameObject> parent = GameObject::Create("Menu");
    const Handle<QRV::QRVPointAmount> counter = QRV::QRVPointAmount::createOn(parent->GetTransform());
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->pointAmount->quantities->GetText(), "120");

    points.point = 80;
    // isDirty marks a changed balance. updateAmount clears the flag and counts to the new value,
    // so 120 is still current right after the call.
    points.isDirty = true;
    counter->updateAmount();
    EXPECT_FALSE(points.isDirty);
    EXPECT_EQ(counter->pointAmount->curAmount, 120);  // counting down from what was shown
    RunSeconds(1);
    EXPECT_EQ(counter->pointAmount->quantities->GetText(), "80");

    points.point = 2000;
    // The flag is not set this time, so the new balance is shown at once without counting.
    counter->updateAmount();
    EXPECT_EQ(counter->pointAmount->quantities->GetText(), "2,000");
    EXPECT_EQ(counter->poinTargetPosition(), counter->tween->GetTransform()->Position());
}

TEST(DuelWidgets, TheLayerUnderTheSharksShowsWhileItHoldsACard) {
    const Handle<QRV::UIUnderShark> layer = QRV::UIUnderShark::Instance();
    const Handle<GameObject> root = GameObject::Create("Root");
    layer->init(root->GetTransform());
    EXPECT_EQ(layer->GetTransform()->Parent(), root->GetTransform());
    EXPECT_FALSE(layer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(layer->cameraUI->Enabled());

    const Handle<GameObject> first = GameObject::Create("First");
    const Handle<GameObject> second = GameObject::Create("Second");
    layer->add(first->GetTransform());
    layer->add(second->GetTransform());
    EXPECT_TRUE(layer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(layer->cameraUI->Enabled());
    EXPECT_EQ(first->GetTransform()->Parent(), layer->canvas);

    // One card is still held, so the layer and its camera stay on until the second is removed as
    // well.
    layer->Delete(first->GetTransform());
    EXPECT_TRUE(layer->GetGameObject()->ActiveSelf());
    layer->Delete(second->GetTransform());
    EXPECT_FALSE(layer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(layer->cameraUI->Enabled());
    // Delete also destroys the card; its handle is checked a frame later.
    RunFrames(1);
    EXPECT_FALSE(first);

    // An emptied layer must come back for the next card.
    layer->add(GameObject::Create("Again")->GetTransform());
    EXPECT_TRUE(layer->cameraUI->Enabled());
}

TEST(DuelWidgets, ACardRollsThroughTheHeadsEverySecondUntilItIsSet) {
    std::map<std::string, Ref<Sprite>> heads;
    for (int head = 1; head <= QRV::Popup_UpdateName::profileAmount; ++head)
        heads["head" + std::to_string(head)] = New<Sprite>(New<Texture>(Bitmap(4, 4)));
    // This head is in the dictionary but has no place in the rolling, which runs from head1 to
    // head14.
    heads["head7_tiger"] = New<Sprite>(New<Texture>(Bitmap(4, 4)));
    QRV::QRVSharkCameraManager::Instance()->m_allHeadSpriteDic = heads;
    // Finds a picture's name by its sprite. That works because each entry has a sprite object of
    // its own.
    const auto shown = [&heads](const Image& picture) {
        for (const auto& [name, sprite] : heads)
            if (sprite == picture.GetSprite()) return name;
        return std::string();
    };

    const Handle<GameObject> object = GameObject::Create("Card");
    const Handle<QRV::ProfileInfo> card = object->AddComponent<QRV::ProfileInfo>();
    card->userName = GameObject::Create("Name")->AddComponent<Label>();
    card->profileLoader = GameObject::Create("Head")->AddComponent<Image>();
    card->reset();
    EXPECT_EQ(card->userName->GetText(), "???");
    // reset shows a first head at once, so thirteen more seconds are enough to see all fourteen.
    std::vector<std::string> seen{shown(*card->profileLoader)};
    for (int second = 1; second < QRV::Popup_UpdateName::profileAmount; ++second) {
        RunSeconds(1);
        seen.push_back(shown(*card->profileLoader));
        // Takes the number of the head before the newest one; the 4 skips the word "head".
        const int before = std::stoi(seen[seen.size() - 2].substr(4));
        // The roll may start anywhere: 13 is followed by 13 % 14 + 1 = 14, and 14 by 14 % 14 + 1 =
        // 1.
        EXPECT_EQ(seen.back(), "head" + std::to_string(before % QRV::Popup_UpdateName::profileAmount + 1))
            << "in order";
    }
    // unique finds equal neighbours only, so the names are sorted first.
    std::ranges::sort(seen);
    EXPECT_EQ(std::ranges::unique(seen).begin(), seen.end()) << "each of the fourteen once";

    card->set("Finn", "head7_tiger");
    // Three seconds would bring three more heads if the card were still rolling.
    RunSeconds(3);
    EXPECT_EQ(card->userName->GetText(), "Finn");
    EXPECT_EQ(shown(*card->profileLoader), "head7_tiger") << "the rolling stopped";
}
