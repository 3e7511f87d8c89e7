#pragma once

#include "regional/store/HttpUtils.h"

/// Posts a text with its digest, perhaps compressed. Exactly one of the two callbacks is called, in a later frame.
namespace QRVHttpUtils {

using HttpUtils::TextCallback;

/// `md5` is that of the uncompressed text. With `useGzip` the reply is compressed too.
void Post(std::string url, std::string data, TextCallback success, TextCallback error, int timeout, std::string md5,
          bool useGzip);
void SystemPost(std::string url, std::string data, TextCallback success, TextCallback error, int timeout,
                std::string md5);

Bytes CompressData(BytesView data);
/// Throws `FormatError` for a damaged stream.
Bytes Decompress(BytesView bytes);

}  // namespace QRVHttpUtils
