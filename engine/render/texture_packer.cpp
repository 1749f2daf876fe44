/*
 * Packs textures into one atlas by trying growing sizes until everything fits, then copies the
 * pixels and reports where each texture landed. A trial works on sizes alone with a fresh skyline,
 * so no atlas is allocated before a layout holds every texture. Textures are placed in order of
 * size, yet the results keep the order of the input. Placements count y from the bottom, while the
 * copy writes rows stored top down.
 */
#include "engine/render/texture_packer.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

#include "engine/render/render_error.h"

namespace engine {
namespace {

struct Placement {
    int x = 0, y = 0;
};

// Skyline packing: the top edge of what is placed, as segments left to right. Each texture
// goes where its bottom lands lowest, which wastes little for the similar-sized block images
// the atlases hold.
class Skyline {
public:
    Skyline(int width, int height) : width(width), height(height) {
        segments.push_back({0, 0, width});
    }

    // Tries each segment's start as the left edge; the texture rests on the highest segment under
    // its width, and gaps beneath it are lost. In a width of 8 with a 3 by 4 texture at 0, 0, a 5
    // by 4 one would rest at height 4 from x 0 but at 0 from x 3, so it goes to 3, 0.
    std::optional<Placement> Place(int w, int h) {
        std::size_t best = segments.size();
        int bestY = 0, bestX = 0;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            int x = segments[i].x;
            if (x + w > width) {
                break;
            }
            int y = 0;
            for (std::size_t j = i; j < segments.size() && segments[j].x < x + w; ++j) {
                y = std::max(y, segments[j].y);
            }
            // An index equal to the segment count means no place found yet; the strict comparison
            // leaves ties to the leftmost.
            if (y + h <= height && (best == segments.size() || y < bestY)) {
                best = i, bestY = y, bestX = x;
            }
        }
        if (best == segments.size()) {
            return std::nullopt;
        }
        Raise(bestX, w, bestY + h);
        return Placement{bestX, bestY};
    }

private:
    // Segments cover the whole width without gap or overlap; y is the height reached there.
    struct Segment {
        int x, y, width;
    };

    // Puts one segment at the new top over [x, x + w) and keeps what sticks out on either side. As
    // x is a segment's start, the new piece is pushed once.
    void Raise(int x, int w, int top) {
        std::vector<Segment> next;
        next.reserve(segments.size() + 2);
        for (const Segment& s : segments) {
            int end = s.x + s.width;
            if (end <= x || s.x >= x + w) {
                next.push_back(s);
                continue;
            }
            if (s.x < x) {
                next.push_back({s.x, s.y, x - s.x});
            }
            if (s.x <= x) {
                next.push_back({x, top, w});
            }
            if (end > x + w) {
                next.push_back({x + w, s.y, end - (x + w)});
            }
        }
        segments.clear();
        for (const Segment& s : next) {
            // Neighbours of equal height become one, so {0, 4, 3} and {3, 4, 5} turn into {0, 4,
            // 8} and later searches have fewer starts to try.
            if (!segments.empty() && segments.back().y == s.y) {
                segments.back().width += s.width;
            } else {
                segments.push_back(s);
            }
        }
    }

    int width, height;
    std::vector<Segment> segments;
};

// Placements are indexed by input position, not by packing order; the first texture without room
// ends the trial.
std::optional<std::vector<Placement>> TryPack(std::span<const TexturePtr> textures,
                                              const std::vector<std::size_t>& order, int width,
                                              int height) {
    Skyline skyline(width, height);
    std::vector<Placement> placements(textures.size());
    for (std::size_t i : order) {
        const Texture& t = *textures[i];
        if (t.Width() == 0 || t.Height() == 0) {
            continue;
        }
        auto placed = skyline.Place(t.Width(), t.Height());
        if (!placed) {
            return std::nullopt;
        }
        placements[i] = *placed;
    }
    return placements;
}

void Blit(const Texture& source, Texture& atlas, Placement at) {
    auto& pixels = atlas.MutablePixels();
    const auto& from = source.Pixels();
    const std::size_t rowBytes = static_cast<std::size_t>(source.Width()) * 4;
    // Rows are stored top down while placements count from the bottom.
    const int topRow = atlas.Height() - at.y - source.Height();
    // In an atlas 8 high, a source 3 high placed at y 0 fills rows 5 to 7.
    for (int r = 0; r < source.Height(); ++r) {
        std::size_t dest = (static_cast<std::size_t>(topRow + r) * atlas.Width() + at.x) * 4;
        std::memcpy(pixels.data() + dest, from.data() + rowBytes * r, rowBytes);
    }
}

}  // namespace

// No textures, or only ones without area, give a blank atlas of the start size.
PackedTextures PackTextures(std::span<const TexturePtr> textures, int startSize, int maxSize,
                            std::string atlasName) {
    if (startSize <= 0 || maxSize < startSize) {
        throw RenderError("an atlas needs 0 < start size <= largest size, not " +
                          std::to_string(startSize) + " and " + std::to_string(maxSize));
    }
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i]) {
            throw RenderError("texture " + std::to_string(i) + " to pack is missing");
        }
        if (textures[i]->Width() > maxSize || textures[i]->Height() > maxSize) {
            throw RenderError("texture " + std::to_string(i) + " ('" + textures[i]->Name() +
                              "') is larger than an atlas of " + std::to_string(maxSize) + "x" +
                              std::to_string(maxSize));
        }
    }
    // Tallest first, then widest: shelves fill evenly.
    std::vector<std::size_t> order(textures.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps textures of equal size in input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Texture &ta = *textures[a], &tb = *textures[b];
        return ta.Height() != tb.Height() ? ta.Height() > tb.Height() : ta.Width() > tb.Width();
    });

    int width = startSize, height = startSize;
    while (true) {
        if (auto placements = TryPack(textures, order, width, height)) {
            PackedTextures result;
            result.atlas = std::make_shared<Texture>(width, height, std::move(atlasName));
            result.rects.reserve(textures.size());
            const float w = static_cast<float>(width), h = static_cast<float>(height);
            for (std::size_t i = 0; i < textures.size(); ++i) {
                const Texture& t = *textures[i];
                Placement p = (*placements)[i];
                if (t.Width() > 0 && t.Height() > 0) {
                    Blit(t, *result.atlas, p);
                }
                // Fractions of the atlas with y from the bottom; a texture without area gets an
                // empty rectangle at 0, 0.
                result.rects.push_back({p.x / w, p.y / h, t.Width() / w, t.Height() / h});
            }
            return result;
        }
        if (width == maxSize && height == maxSize) {
            throw RenderError("the " + std::to_string(textures.size()) +
                              " textures do not fit an atlas of " + std::to_string(maxSize) + "x" +
                              std::to_string(maxSize));
        }
        // The sides grow in turn, width first: from 256 with a largest size of 1000 come 512x256,
        // 512x512, 1000x512 and 1000x1000.
        if (width <= height && width < maxSize) {
            width = std::min(width * 2, maxSize);
        } else {
            height = std::min(height * 2, maxSize);
        }
    }
}

}  // namespace engine
