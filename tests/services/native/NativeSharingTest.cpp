/*
 * Shares pictures, texts and links through NativeSharing and checks the files, the clipboard and
 * the callbacks. The outcome of a share comes back as a text message to a named receiver object,
 * which turns it into true or false for the callback of the latest request. The tests therefore
 * run frames after a request, or send such a message themselves, before they look at the answers.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Texture.h"
#include "services/native/NativeSharing.h"
#include "support/Testing.h"

namespace Sharing = Tarvo::Plugins::Native::Sharing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

Ref<Texture> Picture() {
    Bitmap pixels(4, 2);
    // The single red pixel lies off every axis of symmetry of the 4 by 2 picture, so a copy that
    // was mirrored or turned upside down would not have it at (1, 1).
    pixels.SetPixel(1, 1, Color(1, 0, 0, 1));
    return New<Texture>(std::move(pixels));
}

void Answer(std::string text) {
    Bridge::SendMessage(std::string(Sharing::NativeSharingAndroid::kReceiverName), "OnShareCompletedEvent",
                        std::move(text));
    RunFrames();
}

}  // namespace

TEST(NativeSharing, APictureIsKeptInThePicturesFolderUnderANewName) {
    std::vector<bool> answers;
    const Ref<Texture> picture = Picture();
    // Sharing the same picture twice reuses the one file in the cache but must add two files to
    // the pictures folder, neither replacing the other.
    for (int share = 0; share < 2; ++share) {
        Sharing::NativeSharing::Instance()->ShareImage("", *picture,
                                                       {kNoOwner, [&](bool done) { answers.push_back(done); }});
        RunFrames();
    }
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_TRUE(Files::Exists(Paths::Cache() / "imageShare.png"));
    const auto kept = Files::List(Paths::Pictures());
    // This stops the test on a wrong count, because the lines below index both entries.
    ASSERT_THAT(kept, SizeIs(2));
    EXPECT_NE(kept[0], kept[1]);
    const Bytes file = Files::Read(kept[1]);
    const Bitmap copy = Bitmap::Decode({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    EXPECT_EQ(copy.width, 4);
    EXPECT_EQ(copy.Pixel(1, 1), Color(1, 0, 0, 1));
}

TEST(NativeSharing, TextGoesToTheClipboard) {
    std::vector<bool> answers;
    Sharing::NativeSharing::Instance()->ShareText("Come and swim",
                                                  {kNoOwner, [&](bool done) { answers.push_back(done); }});
    RunFrames();
    EXPECT_EQ(Input::ClipboardText(), "Come and swim");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST(NativeSharing, OnlyTheWordTrueCompletesAndOnlyTheLastRequestHears) {
    const Ref<Sharing::INativeSharing> sharing = Sharing::NativeSharing::Instance();
    std::vector<std::string> heard;
    // The second request takes the place of the first as listener, so from here on no message may
    // reach the first callback.
    sharing->ShareURL("first", {kNoOwner, [&](bool done) { heard.push_back(done ? "first true" : "first false"); }});
    sharing->ShareURL("second", {kNoOwner, [&](bool done) { heard.push_back(done ? "true" : "false"); }});
    RunFrames();
    heard.clear();  // the device's own answers to both
    // The comparison is exact: "True" with a capital counts as false, as do an empty text and any
    // other word. Four messages give four entries, so an answer does not use up the callback.
    for (const char* text : {"true", "True", "", "yes"}) Answer(text);
    EXPECT_THAT(heard, ElementsAre("true", "false", "false", "false"));
}

TEST(NativeSharing, WithoutThePlugInNothingIsWrittenAndNobodyHears) {
    ExpectError("Could not find TarvoNativeSharing android plugin");
    // Create has to answer null before the share is requested, so that the request finds no
    // plug-in.
    Bridge::FindClass("com.tarvo.nativesharingandroid.NativeSharingAndroid").DefineAnswer("Create", nullptr);
    int answers = 0;
    const Ref<Texture> picture = Picture();
    Sharing::NativeSharing::Instance()->ShareImage(*picture, {kNoOwner, [&](bool) { ++answers; }});
    // Even a message that reports success reaches nobody, since the failed request left no
    // callback behind.
    Answer("true");
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(Files::Exists(Paths::Cache() / "imageShare.png"));
    EXPECT_THAT(Files::List(Paths::Pictures()), IsEmpty());
}
