#include "regional/identity/QRVHttpUtils.h"

#include "engine/platform/Compression.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"

namespace QRVHttpUtils {
namespace {

/// A reply that does not unpack becomes a failure.
WebResponse Unpacked(WebResponse response) {
    if (!response.IsSuccess()) return response;
    try {
        response.body = Decompress(response.body);
    } catch (const FormatError& error) {
        return {.error = error.what()};
    }
    ZQ::External.Log("收到gzip压缩数据 " + response.body);
    return response;
}

void VantorPost(WebRequest request, TextCallback success, TextCallback error, bool useGzip) {
    const auto report = [success, error, useGzip](const WebResponse& received) {
        const WebResponse response = useGzip ? Unpacked(received) : received;
        if (response.IsSuccess()) return success(response.body);
        Debug::LogError(response.error);
        error(response.error);
    };
    HttpUtils::Send(std::move(request), {kNoOwner, report});
}

}  // namespace

void Post(std::string url, std::string data, TextCallback success, TextCallback error, int timeout, std::string md5,
          bool useGzip) {
    WebRequest request = HttpUtils::JsonPost(std::move(url), useGzip ? CompressData(data) : data, timeout);
    WebFields headers;
    if (useGzip) headers["Content-Encoding"] = "gzip";
    for (const auto& [name, value] : request.headers) headers[name] = value;
    headers["MD5"] = std::move(md5);
    request.headers = std::move(headers);
    VantorPost(std::move(request), std::move(success), std::move(error), useGzip);
}

void SystemPost(std::string url, std::string data, TextCallback success, TextCallback error, int timeout,
                std::string /*md5*/) {
    HttpUtils::SystemPost(std::move(url), std::move(data), std::move(success), std::move(error), timeout);
}

Bytes CompressData(BytesView data) { return Compression::GzipCompress(data); }

Bytes Decompress(BytesView bytes) { return Compression::GzipDecompress(bytes); }

}  // namespace QRVHttpUtils
