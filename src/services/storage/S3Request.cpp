/*
 * Moves single objects to and from S3 through pre-signed addresses. BuildAWSRequest turns the
 * credentials into an address and the headers that were signed; the request is then sent with
 * m_timeout, and the response code selects data, success or a typed error. Transport and service
 * failures come back as Error values, while a missing credential throws ArgumentError. The async
 * methods do the work, and the callback versions wrap them in Deliver and start them without
 * waiting.
 */
#include "services/storage/S3Request.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/Xml.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "foundation/tasks/TaskExtensions.h"
#include "services/server/HTTPRequestExtensions.h"
#include "services/server/ServerError.h"

namespace Tarvo::Server {
namespace {

const Setting S3BaseURL{"S3BaseURL", "https://127.0.0.1"};

constexpr int kStatusOk = 200;
constexpr int kStatusForbidden = 403;
constexpr int kStatusNotFound = 404;
constexpr const char* kNotFound = "File not found on S3";

// For keys that a request cannot do without; Find is the counterpart for optional ones. The
// returned reference points into credentials, so it is valid only as long as that map is.
const std::string& Required(const S3Request::Credentials& credentials, const std::string& key) {
    const auto found = credentials.find(key);
    if (found == credentials.end()) throw ArgumentError("The storage credentials lack " + key);
    return found->second;
}

std::optional<std::string> Find(const S3Request::Credentials& credentials, const std::string& key) {
    const auto found = credentials.find(key);
    if (found == credentials.end()) return std::nullopt;
    return found->second;
}

std::string BodyText(const Ref<HTTPResponse>& response) { return response->GetDataAsText().value_or(""); }

// Turns the either-or result into the callback's two arguments: an error with no bytes, or a null
// error with the bytes. The task is taken by value, so the coroutine owns it while it waits.
Task<> Deliver(Task<OneOf<Bytes, Ref<Error>>> task, S3Request::OnS3DownloadCompleteDG callback) {
    const OneOf<Bytes, Ref<Error>> result = co_await task;
    if (result.HasSecond()) co_return callback(result.UnsafeGetSecond(), std::nullopt);
    callback(nullptr, result.UnsafeGetFirst());
}

// An empty result means success and reaches the callback as a null error.
Task<> Deliver(Task<Optional<Ref<Error>>> task, S3Request::OnS3UploadCompleteDG callback) {
    const Optional<Ref<Error>> result = co_await task;
    callback(result.HasValue() ? result.GetOrDefault() : nullptr);
}

}  // namespace

// The returned headers must be sent unchanged with the address, because their values are part of
// the signature; S3 refuses a request whose headers differ from the signed ones.
std::pair<std::string, WebFields> S3Request::BuildAWSRequest(const std::string& file, const std::string& method,
                                                             const Credentials& awsCredentials) const {
    WebFields headers;
    if (const auto date = Find(awsCredentials, "dateTime")) headers["x-amz-date"] = *date;
    // An empty token gets no header, and so no line in the signed text either.
    if (const auto token = Find(awsCredentials, "SessionToken"); token && !token->empty()) {
        headers["x-amz-security-token"] = *token;
    }
    const std::optional<std::string> givenExpiry = Find(awsCredentials, "cloudCredentialsExpiry");
    // A cloudCredentialsExpiry is used exactly as given and wins over Expiration, which must be a
    // whole number because it is parsed and printed again. With neither key present, Required
    // throws.
    const std::string expiry =
        givenExpiry ? *givenExpiry : std::to_string(ParseInt64(Required(awsCredentials, "Expiration")));
    const std::string resource = "/" + file;
    // The expiry goes where the date would stand, as S3's query-string signing expects. The same
    // text has to appear in Expires below, or the signatures won't match.
    const std::string signature = SignAWSRequest(Required(awsCredentials, "SecretAccessKey"), method, resource, expiry,
                                                 &headers, nullptr, std::nullopt, std::nullopt);
    // Base64 can contain '+', '/' and '=', which have meanings of their own in a query, so the
    // signature is escaped. The file path goes in as it stands, the same text that was signed.
    const std::string url = S3BaseURL.Text() + resource +
                            "?AWSAccessKeyId=" + Encoding::EscapeUrl(Required(awsCredentials, "AccessKeyId")) +
                            "&Signature=" + Encoding::EscapeUrl(signature) + "&Expires=" + expiry;
    return {url, headers};
}

std::string S3Request::SignAWSRequest(const std::string& secretKey, const std::string& HTTPVerb,
                                      const std::string& request, std::optional<std::string> date,
                                      const WebFields* headers, const WebFields* resource,
                                      const std::optional<std::string>& contentType,
                                      const std::optional<std::string>& contentMD5) const {
    if (!date) date = DateTime::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss +0000", Culture::Invariant());
    // The order of these fields is fixed by the signing scheme. An absent MD5 or content type
    // still leaves its line break, so the fields after it keep their places.
    std::string toSign =
        HTTPVerb + "\n" + contentMD5.value_or("") + "\n" + contentType.value_or("") + "\n" + *date + "\n";
    if (headers) toSign += CanonicalizeHashtable(*headers);
    if (resource) toSign += CanonicalizeHashtable(*resource);
    // Added without a line break after it; one more character here would change the signature.
    toSign += request;
    return Encoding::ToBase64(Crypto::HmacSha1(secretKey, toSign));
}

// Sorts first and lowers the case afterwards. The two headers of BuildAWSRequest are in lower case
// already, so x-amz-date comes before x-amz-security-token.
std::string S3Request::CanonicalizeHashtable(const WebFields& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) keys.push_back(key);
    std::ranges::sort(keys);
    std::string lines;
    for (const std::string& key : keys) lines += Text::ToLower(key) + ":" + table.at(key) + "\n";
    return lines;
}

