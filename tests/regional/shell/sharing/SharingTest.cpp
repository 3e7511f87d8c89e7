#include <gtest/gtest.h>

#include "analytics/telemetry/OvrixManager.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/DateTime.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/photo/PhotoCapture.h"
#include "regional/shell/sharing/WXShare.h"
#include "services/server/HTTPRequest.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

using QRV::WXShare;

// The frame's size is scaled to pixels and placed around the screen's centre plus its position. In
// the first case 600 × 400 at 1.5 gives 900 × 600, so the left edge is (1920 - 900) / 2 = 510 and
// the other (1080 - 600) / 2 = 240. The other two cases cover fractions: the width 201 × 1.5 =
// 301.5 is cut to 301, and a left edge of 960 + 40.5 - 100 = 900.5 becomes 900.
TEST(PhotoArea, AFrameIsReadAsCentredOnTheScreenAndScaledToPixels) {
    struct Case {
        Vector2 size, position;
        float scale;
        PhotoCapture::Area area;
    };
    for (const auto& [size, position, scale, area] : {Case{{600, 400}, {0, 0}, 1.5f, {510, 240, 900, 600}},
                                                      {{201, 100}, {0, 0}, 1.5f, {810, 465, 301, 150}},
                                                      {{200, 100}, {40.5f, -20}, 1, {900, 470, 200, 100}}}) {
        EXPECT_EQ(PhotoCapture::Of(size, position, scale, {1920, 1080}), area) << size.x << " " << scale;
    }
}

/// A main menu whose share button takes a picture of a frame of 300 × 200 in the middle of the screen.
class PhotoShare : public testing::Test {
protected:
    PhotoShare() {
        Display::Open({.title = "", .width = 1280, .height = 720, .offscreen = true});
        Display::SetDrawsEveryFrame(false);  // the picture draws the frame that it takes
        game.GoToMainMenu();
        // Popups left from entering the menu would otherwise be mistaken for the ones that a share
        // opens.
        game.AnswerPopups();
        Content::Provide("resources/ShareTest/Share.yaml", R"(
RectTransform: {anchor: Fill}
Canvas: {}
WXShare: {photoFrame: Frame}
children:
  Frame: {RectTransform: {size: [300, 200]}, Image: {color: "#ff8000"}}
)");
        share = Instantiate(Resources::Load<GameObject>("ShareTest/Share"))->GetComponent<WXShare>();
    }

    /// A share, to its end; the picture that it kept.
    Bitmap Share() {
        share->OnClick();
        // The picture is finished over later frames, so the game has to run before photoData is
        // read. This is EXPECT and not ASSERT because ASSERT returns without a value, which a
        // function returning a Bitmap can't do.
        EXPECT_TRUE(RunUntil([this] { return !share->isSharing; }, 3));
        return Bitmap::Decode(
            std::span(reinterpret_cast<const uint8_t*>(WXShare::photoData.data()), WXShare::photoData.size()));
    }

    // Matches by name prefix alone, so a directory named like a picture is counted as well.
    std::vector<Files::Path> Photos() const {
        std::vector<Files::Path> photos;
        for (const auto& entry : std::filesystem::directory_iterator(Paths::Data()))
            if (entry.path().filename().string().starts_with("shark_")) photos.push_back(entry.path());
        return photos;
    }

    // Declared before share, so it is constructed first and destroyed last.
    Game game;
    Handle<WXShare> share;
};

TEST_F(PhotoShare, TheFirstShareKeepsThePictureAndPaysFiveGemsOnce) {
    const int gems = SharkStats::OfRoot()->PremiumCurrency;
    share->OnClick();
    // Both taps come before any frame runs, so isSharing is still set from the first. A second
    // share here would show up as a wrong gem count below.
    share->OnClick();  // a second tap while the first share runs
    ASSERT_TRUE(RunUntil([this] { return !share->isSharing; }, 3));
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, gems + WXShare::GEMS_REWARD);
    EXPECT_TRUE(WXShare::WXShareSharkPhotoRewarded());
    const Handle<Popup_Message> congratulation = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    ASSERT_TRUE(congratulation);
    // Closes the congratulation, so that a popup found after the second share could only be a new
    // one.
    game.AnswerPopups();

    const Bitmap picture = Share();
    // The frame is 300 canvas units wide and the picture is in pixels, so the canvas scale
    // converts between them; the cast drops any fraction.
    EXPECT_EQ(picture.width, static_cast<int>(300 * Canvas::RootOf(*share)->ScaleFactor()));
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, gems + WXShare::GEMS_REWARD) << "only the first share pays";
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    EXPECT_TRUE(std::ranges::count(Photos(), Files::Path(WXShare::photoPath)) == 1) << WXShare::photoPath;
    EXPECT_EQ(Files::Path(WXShare::photoPath).parent_path(), Paths::Data());
    // The frame's colour #ff8000 has full red and no blue, so the middle pixel tells it from a
    // white, black or blue background.
    const Color middle = picture.Pixel(picture.width / 2, picture.height / 2);
    EXPECT_GT(middle.r, 0.9f) << "the frame's orange";
    EXPECT_LT(middle.b, 0.1f);
}

