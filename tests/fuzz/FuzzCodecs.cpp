/*
 * Gives arbitrary bytes to the decoders, which may refuse them, then checks that encoding and
 * decoding the same bytes returns them unchanged.
 */
#include <cstdint>

#include "engine/core/Errors.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Encoding.h"

using namespace engine;

namespace {

constexpr std::size_t kMaxSize = 1 << 18;

template <class Decode>
void MayRefuse(Decode decode) {
    // Only FormatError counts as a refusal; another exception escapes and ends the run.
    try {
        decode();
    } catch (const FormatError&) {
    }
}

}  // namespace

/// Every decoder either reads its input or refuses it, and undoes its encoder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BytesView input(reinterpret_cast<const char*>(data), size);
    MayRefuse([&] { Compression::LzfDecompress(input, kMaxSize); });
    MayRefuse([&] { Compression::GzipDecompress(input, kMaxSize); });
    MayRefuse([&] { Encoding::FromBase64(input); });
    MayRefuse([&] { Encoding::FromHex(input); });

    // These calls stand outside MayRefuse, so a decoder that refuses its own encoder's output
    // fails as well.
    if (Compression::LzfDecompress(Compression::LzfCompress(input)) != input ||
        Encoding::FromBase64(Encoding::ToBase64(input)) != input ||
        Encoding::UnescapeUrl(Encoding::EscapeUrl(input)) != input) {
        Fatal("A round trip changed the data.");
    }
    return 0;
}