// Reads the Code element of S3's XML error body to choose the error type. A body that cannot be
// parsed ends in the catch and becomes an UnknownError, so the caller still gets an error value.
Task<Ref<Error>> S3Request::Handle403ErrorAsync(Ref<HTTPResponse> response) {
    try {
        const std::string code = Xml::FirstElementText(BodyText(response), "Code");
        // S3 also answers AccessDenied for an object that does not exist when the caller may not
        // list the bucket, hence the file-not-found error.
        if (code == "AccessDenied") co_return New<FileNotFoundError>(kNotFound);
        if (code == "InvalidSecurity") co_return New<AuthenticationError>("Invalid AWS credentials used!");
        co_return New<UnknownError>("Failed to downloaded file from S3 with error code: " + code);
    } catch (const std::exception& error) {
        co_return New<UnknownError>(std::string("Failed to downloaded file from S3 with exception: ") + error.what());
    }
}

Task<OneOf<Bytes, Ref<Error>>> S3Request::DownloadFileAsync(std::string file, Credentials awsCredentials) {
    auto [url, headers] = BuildAWSRequest(file, "GET", awsCredentials);
    // Added after the signing, so it is not among the signed header lines; the signer was given no
    // content type.
    headers["Content-Type"] = "";
    const HTTPRequestExtensions::RawResult result =
        co_await HTTPRequestExtensions::GETRawAsync(url, headers, m_timeout);
    // No response arrived, so there is no status to look at. Just the message of the transport
    // error is kept, in a plain Error.
    if (result.HasSecond()) co_return Ref<Error>(New<Error>(result.UnsafeGetSecond().Message()));
    const Ref<HTTPResponse> response = result.UnsafeGetFirst();
    switch (response->GetResponseCode()) {
        case kStatusOk:
            // Data that is missing altogether is an error, but data that is present with zero
            // bytes counts as a successful download.
            if (!response->GetData()) co_return Ref<Error>(New<UnknownError>("Returned data was null"));
            co_return *response->GetData();
        case kStatusForbidden: co_return co_await Handle403ErrorAsync(response);
        case kStatusNotFound: co_return Ref<Error>(New<FileNotFoundError>(kNotFound));
        default:
            co_return Ref<Error>(
                New<UnknownError>(Format("Failed to downloaded file from S3 with status [code {0}]: {1}",
                                         response->GetResponseCode(), BodyText(response))));
    }
}

void S3Request::DownloadFile(std::string file, Credentials awsCredentials, OnS3DownloadCompleteDG callback) {
    TaskExtensions::FireAndForget(Deliver(DownloadFileAsync(std::move(file), std::move(awsCredentials)), callback));
}

// Follows the same path as DownloadFileAsync with the verb PUT. The verb is part of the signed
// text, so an address built for GET cannot be used here.
Task<Optional<Ref<Error>>> S3Request::UploadFileAsync(std::string file, Credentials awsCredentials, Bytes data) {
    auto [url, headers] = BuildAWSRequest(file, "PUT", awsCredentials);
    headers["Content-Type"] = "";
    const HTTPRequestExtensions::RawResult result =
        co_await HTTPRequestExtensions::PUTAsyncRaw(url, std::move(data), headers, m_timeout);
    if (result.HasSecond()) co_return Ref<Error>(New<Error>(result.UnsafeGetSecond().Message()));
    const Ref<HTTPResponse> response = result.UnsafeGetFirst();
    switch (response->GetResponseCode()) {
        // Success carries no value: the empty Optional is what Deliver turns into a null error.
        case kStatusOk: co_return Optional<Ref<Error>>();
        case kStatusForbidden: co_return co_await Handle403ErrorAsync(response);
        case kStatusNotFound: co_return Ref<Error>(New<FileNotFoundError>(kNotFound));
        default:
            co_return Ref<Error>(New<UnknownError>(Format("Failed to upload file from S3 with status [code {0}]: {1}",
                                                          response->GetResponseCode(), BodyText(response))));
    }
}

void S3Request::UploadFile(std::string file, Credentials awsCredentials, Bytes data, OnS3UploadCompleteDG callback) {
    TaskExtensions::FireAndForget(
        Deliver(UploadFileAsync(std::move(file), std::move(awsCredentials), std::move(data)), callback));
}

// The cast drops the fraction towards zero: 1.9 seconds after the epoch gives 1, and 1.5 seconds
// before it gives -1. No time zone conversion is made here.
int64_t S3Request::UnixTimestampFromDateTime(DateTime date) {
    return static_cast<int64_t>((date - DateTime::UnixEpoch()).TotalSeconds());
}

}  // namespace Tarvo::Server
