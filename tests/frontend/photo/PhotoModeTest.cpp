/*
 * Takes pictures in photo mode inside a whole offscreen game and checks both the files on disk and
 * what the menu shows. The fixture opens the menu and waits until the shark is posed. A tap on the
 * photo button writes a file and swaps the controls; removing or sharing the picture brings the
 * photo button back. New files are found by comparing the folder before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "frontend/photo/SharkRotator.h"
#include "frontend/photo/UIMenu_Photo.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"

namespace {

/// Where a phone keeps this game's pictures, under the pictures folder.
std::filesystem::path GamePictures() { return Paths::Pictures() / "Android/data/com.tarvo.Gulpy"; }

// A folder that does not exist yet yields an empty set: given an error code, the iterator starts
// at its end instead of throwing.
std::set<std::filesystem::path> PicturesKept() {
    std::set<std::filesystem::path> kept;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(GamePictures(), missing)) kept.insert(entry.path());
    return kept;
}

// Empty when no photo menu exists, so it serves both to wait for the menu to open and to check
// that it is gone.
Handle<UIMenu_Photo> PhotoMenu() { return FindComponent<UIMenu_Photo>(); }

/// Photo mode, which no button opens yet, opened from the main menu with the shark posed.
class PhotoMode : public testing::Test {
protected:
    PhotoMode() {
        // The display is opened before the game starts, so everything after it draws to an
        // offscreen 1280 by 720 surface.
        Display::Open({.title = "", .width = 1280, .height = 720, .offscreen = true});
        Display::SetDrawsEveryFrame(false);  // the picture draws the frame that it takes
        game.GoToMainMenu();
        MenuManager::Instance()->OpenPhotoMenu(EMenuType::Main);
        game.WaitUntil("photo mode", [] { return static_cast<bool>(PhotoMenu()); });
        // Half a second more than the pose takes, so the tests begin with the shark at rest.
        RunSeconds(UIMenu_Photo::kPoseSeconds + 0.5);
    }

    /// The picture's new file, after a tap on the photo button.
    std::filesystem::path TakePicture() {
        // Listed before the tap, since the new file is recognised by not being in this set.
        const std::set<std::filesystem::path> before = PicturesKept();
        PhotoMenu()->OnButton_Photo();
        // The tap does not finish the picture at once; some frames have to run before the file can
        // be looked for.
        RunFrames(3);
        // Stays empty when no file was added, which callers take as no picture.
        std::filesystem::path added;
        for (const std::filesystem::path& path : PicturesKept())
            if (!before.contains(path)) added = path;
        return added;
    }

    Game game;
};

TEST_F(PhotoMode, EachPictureIsANewPngOfTheFramesSizeInTheGamesPicturesFolder) {
    UIMenu_Photo& menu = *PhotoMenu();
    EXPECT_EQ(menu.m_currentMenuShark->GetTransform()->Parent()->GetGameObject()->Name(), "SharkBoxRotator")
        << "posed in its box";
    // A size of 0 would make the comparison with the decoded picture meaningless, so it is ruled
    // out first.
    ASSERT_GT(menu.m_photoSizeX, 0);
    game.Screenshot("photo-mode");
    const std::filesystem::path first = TakePicture();
    game.Screenshot("photo-taken");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.extension(), ".png");
    const std::string file = Files::Read(first);
    // Decode is given a view of the bytes in file, so that string has to stay alive during the
    // call.
    const Bitmap picture = Bitmap::Decode({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    EXPECT_EQ(picture.width, menu.m_photoSizeX);
    EXPECT_EQ(picture.height, menu.m_photoSizeY);
    EXPECT_TRUE(menu.m_raw->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(menu.m_photoButton->ActiveSelf());
    EXPECT_TRUE(menu.m_removeButton->ActiveSelf());
    EXPECT_FALSE(menu.m_shareButton->ActiveSelf()) << "nothing is shared from here";
    EXPECT_TRUE(menu.m_logo->ActiveSelf());
    EXPECT_FALSE(menu.m_range->ActiveSelf());

    // Remove clears the picture from the menu and brings back the photo button. The file is not
    // touched: the first one still exists after the second is written.
    menu.OnButton_Remove();
    EXPECT_TRUE(menu.m_photoButton->ActiveSelf());
    EXPECT_FALSE(menu.m_photo);
    const std::filesystem::path second = TakePicture();
    ASSERT_FALSE(second.empty()) << "a new file";
    EXPECT_NE(second, first);
    EXPECT_TRUE(Files::Exists(first));
}

TEST_F(PhotoMode, APictureThatCannotBeWrittenIsLoggedAndCanBeTakenAgain) {
    // The parent must exist for the blocking file to be written, and the pictures folder must be
    // gone so that its name is free.
    std::filesystem::create_directories(GamePictures().parent_path());
    std::filesystem::remove_all(GamePictures());
    Files::Write(GamePictures(), std::string("in the way"));  // a file where the folder should be
    ExpectError("Write Photo Error: ");
    PhotoMenu()->OnButton_Photo();
    RunFrames(3);
    EXPECT_TRUE(PhotoMenu()->m_raw->GetGameObject()->ActiveSelf()) << "the picture shows all the same";
    // With the blocking file deleted there is no folder at all, so the next picture also shows
    // that the folder is created when needed.
    std::filesystem::remove(GamePictures());
    PhotoMenu()->OnButton_Remove();
    EXPECT_FALSE(TakePicture().empty());
}

// No button offers it after a picture; called directly, sharing waits under the spinner and then discards the picture.
TEST_F(PhotoMode, SharingAPictureWaitsUnderTheSpinnerAndThenDiscardsIt) {
    ASSERT_FALSE(TakePicture().empty());
    UIMenu_Photo& menu = *PhotoMenu();
    ASSERT_TRUE(menu.m_photo);
    menu.OnButton_Share();
    // Far less than kShareSeconds, so the share is caught while it is still waiting.
    RunFrames(2);
    EXPECT_TRUE(GUIRoot::Instance()->IsSpinnerEnabled());
    EXPECT_TRUE(menu.m_raw->GetGameObject()->ActiveSelf()) << "still shown while the share is on its way";
    // Past the end of the wait the menu is as it was before the picture: no photo, no remove
    // button, and the photo button back.
    RunSeconds(UIMenu_Photo::kShareSeconds + 0.5);
    EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled());
    EXPECT_FALSE(menu.m_photo);
    EXPECT_FALSE(menu.m_raw->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(menu.m_photoButton->ActiveSelf());
    EXPECT_FALSE(menu.m_removeButton->ActiveSelf());
    EXPECT_FALSE(menu.m_shareBackground->ActiveSelf());
}

TEST_F(PhotoMode, BackPutsTheSharkBackOnTheCarouselAndReopensTheMainMenu) {
    // Fetched now because the menu is gone by the end, while the shark outlives it and is checked
    // for its new parent.
    const Handle<Menu_Shark> shark = PhotoMenu()->m_currentMenuShark;
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
    RunSeconds(0.5);
    EXPECT_NE(shark->GetTransform()->Parent()->GetGameObject()->Name(), "SharkBoxRotator");
    EXPECT_FALSE(PhotoMenu());
    EXPECT_FALSE(GameObject::Find("SharkBoxRotator")) << "the boxes go with the menu";
}

}  // namespace