TEST_F(PhotoShare, APictureThatCannotBeWrittenLeavesTheButtonWorking) {
    // Directories stand where the next seconds' pictures would go.
    std::vector<Files::Path> blocked;
    // The file name carries the time to the second. Blocking the current second and the next three
    // keeps the write failing even if the clock ticks over between this loop and the save.
    for (int second = 0; second < 4; ++second) {
        blocked.push_back(Paths::Data() /
                          ("shark_" + DateTime::Now().AddSeconds(second).ToString("yyyyMMddHHmmss") + ".png"));
        // A file can't be written where a directory of the same name stands, which forces the
        // error without touching permissions.
        std::filesystem::create_directories(blocked.back());
    }
    ExpectError("Write Photo Error: ");
    Share();
    EXPECT_FALSE(share->isSharing);
    game.AnswerPopups();

    // The directories are empty, so remove() deletes them. This frees the names for the second
    // share and keeps Photos() from counting them.
    for (const Files::Path& path : blocked) std::filesystem::remove(path);
    Share();
    EXPECT_EQ(Photos().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(WXShare::photoPath));
}

TEST(Survey, OpensTheLoopbackFormTaggedWithTheProfile) {
    standins::StartServers();
    // Set before the survey is shown, because the address opened below carries this profile as its
    // UID.
    OvrixManager::SetOvrixProfileID("profile-7");
    const Handle<GameObject> button = GameObject::Create("SurveyButton");
    const Handle<QRV::QRVSurvey> survey = button->AddComponent<QRV::QRVSurvey>();
    survey->showSurvey(button);
    EXPECT_FALSE(button->ActiveSelf());
    ASSERT_EQ(Browser::Opened().size(), 1u);
    const std::string url = Browser::Opened()[0];
    EXPECT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
    EXPECT_TRUE(url.ends_with("/jfe/form/survey?UID=profile-7&GAME=ZQECN")) << url;

    Ref<HTTPResponse> page;
    HTTPRequest::GET(url, {}, 5, {kNoOwner, [&](Ref<HTTPResponse> response) { page = std::move(response); }});
    // The response arrives through the callback while frames run; page stays null until then, and
    // the lines below dereference it.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(page); }));
    EXPECT_EQ(page->GetResponseCode(), 200);
    EXPECT_NE(page->GetDataAsText()->find("<form>"), std::string::npos);
}

TEST(Survey, ItsButtonMakesRoomBesidePlay) {
    const Handle<GameObject> holder = GameObject::Create("Survey");
    const Handle<GameObject> child = GameObject::Create("Button", holder->GetTransform());
    // Starts hidden, so that being active afterwards is the work of showButton().
    child->SetActive(false);
    const Handle<GameObject> play = GameObject::Create("Play_Main");
    const Handle<BoxCollider> box = play->AddComponent<BoxCollider>();
    box->SetSize({100, 50, 4});
    holder->AddComponent<QRV::QRVSurvey>()->showButton();  // "Extras" is missing, and skipped
    EXPECT_TRUE(child->ActiveSelf());
    // The box grows from 100 to 182, by 82 along x, while its height and depth stay as they were.
    EXPECT_EQ(box->Size(), Vector3(182, 50, 4));
}

TEST(PhotoReward, TheOfferRunsTheActionOnlyOnceAccepted) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    int ran = 0;
    WXShare::CheckSharePhotoReward({kNoOwner, [&] { ++ran; }});
    const Handle<Popup_Message> offer = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    ASSERT_TRUE(offer);
    // The action is held back while the offer stands, and runs within a few frames of the
    // acceptance rather than at the call.
    EXPECT_EQ(ran, 0);
    offer->OnAcceptClicked();
    ASSERT_TRUE(RunUntil([&] { return ran == 1; }, 2));
}

}  // namespace
