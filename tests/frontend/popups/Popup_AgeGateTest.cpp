/*
 * Tests the age question: when it can be confirmed, what it shows on a phone and on a console, and
 * how the consents opened from it are kept. Each test opens the popup with a stored age, where 0
 * stands for none, and then moves the slider or presses buttons. The consents end up in the shared
 * AgeGateManager, so the test that reads them sets them first.
 */
#include "analytics/consent/AgeGateManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/popups/Popup_AgeGate.h"
#include "frontend/popups/Popup_AgeGate_GDPR.h"
#include "run/input/InputManager.h"
#include "support/Catalogue.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

class AgeQuestion : public CatalogueTest {
protected:
    AgeQuestion() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    // Setup comes after opening, and the frames after that let the popup settle before a test
    // looks for its controls.
    Handle<Popup_AgeGate> Open(int storedAge, bool isConsole = false) {
        const auto popup = PopupManager::Instance()->OpenPopup<Popup_AgeGate>(
            EPopupType::AgeGate, {kNoOwner, [this](ECloseAction action) { closedWith = action; }});
        popup->Setup(storedAge, isConsole);
        RunFrames(30);
        return popup;
    }

    static bool ConfirmEnabled() { return UiInput::Find("ConfirmButton")->GetComponent<Button>()->Interactable(); }
    static void Slide(int age) { UiInput::Find("Slider")->GetComponent<Slider>()->SetValue(static_cast<float>(age)); }

    std::optional<ECloseAction> closedWith;
};

}  // namespace

TEST_F(AgeQuestion, AnAgeMustBeChosenBeforeItCanBeConfirmed) {
    const auto popup = Open(0);
    EXPECT_FALSE(ConfirmEnabled());
    EXPECT_FALSE(UiInput::CanReach("PolicyButton")) << "no legal buttons in Chinese on a phone";
    // Called directly because the button itself is disabled at age 0. The press must bring up the
    // hint and leave the popup open.
    popup->OnAcceptButtonClicked();
    RunFrames(2);
    EXPECT_TRUE(UiInput::Find("AgeRequired"));
    EXPECT_FALSE(closedWith);

    Slide(17);
    EXPECT_TRUE(ConfirmEnabled());
    EXPECT_FALSE(UiInput::Find("AgeRequired")) << "the hint goes with an age";
    // Going back to 0 takes the choice away again, so the button is disabled once more.
    Slide(0);
    EXPECT_FALSE(ConfirmEnabled());
    Slide(30);
    EXPECT_GT(Popup_AgeGate::m_timeSpentInPopup, 0.4f);
    UiInput::Tap("ConfirmButton");
    EXPECT_TRUE(RunUntil([&] { return closedWith.has_value(); }, 3));
    EXPECT_EQ(closedWith, ECloseAction::AcceptButton);
    // The popup may already be destroyed here, so its age is read only while the handle still
    // holds it.
    EXPECT_EQ(popup ? popup->GetCurrentAge() : 30, 30);
}

TEST_F(AgeQuestion, AStoredAgeIsConfirmedAtOnceAndAConsoleShowsTheDocuments) {
    const auto popup = Open(42, true);
    EXPECT_TRUE(ConfirmEnabled());
    EXPECT_EQ(popup->GetCurrentAge(), 42);
    // With an age of 42 stored there is nothing left to choose, so the slider is not shown.
    EXPECT_FALSE(UiInput::Find("Slider"));
    EXPECT_TRUE(UiInput::CanReach("PolicyButton"));
}

TEST_F(AgeQuestion, TheConsentsChosenFromTheAgeQuestionAreKeptOnlyForAnAdult) {
    AgeGateManager& ageGate = *AgeGateManager::Instance();
    // One age on each side of the limit: consents are ticked in advance only above 15.
    for (const int age : {12, 30}) {
        // Both start as true in each round, so a stored consent that changes can be told from one
        // that was left alone.
        ageGate.AnalyticsTickState = ageGate.MarketingTickState = true;
        const auto popup = Open(0);
        Slide(age);
        popup->OnMoreInfoClicked();
        RunFrames(30);
        const auto consents = PopupManager::Instance()->GetCurrentPopup<Popup_AgeGate_GDPR>();
        ASSERT_TRUE(consents);
        EXPECT_EQ(consents->Tick1(), age > 15);
        // Unticks the marketing consent, for the adult alone.
        if (age > 15) UiInput::Tap("Tick2");
        RunFrames(2);
        consents->Close(ECloseAction::PopupXButton);
        EXPECT_TRUE(RunUntil([&] { return !consents; }, 3));
        // At 30 the unticked marketing consent is stored as false, even though the popup is closed
        // with its cross. At 12 the popup shows its first tick off, yet both stored values stay
        // true: nothing is written back.
        EXPECT_TRUE(ageGate.AnalyticsTickState) << age;
        EXPECT_EQ(ageGate.MarketingTickState, age <= 15) << age;
        popup->Close(ECloseAction::AcceptButton);
        EXPECT_TRUE(RunUntil([&] { return !popup; }, 3));
    }
}
