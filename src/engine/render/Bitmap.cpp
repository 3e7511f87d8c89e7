/*
 * Creates, decodes, encodes and edits pictures in memory, with SDL surfaces and SDL_image handling
 * the file formats. A Bitmap stores its bottom row first while a surface starts at the top, so
 * copies in both directions find their rows through TopDownRow. Decode brings a file to four-byte
 * RGBA and copies it row by row; SavePng, EncodeJpeg and EncodePng all start from ToSurface. Pixel
 * access and Paste go through OffsetOf, which refuses positions outside the picture.
 */
#include <SDL_image.h>

#include <cstring>
#include <functional>

#include "engine/core/Errors.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// At this limit a picture of four-byte pixels takes 8192 * 8192 * 4 = 268,435,456 bytes, which
// leaves the encoders' buffer sizes well within the int that SDL takes.
constexpr int kLargestSide = 8192;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The byte position of a pixel: at 4 bytes a pixel and a width of 10, (3, 2) starts at (2 * 10 +
// 3) * 4 = 92. The cast makes the product a size_t before it can outgrow an int.
size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
        throw RangeError(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, bitmap.width, bitmap.height));
    }
    return (static_cast<size_t>(y) * bitmap.width + x) * bitmap.BytesPerPixel();
}

// Takes a row counted from the bottom: in a surface 4 high, y = 0 gives its row 3. Rows lie
// `pitch` bytes apart, which can be more than the pixels need.
uint8_t* TopDownRow(SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

SurfacePointer ToSurface(const Bitmap& bitmap) {
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    // If SDL could not make the surface, the loop is skipped and null is returned, which the
    // callers have to check.
    for (int y = 0; surface && y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(TopDownRow(*surface, y));
        for (int x = 0; x < bitmap.width; ++x) row[x] = bitmap.Pixel(x, y).Packed();
    }
    return surface;
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) {
        throw ArgumentError(fmt::format("A picture cannot be {} x {}", width, height));
    }
    bytes.resize(static_cast<size_t>(width) * height * BytesPerPixel());
}

Bitmap Bitmap::Decode(std::span<const uint8_t> file) {
    // SDL_TRUE makes the loader close the stream, also when it fails.
    SurfacePointer rgba(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    // Drawings come in this layout already; anything else is converted, and the first form let go of at once.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before reset frees the old surface that it reads from. If it
        // fails, rgba becomes null and the check below reports it like a failed load.
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) throw FormatError(fmt::format("Not a picture ({})", SDL_GetError()));
    // A picture with a side over kLargestSide is refused here, with an ArgumentError rather than a
    // FormatError.
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.bytes[OffsetOf(bitmap, 0, y)], TopDownRow(*rgba, y), bitmap.width * sizeof(uint32_t));
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    const SurfacePointer surface = ToSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw IoError(fmt::format("Cannot write {} ({})", path.string(), SDL_GetError()));
    }
}

namespace {

/// The bytes of a picture file that `save` writes from the surface.
std::string Encode(SDL_Surface* surface, size_t room, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    // The stream writes straight into this string and cannot grow it, so `room` has to cover the
    // largest possible file.
    std::string file(room, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    if (!surface || !stream || save(surface, stream.get()) != 0) {
        throw IoError(fmt::format("Cannot encode a picture ({})", SDL_GetError()));
    }
    // The stream's position is the number of bytes written; the unused room behind it is cut off.
    file.resize(SDL_RWtell(stream.get()));
    return file;
}

constexpr size_t kHeaderRoom = 4096;

}  // namespace

std::string Bitmap::EncodeJpeg() const {
    constexpr int kQuality = 75;
    const SurfacePointer surface = ToSurface(*this);
    return Encode(
        surface.get(), static_cast<size_t>(width) * height * sizeof(uint32_t) + kHeaderRoom,
        [](SDL_Surface* image, SDL_RWops* stream) { return IMG_SaveJPG_RW(image, stream, SDL_FALSE, kQuality); });
}

// For 100 x 50 pixels the room is 101 * 50 * 4 + 4096 = 24,296 bytes, against 50 * (3 * 100 + 1) =
// 15,050 for the uncompressed rows.
std::string Bitmap::EncodePng() const {
    const SurfacePointer rgba = ToSurface(*this);
    // Three bytes a pixel leave no alpha, so transparency is dropped here, whereas SavePng keeps
    // it.
    const SurfacePointer rgb(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    // A PNG can come out larger than the raw pixels: each row gains a byte, and the compression may win nothing.
    return Encode(rgb.get(), static_cast<size_t>(width + 1) * height * 4 + kHeaderRoom,
                  [](SDL_Surface* image, SDL_RWops* stream) { return IMG_SavePNG_RW(image, stream, SDL_FALSE); });
}

Color Bitmap::Pixel(int x, int y) const {
    const uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
    // Other formats are read as a single grey level, used for red, green and blue alike.
    return format == PixelFormat::Rgba ? Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3])
                                       : Color::FromBytes(pixel[0], pixel[0], pixel[0]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
    const uint32_t packed = color.Packed();
    // A format with fewer than four bytes a pixel keeps only the leading ones of the packed
    // colour.
    std::memcpy(&bytes[OffsetOf(*this, x, y)], &packed, BytesPerPixel());
}

// Replaces pixels without blending, clipped to where the two overlap. A source 10 wide pasted at x
// = -3 into a picture 8 wide gives left = 0 and columns = min(7, 8) - 0 = 7, read from source
// column 0 - (-3) = 3 on.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source.format != format) throw ArgumentError("Pictures of different formats cannot be combined");
    const int left = std::max(x, 0);
    const int columns = std::min(x + source.width, width) - left;
    // Without an overlap `columns` can be negative, which the cast to size_t below would turn into
    // a huge length.
    if (columns <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::memcpy(&bytes[OffsetOf(*this, left, row)], &source.bytes[OffsetOf(source, left - x, row - y)],
                    static_cast<size_t>(columns) * BytesPerPixel());
    }
}

}  // namespace engine
