#pragma once

#include <functional>
#include <span>

#include "engine/render/Texture.h"

namespace engine {

/// Averages an RGBA picture down to a smaller size, a few rows at a time: each pixel is the mean of the part of the
/// picture that it covers, which a filter that samples the whole picture at that size would only approximate. Colours
/// are weighted by their alpha, so that clear pixels lend none of theirs to the edge of a shape.
class PictureShrinking {
public:
    /// A row of the picture, bottom first, as its bytes.
    using RowSource = std::function<std::span<const uint8_t>(int row)>;

    /// `to` is no larger than `from` either way.
    PictureShrinking(Vector2Int from, Vector2Int to);

    /// Rows `first` to `first + band.height` of the smaller picture, into `band`, from the source rows that they cover,
    /// asked for in order.
    void Rows(int first, Bitmap& band, const RowSource& source) const;

private:
    /// Where a source row or column falls: wholly in one of the result's, or split by the edge of the next.
    struct Share {
        int target = 0;
        float first = 1;  // of the source pixel that falls in `target`; the rest falls in the next
    };
    static std::vector<Share> Shares(int from, int to);

    Vector2Int m_from;
    Vector2Int m_to;
    std::vector<Share> m_columns;
    std::vector<Share> m_rows;
};

}  // namespace engine
