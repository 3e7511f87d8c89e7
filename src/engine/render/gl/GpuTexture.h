#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// The driver's copy of a texture, or the colour and depth buffers of a render target.
class GpuTexture {
public:
    explicit GpuTexture(const Bitmap& pixels);
    /// Transparent.
    explicit GpuTexture(Vector2Int size);
    /// Rows `rowsABand` at a time, from the bottom: `fill` is given each band of a picture in turn.
    GpuTexture(Vector2Int size, int rowsABand, const std::function<void(Bitmap& band, int firstRow)>& fill);
    GpuTexture(Vector2Int size, bool antialiased);
    /// Of this size, four bytes a pixel, its pixels left for `FillRows` to put in.
    static std::unique_ptr<GpuTexture> ToBeFilled(Vector2Int size);

    bool IsAlive() const { return m_texture.IsAlive(); }
    /// Binds it to the active texture unit, for a draw that reads it.
    void Bind(TextureWrap wrap, TextureFilter filter);
    /// Whether a draw has read it in the last `frames` frames.
    bool WasDrawnWithin(int frames) const;
    bool WasEverDrawn() const { return m_drawnFrame.has_value(); }
    /// The frames since a draw last read it, or since it was made when none has.
    int FramesUnused() const;
    /// Counts as read this frame for `FramesUnused`, though no draw has read it: as a picture that will soon be seen.
    void KeepThisFrame();
    /// Whether a draw has read it or it was kept in the last `frames` frames.
    bool WasKeptWithin(int frames) const;
    /// Puts a band of rows, of the whole width and four bytes a pixel, from `firstRow` up.
    void FillRows(const Bitmap& band, int firstRow);
    void UpdateRows(const Bitmap& pixels, int firstRow, int rowCount);
    /// Puts a picture of the same format with its lower left corner at (x, y). What overhangs is left out. The picture
    /// goes to the driver as the texture is next bound or read: a texture that a picture still being filled in reads,
    /// such as an atlas of the screens, cannot change until the driver has finished it, and by the time this frame
    /// draws with it again the frame has waited for that anyway.
    void Paste(const Bitmap& source, int x, int y);

    /// Directs drawing into this render target.
    void BindAsTarget() const;
    /// Makes what was drawn available to Bind and Read. It changes the bound framebuffer.
    void Resolve();
    /// What a render target holds, or any other texture. It changes the bound framebuffer.
    Bitmap Read() const;

private:
    struct Unfilled {};
    GpuTexture(Vector2Int size, Unfilled);

    struct Pasted {
        Bitmap picture;
        Vector2Int corner;
    };

    void PasteNow(const Bitmap& source, Vector2Int corner) const;
    /// Hands the driver what was pasted since the texture was last bound or read.
    void HandOverPasted() const;

    Vector2Int m_size;
    mutable std::vector<Pasted> m_pasted;  // in order
    mutable size_t m_pastedBytes = 0;
    GlName m_texture{GlName::Kind::Texture};
    std::optional<std::pair<TextureWrap, TextureFilter>> m_sampling;
    bool m_mipmapsFresh = false;
    std::optional<int> m_drawnFrame;
    int m_madeFrame = 0;
    int m_keptFrame = 0;

    GlName m_framebuffer;
    GlName m_depth;
    GlName m_sampledFramebuffer;
    GlName m_sampledColor;
};

}  // namespace engine
