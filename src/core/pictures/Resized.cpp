// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarvex::pictures {

namespace {

// How light a colour is, for breaking ties; transparent is lighter than white.
std::int32_t Lightness(Rgba c) {
    // With channels up to 255, an opaque colour sums to at most 765 (white), so 766 ranks full
    // transparency above every opaque colour.
    return c.A == 0 ? 3 * 255 + 1 : c.R + c.G + c.B;
}

// The part of [from, to) that [start, end) covers.
std::int64_t Overlap(std::int64_t start, std::int64_t end, std::int64_t from, std::int64_t to) {
    // Spans that don't meet give a negative difference, which the clamp turns into 0.
    return std::max<std::int64_t>(0, std::min(end, to) - std::max(start, from));
}

} // namespace

// Each new pixel takes the one source colour that covers most of its area. Nothing is blended, so
// the result holds no colour that the source lacks.
Picture Resized(const Picture& picture, std::int32_t width, std::int32_t height) {
    Picture result{width, height, {}};
    // Returning here keeps the requested size but leaves Pixels empty, and it keeps zero out of
    // the divisions below.
    if (width <= 0 || height <= 0 || picture.Width <= 0 || picture.Height <= 0)
        return result;
    result.Pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Measured in units in which a source pixel is `width` (or `height`) long
    // and a new pixel picture.Width (or picture.Height) long, both whole.
    std::vector<std::pair<Rgba, std::int64_t>> shares;
    for (std::int32_t y = 0; y < height; ++y) {
        const std::int64_t top = std::int64_t{y} * picture.Height;
        const std::int64_t bottom = top + picture.Height;
        for (std::int32_t x = 0; x < width; ++x) {
            // Going from 3 columns to 2, a source pixel is 2 units long and a new one 3. New pixel
            // 0 spans 0 to 3, taking 2 units of source column 0 and 1 of column 1.
            const std::int64_t left = std::int64_t{x} * picture.Width;
            const std::int64_t right = left + picture.Width;
            shares.clear();
            for (auto sy = static_cast<std::int32_t>(top / height);
                 sy < picture.Height && std::int64_t{sy} * height < bottom; ++sy) {
                const std::int64_t dy =
                    Overlap(std::int64_t{sy} * height, std::int64_t{sy + 1} * height, top, bottom);
                for (auto sx = static_cast<std::int32_t>(left / width);
                     sx < picture.Width && std::int64_t{sx} * width < right; ++sx) {
                    const std::int64_t share =
                        dy * Overlap(std::int64_t{sx} * width, std::int64_t{sx + 1} * width, left,
                                     right);
                    const Rgba colour = picture.At(sx, sy);
                    // Areas of equal colour are added up even when their pixels don't touch, so
                    // scattered pixels can together outweigh one larger patch.
                    auto found = std::find_if(shares.begin(), shares.end(),
                                              [&](const auto& s) { return s.first == colour; });
                    if (found == shares.end())
                        shares.emplace_back(colour, share);
                    else
                        found->second += share;
                }
            }
            // On equal areas the lighter colour compares as less, so the darker one wins and
            // transparency loses. shares can't be empty here, since every new pixel overlaps at
            // least one source pixel.
            const auto best =
                std::max_element(shares.begin(), shares.end(), [](const auto& a, const auto& b) {
                    return a.second != b.second ? a.second < b.second
                                                : Lightness(a.first) > Lightness(b.first);
                });
            result.Pixels.push_back(best->first);
        }
    }
    return result;
}

} // namespace tarvex::pictures
