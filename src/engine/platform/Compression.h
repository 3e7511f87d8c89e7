#pragma once

#include <cstdint>
#include <span>

#include "engine/platform/Bytes.h"

/// Safe on any thread. Data that is damaged, or would grow beyond `maxSize`, throws FormatError.
namespace engine::Compression {

constexpr std::size_t kMaxSize = 64 << 20;

/// The raw LZF block stream, with no size in front.
Bytes LzfCompress(BytesView data);
Bytes LzfDecompress(BytesView packed, std::size_t maxSize = kMaxSize);
/// For data whose size is known: it must fill `data` exactly.
void LzfDecompressInto(BytesView packed, std::span<uint8_t> data);

Bytes GzipCompress(BytesView data);
Bytes GzipDecompress(BytesView packed, std::size_t maxSize = kMaxSize);

}  // namespace engine::Compression
