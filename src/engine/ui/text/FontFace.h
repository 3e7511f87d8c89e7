#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

struct FT_FaceRec_;

namespace engine {

/// One font file, open for as long as the process lives. Lengths are in ems.
class FontFace {
public:
    static constexpr int kEmPixels = 48;
    static constexpr int kSpreadPixels = 10;
    /// How far from a glyph's edge its distance field reaches, each way.
    static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kEmPixels;

    /// White, with an alpha of one half on the glyph's edge that rises inwards: the picture holds the alpha alone, one
    /// byte a pixel, and is empty for a glyph that draws nothing.
    struct DistanceField {
        Bitmap picture;  // gray
        Rect box;        // from the pen
    };

    FontFace(FontFace&&) noexcept;
    ~FontFace();

    /// `file` lies below the system's TrueType folder. Throws `IoError` when it cannot be read.
    static const FontFace& Open(const std::string& file);

    /// 0 when the face lacks the character.
    /// The file's path: what orders faces the same way in every run.
    const std::string& Path() const { return m_path; }
    uint32_t IndexOf(char32_t character) const;
    float Advance(uint32_t index) const;
    DistanceField Render(uint32_t index) const;
    /// The same for many glyphs at once, shared among the worker threads; in the order given.
    std::vector<DistanceField> RenderAll(std::span<const uint32_t> indices) const;

private:
    class Copies;

    explicit FontFace(const std::string& path);
    /// Renders a glyph, unless the work cache holds it from an earlier process.
    template <class Rendering>
    DistanceField Kept(uint32_t index, const Rendering& render) const;

    FT_FaceRec_* m_face = nullptr;
    std::string m_path;
    std::string m_identity;            // of the file, for the work cache: its path, size and time
    std::unique_ptr<Copies> m_copies;  // of the file, opened apart for the workers, since a face serves one thread
};

}  // namespace engine
