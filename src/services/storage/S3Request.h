#pragma once

#include "engine/net/WebRequest.h"
#include "foundation/Prelude.h"
#include "foundation/unions/OneOf.h"
#include "foundation/unions/Optional.h"

class HTTPResponse;

namespace Tarvo::Server {

class Error;

/// Downloads or uploads one cloud-save object with the temporary storage credentials of the last sign-in, as a plain
/// GET or PUT of a pre-signed address: the key id, signature and expiry travel in the query, the session token and
/// an optional date as signed headers.
class S3Request : public Object {
public:
    using Credentials = OrderedMap<std::string, std::string>;
    using OnS3DownloadCompleteDG = Action<Ref<Error>, std::optional<Bytes>>;
    using OnS3UploadCompleteDG = Action<Ref<Error>>;

    explicit S3Request(int timeout) : m_timeout(timeout) {}

    Task<OneOf<Bytes, Ref<Error>>> DownloadFileAsync(std::string file, Credentials awsCredentials);
    void DownloadFile(std::string file, Credentials awsCredentials, OnS3DownloadCompleteDG callback);
    /// Empty on success.
    Task<Optional<Ref<Error>>> UploadFileAsync(std::string file, Credentials awsCredentials, Bytes data);
    void UploadFile(std::string file, Credentials awsCredentials, Bytes data, OnS3UploadCompleteDG callback);

    /// The pre-signed address and the headers that the signature covers.
    std::pair<std::string, WebFields> BuildAWSRequest(const std::string& file, const std::string& method,
                                                      const Credentials& awsCredentials) const;
    /// Base64 of the HMAC-SHA1 of the string to sign. Without a date, the current time stands in its place.
    std::string SignAWSRequest(const std::string& secretKey, const std::string& HTTPVerb, const std::string& request,
                               std::optional<std::string> date, const WebFields* headers, const WebFields* resource,
                               const std::optional<std::string>& contentType,
                               const std::optional<std::string>& contentMD5) const;
    /// One "key:value" line a key, in lower case, in the order of the keys as given.
    static std::string CanonicalizeHashtable(const WebFields& table);
    static Task<Ref<Error>> Handle403ErrorAsync(Ref<HTTPResponse> response);
    static int64_t UnixTimestampFromDateTime(DateTime date);

private:
    int m_timeout = 10;  // seconds
};

}  // namespace Tarvo::Server
