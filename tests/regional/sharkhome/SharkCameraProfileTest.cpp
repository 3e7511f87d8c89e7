#include "app/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "run/input/InputManager.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UINotification.h"

namespace {

using standins::Failure;
namespace Servers = standins::Servers;
using ProfileCamera = QRV::QRVSharkCameraManager;

/// The camera with the stand-in game server and the duel id "u7", on the UI root that shows its notices.
class SharkCameraProfileTest : public CatalogueTest {
protected:
    SharkCameraProfileTest() {
        standins::StartServers();
        Preferences::SetString("TarvoID", "u7");
        QRV::QRVPVPManager::Instance()->Init();
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    /// The reply of one request of the camera's, as its handler gets it.
    struct Replied {
        Value sent, reply;
    };
    // Makes a blocking call out of a callback: the handler fills the optional while frames run.
    // Keys and values pair up by position. If the wait of 70 ends first, the expectation fails and
    // an empty Replied comes back, so the test goes on without a reply.
    Replied Send(const std::string& type, std::vector<std::string> keys, std::vector<std::string> values,
                 const std::string& method) {
        std::optional<Replied> replied;
        QRVConnectionManager::Instance()->SendParamsHttpRequest(
            type, {"u7"}, keys, values,
            {kNoOwner, [&replied](const Value& sent, const Value& reply) { replied = Replied{sent, reply}; }}, method,
            false);
        EXPECT_TRUE(RunUntil([&replied] { return replied.has_value(); }, 70));
        return replied.value_or(Replied{});
    }
    // Gives an empty string when no notification exists, so comparing with "" checks that the
    // player was told nothing.
    static std::string Notice() {
        const Handle<UINotification> shown = FindComponent<UINotification>();
        return shown ? shown->m_message->GetText() : std::string();
    }
    static std::string Text(const std::string& key) { return Localization::instance()->Get(key); }

    ProfileCamera& camera = *ProfileCamera::Instance();
};

}  // namespace

TEST_F(SharkCameraProfileTest, TheServerKeepsAProfileAndItsPicture) {
    EXPECT_EQ(Send("register", {}, {}, "Get").reply, Json::Parse(R"({"err": "no such user", "errcode": 11})"));
    // This refused request already counts, which is why the wait after the camera's picture change
    // looks for a count of 2.
    EXPECT_EQ(Send("seticon", {"icon"}, {"4"}, "Post").reply["errcode"], Value(11));

    // The camera registers a random name with the first head, and marks the picture a camera head's.
    camera.ResigerUser(std::nullopt, 1);
    ASSERT_TRUE(RunUntil([this] { return camera.m_getUserInited; }));
    EXPECT_TRUE(ProfileCamera::CAMERA_PLAYER_CHOOSEHEAD);
    // The GET is the test's own look-up above; the camera's registration accounts for the POST.
    EXPECT_EQ(Servers::MethodsOf("register"), (std::vector<std::string>{"GET", "POST"}));
    const Value stored = Send("register", {}, {}, "Get").reply["data"];
    EXPECT_EQ(stored["icon"], Value("1"));
    EXPECT_EQ(stored["platform"], Value("0"));
    const std::string name = stored["name"].AsString();
    EXPECT_TRUE(std::ranges::any_of(*camera.m_firstNameList, [&](const std::string& part) {
        return name.starts_with(part);
    })) << name;
    EXPECT_EQ(Notice(), "");

    camera.SendSetIconRequest(5);
    ASSERT_TRUE(RunUntil([] { return Servers::CountOf("seticon") == 2; }));
    // The count shows that the request was made, not that its reply was handled; the extra frames
    // give a notice time to appear.
    RunFrames(5);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(Send("register", {}, {}, "Get").reply["data"]["icon"], Value("5"));
    // A second registration replaces the profile.
    EXPECT_EQ(Send("register", {"name", "icon", "platform"}, {"海浪小鲨鱼1", "2", "0"}, "Post").reply["data"]["name"],
              Value("海浪小鲨鱼1"));
    EXPECT_EQ(Send("register", {}, {}, "Get").reply["data"]["icon"], Value("2"));
}

TEST_F(SharkCameraProfileTest, AFailedPictureChangeSaysWhyAndChangesNothing) {
    ASSERT_FALSE(Send("register", {"name", "icon", "platform"}, {"n", "1", "0"}, "Post").reply.Contains("err"));
    struct Case {
        std::optional<Failure> failure;
        std::string body, key;
    };
    // The five transport failures share code 999. A reply with "err" but no code gets the general
    // Fail02 text, while a code is put into the key: 7 gives Error7.
    for (const auto& [failure, body, key] : {
             Case{Failure::Refuse, "", "FE_POPUP_UpdatePlayerProfile_Error999"},
             Case{Failure::ServerError, "", "FE_POPUP_UpdatePlayerProfile_Error999"},
             Case{Failure::CutOff, "", "FE_POPUP_UpdatePlayerProfile_Error999"},
             Case{Failure::Nonsense, "", "FE_POPUP_UpdatePlayerProfile_Error999"},
             Case{Failure::Stall, "", "FE_POPUP_UpdatePlayerProfile_Error999"},
             Case{std::nullopt, R"({"err": "busy"})", "FE_POPUP_UpdatePlayerProfile_Fail02"},
             Case{std::nullopt, R"({"err": "busy", "errcode": 7})", "FE_POPUP_UpdatePlayerProfile_Error7"},
         }) {
        SCOPED_TRACE(key);
        if (failure)
            Servers::Fail("seticon", *failure, 1);
        else
            Servers::Answer("seticon", body, 1);
        const int before = Servers::CountOf("seticon");
        bool refreshed = false;
        // The callback runs after a failed change too, so it marks the end of the round. It is set
        // anew each time because it refers to this round's local flag.
        camera.sharkCameraInitThreeItemShowUI = {kNoOwner, [&refreshed](bool) { refreshed = true; }};
        camera.SendSetIconRequest(9);
        ASSERT_TRUE(RunUntil([&refreshed] { return refreshed; }, 70));
        // Exactly one more request: a failed change is not sent again.
        EXPECT_EQ(Servers::CountOf("seticon"), before + 1);
        EXPECT_EQ(Notice(), Text(key));
        // Picture 9 was asked for, but the server still holds the 1 registered at the start.
        EXPECT_EQ(Send("register", {}, {}, "Get").reply["data"]["icon"], Value("1"));
    }
}

TEST_F(SharkCameraProfileTest, AFailedRegistrationKeepsTheLocalProfileAndSaysWhy) {
    struct Case {
        std::optional<Failure> failure;
        std::string body, key;
    };
    for (const auto& [failure, body, key] : {
             Case{Failure::Nonsense, "", "FE_POPUP_UpdatePlayerProfile_Error999"},
             Case{std::nullopt, R"({"err": "x"})", "FE_POPUP_UpdatePlayerProfile_Fail01"},
             Case{std::nullopt, R"({"err": "no such user", "errcode": 11})", "FE_POPUP_UpdatePlayerProfile_Error11"},
         }) {
        SCOPED_TRACE(key);
        // The flag is set after a failed registration as well, so without this the second round's
        // wait would end at once on the first round's result.
        camera.m_getUserInited = false;
        if (failure)
            Servers::Fail("register", *failure, 1);
        else
            Servers::Answer("register", body, 1);
        camera.ResigerUser(std::nullopt, 1);
        ASSERT_TRUE(RunUntil([this] { return camera.m_getUserInited; }, 70));
        EXPECT_EQ(Notice(), Text(key));
    }
    // A call with a name does nothing.
    const int sent = Servers::CountOf("register");
    camera.ResigerUser("named", 1);
    RunFrames(5);
    EXPECT_EQ(Servers::CountOf("register"), sent);
}
