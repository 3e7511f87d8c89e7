#include "services/storage/S3Request.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "services/server/ServerError.h"
#include "services/server/TarvoServer.h"
#include "services/server/TarvoUsersLib.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

using Tarvo::Server::S3Request;
using ServerError = Tarvo::Server::Error;

namespace {

// A wait that runs out is recorded as a failure but does not stop the test, and the result is read
// all the same.
template <class T>
T Await(const Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsFinished(); }));
    return task.Result();
}

/// Signs in to the stand-in, and gives the object path and storage credentials of that sign-in.
std::pair<std::string, S3Request::Credentials> SignedIn() {
    // The servers have to be up before Init and auth try to reach them.
    standins::StartServers();
    TarvoServer::Instance()->Init();
    bool done = false;
    // A refused sign-in records a failure without setting the flag, so the wait below then runs
    // out as well.
    TarvoServer::Instance()->auth("AUTOMATIC", "", "", -1, {kNoOwner, [&](auto) { done = true; }},
                                  {kNoOwner, [&](auto) { ADD_FAILURE() << "not signed in"; }}, true, "", "", "");
    EXPECT_TRUE(RunUntil([&] { return done; }));
    const auto credentials = TarvoServer::Instance()->GetCachedCloudCredentials();
    return {credentials->mPath, credentials->mCredentials};
}

}  // namespace

TEST(S3Request, SignsTheVerbTheExpiryAndThePathAlone) {
    Setting::Override("S3BaseURL", "https://store.test");
    const S3Request request(10);
    // The expiry is written with leading zeros to show that it is read as a number: "0042" is
    // signed and sent as 42.
    const S3Request::Credentials credentials = {
        {"AccessKeyId", "AK/1"}, {"SecretAccessKey", "key"}, {"Expiration", "0042"}};
    const auto [url, headers] = request.BuildAWSRequest("bucket/p", "GET", credentials);
    // The signed text is the verb, two empty lines, the expiry and the path, which gains a leading
    // slash.
    const std::string signature = Encoding::ToBase64(Crypto::HmacSha1("key", "GET\n\n\n42\n/bucket/p"));
    // Both the key id and the signature are escaped for the query, so "AK/1" becomes "AK%2F1".
    // Base64 can contain "+", "/" and "=", which would otherwise be misread in a URL.
    EXPECT_EQ(url, "https://store.test/bucket/p?AWSAccessKeyId=AK%2F1&Signature=" + Encoding::EscapeUrl(signature) +
                       "&Expires=42");
    EXPECT_TRUE(headers.empty());

    S3Request::Credentials withSession = credentials;
    withSession["SessionToken"] = "tok";
    withSession["dateTime"] = "Tue";
    // This value wins over Expiration and is used as written, so "007" keeps its zeros in the
    // signature and in the URL.
    withSession["cloudCredentialsExpiry"] = "007";
    const auto [sessionUrl, sessionHeaders] = request.BuildAWSRequest("bucket/p", "PUT", withSession);
    // The date and the session token travel as headers and are signed too, as name:value lines
    // between the expiry and the path.
    const std::string sessionSignature = Encoding::ToBase64(
        Crypto::HmacSha1("key", "PUT\n\n\n007\nx-amz-date:Tue\nx-amz-security-token:tok\n/bucket/p"));
    EXPECT_TRUE(sessionUrl.ends_with("&Signature=" + Encoding::EscapeUrl(sessionSignature) + "&Expires=007"));
    EXPECT_EQ(sessionHeaders, (WebFields{{"x-amz-date", "Tue"}, {"x-amz-security-token", "tok"}}));
    // Lines are ordered by the names as given and lower-cased afterwards. "B" sorts before "a" and
    // "a" before "b", which gives b:1, a:, b:2; lower-casing first would have put "a" at the top.
    // Names that differ in case alone stay separate lines, and a field with an empty value keeps
    // its line.
    EXPECT_EQ(S3Request::CanonicalizeHashtable({{"b", "2"}, {"B", "1"}, {"a", ""}}), "b:1\na:\nb:2\n");
}

