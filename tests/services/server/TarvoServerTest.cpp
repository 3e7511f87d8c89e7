#include "services/server/TarvoServer.h"

#include "engine/core/Json.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "services/server/ServerError.h"
#include "services/server/TarvoUsersLib.h"
#include "standins/servers/Servers.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

using httplib::Request;
using httplib::Response;
using TarvoUsersLib::AuthError;
using TarvoUsersLib::AuthResponseInternal;

namespace {

// The outcome of one sign-in. Both members stay empty until a callback fills one of them, which is
// what Done waits for.
struct SignIn {
    std::optional<AuthResponseInternal> answer;
    std::optional<AuthError> error;
    bool Done() const { return answer || error; }
};

// The callbacks write into the local result by reference, so the function keeps running the loop
// until one of them has been called. The wait is checked with EXPECT because ASSERT macros can't
// be used in a function that returns a value.
SignIn Authenticate(const std::string& id = "", const std::string& password = "") {
    SignIn result;
    TarvoServer::Instance()->auth("AUTOMATIC", id, password, -1,
                                  {kNoOwner, [&](AuthResponseInternal answer) { result.answer = answer; }},
                                  {kNoOwner, [&](AuthError error) { result.error = error; }}, true, "", "", "");
    EXPECT_TRUE(RunUntil([&] { return result.Done(); }));
    return result;
}

std::filesystem::path DeviceTokenFile() { return Paths::Data() / "device.dt"; }

}  // namespace

TEST(TarvoServer, SignsInAndRefusesAWrongPasswordWithTheServersReason) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    const SignIn first = Authenticate();
    // Stops the test here, since the lines below dereference the answer.
    ASSERT_TRUE(first.answer);
    EXPECT_EQ(first.answer->authState, "NewUser");
    EXPECT_TRUE(TarvoServer::Instance()->IsLogged());
    const auto credentials = TarvoServer::Instance()->GetCachedCloudCredentials();
    EXPECT_EQ(credentials->mUserID, first.answer->tarvoID);
    // The path is the bucket and the save path joined by a slash: "b" and "s" would give "b/s".
    EXPECT_EQ(credentials->mPath, first.answer->bucket + "/" + first.answer->savePath);
    EXPECT_EQ(credentials->mCredentials.at("SecretAccessKey"), first.answer->cloudCredentials.SecretAccessKey);
    // The credentials map holds text, so the numeric expiry is compared in its decimal form.
    EXPECT_EQ(credentials->mCredentials.at("Expiration"), std::to_string(first.answer->cloudCredentialsExpiry));

    // The first sign-in handed out an id and a password. Using them again finds the same account,
    // hence "Authenticated" instead of "NewUser".
    EXPECT_EQ(Authenticate(first.answer->automaticID, first.answer->automaticPW).answer->authState, "Authenticated");

    AllowError("[Tarvo.Server] ServerInternalError");
    const SignIn refused = Authenticate(first.answer->automaticID, "guess");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->data.failureReason, -6);
    // A refused sign-in does not wipe the user id of the earlier successful one.
    EXPECT_EQ(TarvoServer::Instance()->GetUserID(), first.answer->tarvoID);
}

TEST(TarvoServer, ABodyCutOffBehindItsPrefixFailsPlainly) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    AllowError("[Tarvo.Server]");
    struct Case {
        standins::Failure failure;
        int code;
    };
    // A reply that is cut off and a server error share code -2, while a body that arrives but
    // makes no sense gives -5. In each case failureReason stays 0, unlike the wrong password
    // above, which brings a reason from the server.
    for (const auto [failure, code] : {Case{standins::Failure::CutOff, -2},
                                       {standins::Failure::Nonsense, -5},
                                       {standins::Failure::ServerError, -2}}) {
        SCOPED_TRACE(EnumName(failure));
        standins::Servers::Fail("Auth", failure, 1);
        const SignIn result = Authenticate();
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->code, code);
        EXPECT_EQ(result.error->data.failureReason, 0);
        EXPECT_FALSE(TarvoServer::Instance()->IsLogged());
    }
    // Here the reply itself arrives whole and only its JSON breaks off, so the code is -5 and not
    // the -2 of CutOff. The message quotes the body behind "(NOT JSON) ".
    standins::Servers::Answer("Auth", R"({"response":{"tarvo)", 1);
    const SignIn cutOff = Authenticate();
    EXPECT_EQ(cutOff.error->message, R"((NOT JSON) {"response":{"tarvo)");
    EXPECT_EQ(cutOff.error->code, -5);

    // The message names all nine required fields, even tarvoID, which this reply does contain. It
    // is the list of what is needed, not of what is absent.
    standins::Servers::Answer("Auth", R"({"response":{"tarvoID":"x"}})", 1);
    EXPECT_EQ(Authenticate().error->message,
              "Missing response params: cloudCredentials,cloudCredentialsExpiry,tarvoID,savePath,bucket,sessionToken,"
              "sessionExpiry,socialExpiry,authState");
    // With all nine fields present the reply counts as an answer, even though the credentials
    // object is empty. IsLogged still says false, so callers can't take an answer as proof of a
    // session.
    standins::Servers::Answer("Auth", R"({"response":{"cloudCredentials":{},"cloudCredentialsExpiry":1,"tarvoID":"x",
        "savePath":"s","bucket":"b","sessionToken":"t","sessionExpiry":1,"socialExpiry":1,"authState":"Unknown"}})",
                              1);
    EXPECT_TRUE(Authenticate().answer);
    EXPECT_FALSE(TarvoServer::Instance()->IsLogged());
}

