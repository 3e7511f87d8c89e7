#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

class GpuTexture;

enum class PixelFormat {
    Rgba,  // four bytes a pixel, not premultiplied
    Gray,  // one byte a pixel, which shaders read as red
};
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Point, Bilinear, Mipmapped };

/// A picture in main memory, bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    /// Every byte is zero.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Reads PNG, JPEG or SVG. Throws when the bytes are none of them, or the picture is absurdly large.
    static Bitmap Decode(std::span<const uint8_t> file);
    void SavePng(const std::filesystem::path& path) const;
    /// The bytes of a JPEG file.
    std::string EncodeJpeg() const;
    /// The bytes of a PNG file of 24-bit colour: the alpha channel is dropped.
    std::string EncodePng() const;

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Copies a picture of the same format so that its lower left corner lies at (x, y). What overhangs is left out.
    void Paste(const Bitmap& source, int x, int y);
};

/// Packs a picture's rows as they come, from its bottom row up, into the form that a packed texture keeps, so that a
/// large picture painted a few rows at a time is never held whole.
class PackedRows {
public:
    PackedRows(int width, int height);
    /// The next rows up, as many as `rows` holds, of the picture's width and four bytes a pixel.
    void Add(const Bitmap& rows);
    /// The packed picture, once every row has come.
    std::string Take();

private:
    int m_width;
    int m_height;
    int m_added = 0;
    Bitmap m_waiting;  // rows short of a whole band
    std::string m_packed;
};

/// A picture that materials sample. Resources loads one from an .svg or .png file; an SVG is drawn at the width and
/// height that it declares, and tiles when its root element has data-wrap="repeat". It goes to the graphics driver when
/// it is first drawn, so it needs no display.
class Texture : public Asset {
public:
    Texture();
    explicit Texture(Bitmap pixels);
    ~Texture() override;

    /// A texture that a camera can draw into: see Camera::SetTargetTexture.
    static Ref<Texture> CreateRenderTarget(int width, int height, bool antialiased = true);
    static Ref<Texture> White();
    /// For a large picture that never changes, which is kept compressed. `paint` runs when the pixels are first needed,
    /// or at once on another thread of low priority if `ahead`, as do the workers that it splits among. One that
    /// `anyThread` may paint may be painted along with others by PaintTogether. `begin`, for one that only the main
    /// thread may begin to paint, as a picture of a model, which needs the model, lets the rest of its painting run on
    /// any thread once it has run and said yes; it says no while what it needs is still being made elsewhere, and is
    /// asked again later: see PaintAhead.
    static Ref<Texture> CreatePacked(Vector2Int size, std::function<Bitmap()> paint, bool ahead, bool anyThread = false,
                                     std::function<bool()> begin = {});
    /// Waits until no picture is painted ahead any longer, as the game quits: their paintings read what ends with the
    /// process, as the work cache's folder.
    static void FinishPaintingAhead();
    /// The same for a picture already painted, which is compressed at once.
    static Ref<Texture> CreatePacked(const Bitmap& picture);
    /// As the first, for a painting that packs its rows as it paints them (see PackedRows).
    static Ref<Texture> CreatePackedFromRows(Vector2Int size, std::function<std::string()> paintPacked, bool ahead,
                                             bool anyThread);
    /// A transparent picture that is put together with Paste, such as an atlas. Once it is in the driver, only the
    /// driver keeps it; should the driver lose it, it comes back transparent and IsLost says so.
    static Ref<Texture> CreateCanvas(Vector2Int size);

    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    bool IsRenderTarget() const { return m_isRenderTarget; }
    /// Whether a canvas has lost what was pasted into it.
    bool IsLost() const { return m_isLost; }
    /// Lets go of what was pasted into a canvas that nothing will draw again, here and in the driver, even while
    /// others still hold it. It is lost from then on.
    void LetGoOfCanvas();

    /// Empty for a render target, a packed texture and a canvas in the driver: see ReadBack.
    const Bitmap& Pixels() const { return m_pixels; }
    void SetPixels(Bitmap pixels);
    /// Replaces a part, such as one glyph of an atlas.
    void Paste(const Bitmap& source, int x, int y);
    /// A copy of the pixels. For a render target, what was drawn into it; transparent when there is no display.
    Bitmap ReadBack() const;

    /// The same picture with `density` times as many pixels across and down, for drawing it at that density: a large
    /// packed picture shown smaller than its own size then holds no more pixels in the driver than the screen shows of
    /// it. Densities go by steps, four to a doubling, rounded up so that the picture keeps at least as many pixels as
    /// it is drawn with. Its pixels are averaged from the packed picture when they are first needed, and it lets go of
    /// them in the driver as the picture does. A picture that is small or not packed, or a density of 1 or more, gives
    /// the picture itself. The screens draw their pictures through it.
    Ref<Texture> AtDensity(float density);