TEST(S3Request, KeepsAnObjectForTheKeysOfASignIn) {
    const auto [path, credentials] = SignedIn();
    const auto request = New<S3Request>(10);
    const auto missing = Await(request->DownloadFileAsync(path, credentials));
    EXPECT_EQ(missing.UnsafeGetSecond()->ErrorCode(), Tarvo::Server::FileNotFoundError::ERROR_CODE);

    // The zero byte in the middle, with the length given as 5, would expose any step that treats
    // the data as a C string. An upload without a value is one that succeeded.
    EXPECT_FALSE(Await(request->UploadFileAsync(path, credentials, Bytes("sa\0ve", 5))).HasValue());
    EXPECT_EQ(Await(request->DownloadFileAsync(path, credentials)).UnsafeGetFirst(), Bytes("sa\0ve", 5));

    std::optional<Bytes> delivered;
    request->DownloadFile(path, credentials, {kNoOwner, [&](Ref<ServerError> error, std::optional<Bytes> data) {
                                                  EXPECT_FALSE(error);
                                                  delivered = data;
                                              }});
    // The wait watches for data alone, so an error without data fails here as well as in the
    // callback.
    ASSERT_TRUE(RunUntil([&] { return delivered.has_value(); }));
    EXPECT_EQ(*delivered, Bytes("sa\0ve", 5));
}

TEST(S3Request, MapsTheStoragesRefusals) {
    const auto [path, credentials] = SignedIn();
    const auto request = New<S3Request>(10);
    struct Case {
        const char* name;
        std::string file;
        S3Request::Credentials credentials;
        int code;
        std::string message;
    };
    // Each copy differs from the valid credentials in one field, so a refusal can be put down to
    // that field.
    S3Request::Credentials wrongSecret = credentials, wrongToken = credentials, past = credentials,
                           unknownKey = credentials;
    wrongSecret["SecretAccessKey"] = "guess";
    wrongToken["SessionToken"] = "other";
    past["Expiration"] = "1";
    unknownKey["AccessKeyId"] = "AKNONE";
    // A wrong secret gets the general code -1 with the storage's own error name in the message. A
    // wrong token, a past expiry and an unknown key share -9. The path of another account, asked
    // for with valid credentials, is reported as a missing file, -10.
    const std::vector<Case> cases = {
        {"secret", path, wrongSecret, -1, "Failed to downloaded file from S3 with error code: SignatureDoesNotMatch"},
        {"token", path, wrongToken, -9, "Invalid AWS credentials used!"},
        {"expiry", path, past, -9, "Invalid AWS credentials used!"},
        {"key", path, unknownKey, -9, "Invalid AWS credentials used!"},
        {"another account", "gulpy-saves/TOTHER", credentials, -10, "File not found on S3"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        const auto download = Await(request->DownloadFileAsync(refused.file, refused.credentials));
        // The error is read below without a check, so the test stops here if there is none.
        ASSERT_TRUE(download.HasSecond());
        EXPECT_EQ(download.UnsafeGetSecond()->ErrorCode(), refused.code);
        EXPECT_EQ(download.UnsafeGetSecond()->Message(), refused.message);
        // Uploads must map to the same codes, but their messages are not compared because failed
        // uploads are worded differently.
        const auto upload = Await(request->UploadFileAsync(refused.file, refused.credentials, "x"));
        ASSERT_TRUE(upload.HasValue());
        EXPECT_EQ(upload.GetOrDefault()->ErrorCode(), refused.code);
    }
}

TEST(S3Request, AFailureWithoutAReplyOrWithANonsenseBodyIsAnError) {
    const auto [path, credentials] = SignedIn();
    const auto request = New<S3Request>(1);
    standins::Servers::Fail("gulpy-saves", standins::Failure::Stall, 1);
    const auto stalled = Await(request->DownloadFileAsync(path, credentials));
    // With no reply there is no status to report, so the code is 0 and the message has to carry
    // the cause.
    EXPECT_EQ(stalled.UnsafeGetSecond()->ErrorCode(), 0);
    EXPECT_TRUE(stalled.UnsafeGetSecond()->Message().starts_with("Error on HTTP request: "))
        << stalled.UnsafeGetSecond()->Message();

    standins::Servers::Fail("gulpy-saves", standins::Failure::ServerError, 1);
    EXPECT_EQ(Await(request->UploadFileAsync(path, credentials, "x")).GetOrDefault()->Message(),
              "Failed to upload file from S3 with status [code 500]: ");
}