TEST(TarvoServer, AnAuthenticatedCommandCarriesTheSessionOnlyOnceSignedIn) {
    LoopbackServer server;
    std::vector<Request> seen;
    server.Post("/MetaData/RHDVCY_YDM/UpdatePlayerInGameProfile", [&](const Request& request, Response& reply) {
        seen.push_back(request);
        reply.set_content(R"({"response":{"alias":"Finn"}})", "application/json");
    });
    server.Start();
    // Must come before the command, so that the request reaches the handler above.
    Setting::Override("gameServer.usersUrl", server.Url(""));
    TarvoServer::Instance()->Init();
    Value reply;
    // The reply starts as null and the wait below ends once the callback has stored something
    // else.
    TarvoServer::Instance()->UpdatePlayerProfile("Finn", "", {kNoOwner, [&](auto error, Value answer) {
                                                                  EXPECT_FALSE(error);
                                                                  reply = answer;
                                                              }});
    ASSERT_TRUE(RunUntil([&] { return !reply.IsNull(); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].get_header_value("X-Tarvo-game"), "RHDVCY_YDM");
    // Nobody has signed in, so the id is "local" and the device token identifies the sender. The
    // session and social parameters are left out altogether, not sent empty.
    EXPECT_EQ(seen[0].get_param_value("tarvoID"), "local");
    EXPECT_EQ(seen[0].get_param_value("deviceToken"), TarvoServer::Instance()->GetDeviceToken());
    EXPECT_FALSE(seen[0].has_param("sessionToken"));
    EXPECT_FALSE(seen[0].has_param("socialID"));
    // The callback receives the contents of "response" without the wrapper, so alias is found at
    // the top level.
    EXPECT_EQ(reply["alias"].AsString(), "Finn");
}

TEST(TarvoServer, TheDeviceTokenLastsTheRunAndAnEmptyOrDamagedFileGetsANewOne) {
    // The file begins with a UTF-8 byte order mark, which must not end up in the token.
    Files::Write(DeviceTokenFile(),
                 "\xEF\xBB\xBF"
                 "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(TarvoServer::Instance()->GetDeviceToken(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    Files::Delete(DeviceTokenFile());
    // The file is gone, so this token can only come from memory: it is read once and then kept for
    // the run.
    EXPECT_EQ(TarvoServer::Instance()->GetDeviceToken(), "0f8fad5b-d9cb-469f-a165-70867728950e");

    for (const std::string contents : {"", "\xEF\xBB\xBF", "\xFF\xFE"}) {
        Files::Write(DeviceTokenFile(), contents);
        // A new object is needed, because Instance already holds the token from above and would
        // return it without looking at the file.
        const auto server = New<TarvoServer>();
        const std::string token = server->GetDeviceToken();
        // 36 characters is the length of a UUID in text form: 32 hex digits and four hyphens.
        EXPECT_EQ(token.size(), 36u);
        // The replacement is saved at once, again behind the byte order mark, so the next run can
        // read it.
        EXPECT_EQ(Files::Read(DeviceTokenFile()), "\xEF\xBB\xBF" + token);
    }
}

TEST(TarvoServer, AnUnwritableTokenFileStillGivesATokenForThisRun) {
    Files::MakeFolder(DeviceTokenFile());  // a folder where the file belongs
    // The write error has to appear, while the read error may or may not. Neither keeps the caller
    // from getting a token.
    ExpectError("Exception while writing device.dt file: ");
    AllowError("Exception while reading device.dt file: ");
    EXPECT_EQ(TarvoServer::Instance()->GetDeviceToken().size(), 36u);
}

TEST(TarvoServer, DeletingAnAccountWithoutASessionAnswersFalse) {
    std::optional<bool> answer;
    TarvoServer::Instance()->DeleteAccount({kNoOwner, [&](bool success) { answer = success; }});
    // Nothing is run between the call and this check, so the callback must come within
    // DeleteAccount. An optional without a value is not equal to false, so a callback that never
    // came would fail too.
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(Browser::Opened().empty());
    EXPECT_FALSE(TarvoServer::Instance()->mDeleteAccountActive);
}

TEST(TarvoServer, TheDeletionPageGetsTheIdEscaped) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    standins::Servers::Answer("Auth", R"({"response":{"cloudCredentials":{},"cloudCredentialsExpiry":1,
        "tarvoID":"a&b c","savePath":"s","bucket":"b","sessionToken":"t","sessionExpiry":1,"socialExpiry":1,
        "authState":"Authenticated"}})",
                              1);
    ASSERT_TRUE(Authenticate().answer);
    std::optional<bool> answer;
    TarvoServer::Instance()->DeleteAccount({kNoOwner, [&](bool success) { answer = success; }});
    EXPECT_EQ(answer, true);
    ASSERT_EQ(Browser::Opened().size(), 1u);
    // Unescaped, the ampersand in "a&b c" would end the id parameter after "a" and the page would
    // get a different id.
    EXPECT_TRUE(Browser::Opened()[0].ends_with("/ZQE/DataDeletionRequest?id=a%26b%20c&lang=zh-cn&token="))
        << Browser::Opened()[0];
    // The flag stays set after the callback has reported success, whereas without a session it is
    // never left on.
    EXPECT_TRUE(TarvoServer::Instance()->mDeleteAccountActive);
}