    /// Paints those of these pictures that still wait for their painting, may be painted on any thread and are small,
    /// all at once on the workers, as a screen that first shows many of them needs them together. A picture whose
    /// painting fails fails again when its pixels are next needed.
    static void PaintTogether(const std::vector<Texture*>& pictures);
    /// Whether it is one that PaintTogether may paint and it still waits for its painting.
    bool WaitsForPainting() const { return m_waitsForPainting && m_waitsForPainting(); }
    /// Paints those of these pictures that still wait for their painting on a background thread, one after another on
    /// one core at a low priority, which takes little from the frames', so that their first draws find them painted:
    /// the pictures of a screen that is to come, of any size. The part that only the main thread may do of a picture
    /// that `begin`s is done here, for `mostBegun` of them at most; one that only the main thread may paint is left to
    /// its first draw. A copy at a lower density (see AtDensity) that is not in the driver is averaged there too, so
    /// that its first draw only unpacks it: the density that a screen to come shows a large picture at. It returns
    /// the pictures to ask for again in a later frame: those not begun, and those whose `begin` waits for something
    /// made elsewhere. Only the main thread may call it.
    static std::vector<Ref<Texture>> PaintAhead(const std::vector<Ref<Texture>>& pictures, size_t mostBegun = SIZE_MAX);
    /// While it lives, a large picture that this thread loads and that is painted ahead as it is loaded (see
    /// CreatePacked) is painted as those given to PaintAhead are: in turn with them, its rows all on its painting's
    /// thread. For the pictures of a screen to come, loaded while another's frames are drawn: split among the workers,
    /// a drawing's rows would take a core from every one of the driver's threads that fill the frame in, and the frame
    /// waits for the last of them. A reader that needs one still waiting for its turn paints it itself at once, and its
    /// turn then finds it painted. Only the main thread may hold one.
    class PaintedInTurn {
    public:
        PaintedInTurn();
        ~PaintedInTurn();
        PaintedInTurn(const PaintedInTurn&) = delete;
        PaintedInTurn& operator=(const PaintedInTurn&) = delete;

    private:
        bool m_before;
    };
    /// Whether it was made to be painted when first needed and has not been yet.
    bool IsUnpainted() const { return m_painted && !*m_painted; }
    /// Whether it is a copy at a lower density that PaintAhead has averaged, which its first upload unpacks.
    bool IsShrunkAhead() const;

    GpuTexture& Gpu() const;
    /// Whether the graphics driver holds its picture now, so that drawing with it uploads nothing.
    bool IsInDriver() const;
    /// Lets go of the driver's copy of a packed picture now, which is unpacked again when next drawn; the code that
    /// the driver made for reading it stays. Any other keeps its copy.
    void LetGoOfDriverCopy() const;
    /// Puts the next band of rows of a packed picture that is painted already into the driver, ahead of its first
    /// draw, which then puts in only what is left: for a frame's spare time, a little at a time, as for a picture
    /// that will soon come into view. It tells whether it put one: not for a picture that the driver holds whole, nor
    /// for one of another kind. A copy of which the driver holds only some rows is let go of as an unseen one is.
    bool PutBandInDriverAhead() const;
    /// Keeps the driver's copy, whole or in part, from being let go of for being unseen in this frame.
    void KeepInDriver() const;

    /// The driver lets go of its copy of a large packed picture once no draw has read it for this many frames, as of
    /// the world's out of view for a while; it is unpacked again when next drawn. A second is longer than a loading
    /// screen covers the pictures made ready under it.
    static constexpr int kFramesUnseenBeforeLettingGo = 60;
    /// Sooner for one that the screens have drawn (see AtDensity), as the pictures of a popup that has closed: the
    /// popups that follow a run close one after another within a second, and the pictures of each stayed beside the
    /// next one's.
    static constexpr int kFramesUnseenOnScreensBeforeLettingGo = 10;
    static constexpr int kLeastPixelsLetGoOfUnseen = 512 * 512;
    /// Runs once a frame, once it has been drawn.
    static void LetGoOfPicturesUnseen();

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;

private:
    struct ShrunkAhead;
    struct InDriverAhead;

    static Ref<Texture> FromPacked(Vector2Int size, std::function<const std::string&()> packed);
    static Ref<Texture> CreatePacked(Vector2Int size, std::function<Bitmap()> paint, bool ahead, bool anyThread,
                                     std::function<bool()> begin, std::function<std::string()> paintPacked);
    /// Rows of a picture smaller than its packed one, averaged from it.
    void ShrinkInto(Bitmap& band, int firstRow) const;
    /// For a copy at a lower density: the job that averages it whole, which its first upload then unpacks.
    std::function<void()> ShrinkingAhead();
    std::unique_ptr<GpuTexture> ShrunkInDriver() const;
    /// The next band of the copy begun by PutBandInDriverAhead; whether it was the last.
    bool FillBandAhead() const;

    Vector2Int m_size{0, 0};
    bool m_isRenderTarget = false;
    bool m_antialiased = false;
    bool m_isCanvas = false;
    mutable bool m_isLost = false;
    bool m_watchedUnseen = false;                        // among the large packed pictures
    bool m_onScreens = false;                            // drawn by a canvas
    mutable Bitmap m_pixels;                             // a canvas lets go of its own once the driver has them
    std::function<const std::string&()> m_packed;        // waits for the painting
    std::function<bool()> m_waitsForPainting;            // for one that PaintTogether may paint
    std::shared_ptr<const std::atomic<bool>> m_painted;  // for one painted when first needed
    bool m_paintsAnywhere = false;                       // once begun, for one that PaintAhead may paint
    std::function<bool()> m_beginPainting;               // on the main thread, before PaintAhead's
    Vector2Int m_packedSize{0, 0};                       // when it differs from the size: the packed picture is larger
    std::map<int, Ref<Texture>> m_atDensity;             // by steps below the picture's own density
    mutable std::shared_ptr<ShrunkAhead> m_shrunkAhead;  // until its first upload
    mutable std::unique_ptr<GpuTexture> m_gpu;
    mutable std::unique_ptr<InDriverAhead> m_inDriverAhead;  // some of its rows, till the rest have come

    REGISTERED(Texture, Asset);
};

}  // namespace engine
