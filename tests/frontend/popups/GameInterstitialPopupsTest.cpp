/*
 * Opens the interstitial prompts on a real UI root, presses their buttons through direct calls and
 * checks the action each closes with. Show hands every popup a callback that stores this action in
 * closedWith, which stays empty as long as the popup is open. The rating prompt needs two answers,
 * the first of which merely picks the second question, while the other prompts close on their
 * first answer.
 */
#include "app/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/popups/Popup_GameInterstitial.h"
#include "run/input/InputManager.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

/// The prompts on the UI root, with the action each closed with.
class GameInterstitialPopups : public CatalogueTest {
protected:
    GameInterstitialPopups() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        // The UI root is created before any popup is asked for, and two frames are run to let it
        // start.
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    // The kind must belong to a popup of type T. Some frames are run before returning, so the
    // popup is up when a test presses its buttons.
    template <class T>
    Handle<T> Show(EPopupType kind) {
        const Handle<T> popup = PopupManager::Instance()->GetPopup<T>(kind);
        popup->ShowPopup({kNoOwner, [this](ECloseAction action) { closedWith = action; }});
        RunFrames(3);
        return popup;
    }

    std::string Text(const Handle<Label>& label) const { return label->GetText(); }
    static std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

    // Must be reset between popups of one test, or the action of the last one would pass for that
    // of the next.
    std::optional<ECloseAction> closedWith;
};

TEST_F(GameInterstitialPopups, TheRatingPromptTurnsToItsSecondQuestionBeforeItCloses) {
    using State = Popup_GameInterstitial_RateUs::ERateState;
    struct Case {
        bool firstAccept, secondAccept;
        State between;
        ECloseAction action;
        bool no;
    };
    // The first answer picks the question and the second picks the action. Accepting closes with
    // AcceptButton from either question, but declining gives LaterButton after a first yes and
    // CancelButton after a first no.
    for (auto [firstAccept, secondAccept, between, action, no] :
         {Case{true, true, State::Yes, ECloseAction::AcceptButton, false},
          {true, false, State::Yes, ECloseAction::LaterButton, false},
          {false, true, State::No, ECloseAction::AcceptButton, true},
          {false, false, State::No, ECloseAction::CancelButton, true}}) {
        SCOPED_TRACE(testing::Message() << firstAccept << secondAccept);
        closedWith.reset();
        const auto popup = Show<Popup_GameInterstitial_RateUs>(EPopupType::GameInterstitial_RateUs);
        EXPECT_EQ(Text(popup->m_acceptBtnLabel), Localized("IG_POPUP_QUIT_YES"));
        firstAccept ? popup->OnButtonAcceptClicked() : popup->OnButtonCancelClicked();
        // Long enough for the switch to the second question to finish. The popup must still be
        // there, with no action reported.
        RunSeconds(1);
        ASSERT_TRUE(popup);
        EXPECT_FALSE(closedWith);
        EXPECT_EQ(popup->m_rateState, between);
        EXPECT_FALSE(popup->m_RateUsLayout->ActiveSelf());
        EXPECT_TRUE((between == State::Yes ? popup->m_RateUsYesLayout : popup->m_RateUsNoLayout)->ActiveSelf());
        EXPECT_FLOAT_EQ(popup->Content()->GetTransform()->LocalScale().x, 1);  // grown back
        const bool yes = between == State::Yes;
        // The buttons are relabelled with the question: a first yes leads to a rate or later
        // choice, a first no keeps plain yes and no.
        EXPECT_EQ(Text(popup->m_acceptBtnLabel), Localized(yes ? "FE_RATEME_BUTTON_YES" : "IG_POPUP_QUIT_YES"));
        EXPECT_EQ(Text(popup->m_cancelBtnLabel), Localized(yes ? "FE_RATEME_BUTTON_LATERSHORT" : "IG_POPUP_QUIT_NO"));
        // Depends on the first answer alone: it is already set here, before the second press.
        EXPECT_EQ(popup->IsPopupNo(), no);
        secondAccept ? popup->OnButtonAcceptClicked() : popup->OnButtonCancelClicked();
        RunSeconds(1);
        EXPECT_EQ(closedWith, action);
    }
}

TEST_F(GameInterstitialPopups, ASecondPressDuringTheSwitchActsOnTheNewQuestionAtOnce) {
    const auto popup = Show<Popup_GameInterstitial_RateUs>(EPopupType::GameInterstitial_RateUs);
    popup->OnButtonAcceptClicked();
    // One frame leaves the switch still under way. The second press must count as an answer to the
    // new question, not be lost or repeat the first, so the popup closes with AcceptButton.
    RunFrames(1);
    popup->OnButtonAcceptClicked();
    RunSeconds(1);
    EXPECT_EQ(closedWith, ECloseAction::AcceptButton);
}

TEST_F(GameInterstitialPopups, TheSpecialSharkShowsItsPictureOrKeepsTheTemplatesAndClosesWithTheAnswer) {
    const auto popup =
        Show<Popup_GameInterstitial_SpecialSharkUnlocked>(EPopupType::GameInterstitial_SpecialSharkUnlocked);
    // Remembered before Setup runs, as the picture to compare with in both cases below.
    const Ref<Sprite> templatePicture = popup->m_sharkSprite->ShownSprite();
    // A sprite name that leads to no picture, so Setup has to leave the template's picture in
    // place.
    ContentOf(SharkType::megalodon).spriteName = "no_such_picture";
    popup->Setup(SharkType::megalodon);
    EXPECT_EQ(popup->m_sharkSprite->ShownSprite(), templatePicture);
    popup->Setup(SharkType::hammerhead);
    EXPECT_TRUE(popup->m_sharkSprite->ShownSprite());
    // Being set is not enough, since the template's picture is set too; it also has to be a
    // different one.
    EXPECT_NE(popup->m_sharkSprite->ShownSprite(), templatePicture);
    popup->OnButtonAcceptClicked();
    RunSeconds(1);
    EXPECT_EQ(closedWith, ECloseAction::AcceptButton);
}

TEST_F(GameInterstitialPopups, TheCloudSaveInvitationShowsTheMessageItIsGiven) {
    const auto popup = Show<Popup_GameInterstitial_EnableCloudSave>(EPopupType::GameInterstitial_EnableCloudSave);
    // The text is shown just as it is passed in, without going through a localization key.
    popup->SetEnableCloudSaveMessage("登录，开启");
    EXPECT_EQ(Text(popup->m_messageLabel), "登录，开启");
    popup->OnButtonEnable();
    RunSeconds(1);
    EXPECT_EQ(closedWith, ECloseAction::AcceptButton);
}

}  // namespace
