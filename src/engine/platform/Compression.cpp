#include "engine/platform/Compression.h"

#define ZLIB_CONST
#include <liblzf/lzf.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "engine/core/Errors.h"

namespace engine::Compression {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;
constexpr int kGzipWindowBits = MAX_WBITS + 16;  // the 16 asks zlib for the gzip wrapper
constexpr int kGzipMemoryLevel = 8;

/// Runs deflate or inflate over all of `input`.
Bytes Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, BytesView input, std::size_t maxSize) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = input.size();
    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[kChunkSize];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) throw FormatError("The gzip data is damaged.");
        output.append(chunk, sizeof chunk - stream.avail_out);
        if (output.size() > maxSize) throw FormatError("The gzip data is too large.");
    }
    return output;
}

}  // namespace

// Most of what is packed shrinks many times over, such as the pictures, so room for an eighth is tried first, and room
// for the whole only when that is too little: a large picture then needs no second picture's worth of memory meanwhile.
Bytes LzfCompress(BytesView data) {
    if (data.empty()) return {};
    const std::size_t most = data.size() + data.size() / 16 + 16;  // LZF grows data by less than 4%
    for (std::size_t room : {std::min(most, std::max(kChunkSize, data.size() / 8)), most}) {
        Bytes packed(room, 0);
        packed.resize(lzf_compress(data.data(), data.size(), packed.data(), packed.size()));
        if (!packed.empty()) return packed;
    }
    throw StateError("LZF could not pack the data in the room it promises");
}

Bytes LzfDecompress(BytesView packed, std::size_t maxSize) {
    if (packed.empty()) return {};
    for (std::size_t room = std::max(kChunkSize, packed.size() * 4);; room *= 2) {
        Bytes data(std::min(room, maxSize), 0);
        data.resize(lzf_decompress(packed.data(), packed.size(), data.data(), data.size()));
        if (!data.empty()) return data;
        if (errno != E2BIG) throw FormatError("The LZF data is damaged.");
        if (room >= maxSize) throw FormatError("The LZF data is too large.");
    }
}

void LzfDecompressInto(BytesView packed, std::span<uint8_t> data) {
    const unsigned filled = packed.empty() ? 0 : lzf_decompress(packed.data(), packed.size(), data.data(), data.size());
    if (filled != data.size()) throw FormatError("The LZF data is damaged.");
}

Bytes GzipCompress(BytesView data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, data, Bytes::npos);
}

Bytes GzipDecompress(BytesView packed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, packed, maxSize);
}

}  // namespace engine::Compression
