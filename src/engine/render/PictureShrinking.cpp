/*
 * Shrinks a picture by summing weighted source pixels into the result pixels they overlap. The
 * constructor works out, for each source column and row, which result pixel it falls in and how it
 * is split; `Rows` then reads source rows in order, gathers each across its width and spreads it
 * down over at most two result rows. Nothing is kept between calls to `Rows`, so bands can be made
 * separately, and a source row that straddles two bands is asked for by both.
 */
#include "engine/render/PictureShrinking.h"

#include <array>
#include <cmath>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr float kMostByte = 255;

/// Each alpha byte as a share of opaque, as `alpha / 255.0f` gives it.
const std::array<float, 256> kAlphas = [] {
    std::array<float, 256> alphas{};
    for (size_t alpha = 0; alpha < alphas.size(); ++alpha) alphas[alpha] = float(alpha) / kMostByte;
    return alphas;
}();

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, kMostByte))); }

}  // namespace

PictureShrinking::PictureShrinking(Vector2Int from, Vector2Int to)
    : m_from(from), m_to(to), m_columns(Shares(from.x, to.x)), m_rows(Shares(from.y, to.y)) {}

// Whole-number arithmetic decides where each edge falls, in 64 bits since the products can outgrow
// an int. Shrinking 5 to 2, source pixel 2 has target 0 and edge 5, which lies before 3 * 2 = 6,
// so half of it goes to target 0 and the rest to target 1. The last source pixel ends exactly on
// the last edge and is never split, so no share points past the result.
std::vector<PictureShrinking::Share> PictureShrinking::Shares(int from, int to) {
    if (to <= 0 || to > from) throw ArgumentError(fmt::format("A picture {} wide cannot shrink to {}", from, to));
    std::vector<Share> shares(from);
    for (int i = 0; i < from; ++i) {
        // In the source's units, the result's pixel t spans [t * from / to, (t + 1) * from / to).
        const int64_t target = int64_t(i) * to / from;
        const int64_t edge = (target + 1) * from;  // times `to`
        shares[i].target = static_cast<int>(target);
        if (edge < int64_t(i + 1) * to) shares[i].first = static_cast<float>(edge - int64_t(i) * to) / to;
    }
    return shares;
}

void PictureShrinking::Rows(int first, Bitmap& band, const RowSource& source) const {
    const int end = first + band.height;
    const auto width = static_cast<size_t>(m_to.x);
    const size_t rowValues = width * kChannels;
    band.bytes.resize(static_cast<size_t>(band.height) * rowValues);
    // A source row falls in at most two rows of the result: the one being summed and the next.
    std::vector<float> sums(2 * rowValues);
    std::vector<float> across(rowValues);
    // Source pixels under one result pixel, fractions included: 5 by 4 shrunk to 2 by 2 gives 2.5
    // * 2 = 5.
    const float area = float(m_from.x) / float(m_to.x) * float(m_from.y) / float(m_to.y);
    int summed = first;
    const auto finish = [&] {
        uint8_t* out = &band.bytes[static_cast<size_t>(summed - first) * rowValues];
        for (size_t pixel = 0; pixel < width; ++pixel, out += kChannels) {
            const float* sum = &sums[pixel * kChannels];
            // Colour sums carry alpha as a share of 1 while `sum[3]` carries it as a byte, hence
            // the 255. Red 200 at alpha 255 and red 100 at alpha 51 sum to 220 and 306, which
            // gives 183. A wholly clear pixel has no alpha to divide by and becomes zero.
            const float toColor = sum[3] > 0 ? kMostByte / sum[3] : 0;
            for (int channel = 0; channel < 3; ++channel) out[channel] = ToByte(sum[channel] * toColor);
            out[3] = ToByte(sum[3] / area);
        }
        // What has already been gathered for the next row moves into first place, and its old
        // place is cleared to start the row after.
        std::copy(sums.begin() + static_cast<ptrdiff_t>(rowValues), sums.end(), sums.begin());
        std::fill(sums.begin() + static_cast<ptrdiff_t>(rowValues), sums.end(), 0.0f);
        ++summed;
    };
    const auto add = [](float* into, const float* values, float weight) {
        for (int channel = 0; channel < kChannels; ++channel) into[channel] += values[channel] * weight;
    };
    // Starts at the source row that holds the lower edge of `first`. For 5 rows shrunk to 2 and
    // `first` 1 that is row 2, whose second half belongs to this band.
    for (int row = static_cast<int>(int64_t(first) * m_from.y / m_to.y); row < m_from.y && summed < end; ++row) {
        const Share down = m_rows[row];
        while (down.target > summed && summed < end) finish();
        // Leaves before asking the source for a row that this band has no use for.
        if (summed >= end) break;
        std::fill(across.begin(), across.end(), 0.0f);
        const std::span<const uint8_t> pixels = source(row);
        for (int column = 0; column < m_from.x; ++column) {
            const uint8_t* pixel = pixels.data() + static_cast<size_t>(column) * kChannels;
            if (pixel[3] == 0) continue;  // it adds nothing but zeros
            const float alpha = kAlphas[pixel[3]];
            const float weighted[kChannels] = {pixel[0] * alpha, pixel[1] * alpha, pixel[2] * alpha, float(pixel[3])};
            const Share along = m_columns[column];
            float* into = &across[static_cast<size_t>(along.target) * kChannels];
            // A whole pixel must not take the split path below: in the last column `into +
            // kChannels` lies past the end of `across`.
            if (along.first == 1) {
                for (int channel = 0; channel < kChannels; ++channel) into[channel] += weighted[channel];
                continue;
            }
            add(into, weighted, along.first);
            add(into + kChannels, weighted, 1 - along.first);
        }
        // The first row read may belong mostly to the row of the result before `first`, which only its rest is for.
        const bool own = down.target == summed;
        const float here = own ? down.first : 1 - down.first;
        const float next = own ? 1 - down.first : 0;
        for (size_t value = 0; value < rowValues; ++value) sums[value] += across[value] * here;
        if (next > 0) {
            for (size_t value = 0; value < rowValues; ++value) sums[rowValues + value] += across[value] * next;
        }
    }
    while (summed < end) finish();
}

}  // namespace engine
