/*
 * Collects textures under their names, packs them into as few runs as a greedy search finds, and
 * cuts sprites from the atlases by name. The order of calls is Init, then AddLoadTexture for each
 * picture, then PackTextures, then CreateSprite, which finds nothing before packing. The waiting
 * lists loadTextures and loadNames run in parallel, and place relies on that to match rectangles
 * to names.
 */
#include "Scenes/Game/Blocks/BlockTexture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Common/Resource/ResourceCollectLoader.h"
#include "engine/core/log.h"
#include "engine/render/render_error.h"
#include "engine/render/texture_packer.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// Turns a RenderError into an empty result, so PackTextures can use a failed fit as an ordinary
// answer while it searches. Other exceptions pass through.
std::optional<engine::PackedTextures> TryPack(std::span<const engine::TexturePtr> textures,
                                              std::size_t atlasIndex) {
    try {
        return engine::PackTextures(textures, BlockTexture::StartSize, BlockTexture::MaxSize,
                                    "BlockAtlas" + std::to_string(atlasIndex));
    } catch (const engine::RenderError&) {
        return std::nullopt;
    }
}

}  // namespace

void BlockTexture::Init() {
    loadTextures.clear();
    loadNames.clear();
    textureNames.clear();
    textureAtlases.clear();
    spriteRects.clear();
    spritePivot = {0.5f, 0.5f};
}

bool BlockTexture::AddLoadTexture(const std::string& textureName) {
    auto texture =
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->GetTexture2D(textureName);
    // Read before the pointer is moved from in the next call. The result tells whether the texture
    // was loaded, so a name that is already added still gives true.
    const bool found = texture != nullptr;
    AddLoadTexture(textureName, std::move(texture));
    return found;
}

void BlockTexture::AddLoadTexture(const std::string& textureName, engine::TexturePtr texture) {
    if (!texture ||
        std::find(textureNames.begin(), textureNames.end(), textureName) != textureNames.end()) {
        return;
    }
    textureNames.push_back(textureName);
    loadNames.push_back(textureName);
    loadTextures.push_back(std::move(texture));
}

void BlockTexture::PackTextures() {
    // A texture larger than the largest atlas fits nowhere: it is left out and gets no sprite.
    std::vector<std::string> tooLarge;
    // The index advances only when nothing was erased, because erasing shifts the next texture
    // into place i. Both lists are erased together to stay parallel; textureNames keeps the name.
    for (std::size_t i = 0; i < loadTextures.size();) {
        if (loadTextures[i]->Width() > MaxSize || loadTextures[i]->Height() > MaxSize) {
            tooLarge.push_back(loadNames[i]);
            loadTextures.erase(loadTextures.begin() + static_cast<std::ptrdiff_t>(i));
            loadNames.erase(loadNames.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    const std::size_t atlasesBefore = textureAtlases.size();
    for (std::size_t first = 0; first < loadTextures.size();) {
        // The longest run from `first` that fits one atlas; a single texture always does.
        auto all = std::span<const engine::TexturePtr>(loadTextures);
        // The whole remainder is tried first, then a binary search over the run's end. With 10
        // textures of which 6 fit: 10 fails, so low is 1 and high 9; 5 fits, 7 fails, 6 fits, and
        // end becomes 6. The next run starts at texture 6.
        std::size_t end = loadTextures.size();
        auto packed = TryPack(all.subspan(first), textureAtlases.size());
        if (!packed) {
            std::size_t low = first + 1, high = end - 1;
            // Packs the single texture that low stands for, so packed matches the run from first
            // to low from the start and after every successful attempt.
            packed = TryPack(all.subspan(first, 1), textureAtlases.size());
            while (low < high) {
                // Rounds up so the search ends: with low 5 and high 6, rounding down would try 5
                // again and low would never move.
                std::size_t mid = (low + high + 1) / 2;
                if (auto attempt =
                        TryPack(all.subspan(first, mid - first), textureAtlases.size())) {
                    low = mid;
                    packed = std::move(attempt);
                } else {
                    high = mid - 1;
                }
            }
            end = low;
        }
        place(*packed, first);
        first = end;
    }
    // One atlas with nothing left out is the normal case and stays silent.
    if (textureAtlases.size() > atlasesBefore + 1 || !tooLarge.empty()) {
        std::string report = "block pictures need " +
                             std::to_string(textureAtlases.size() - atlasesBefore) + " atlases";
        for (const auto& name : tooLarge) {
            report += "; left out, larger than " + std::to_string(MaxSize) + ": " + name;
        }
        engine::Log::Warning(report);
    }
    loadTextures.clear();
    loadNames.clear();
}

void BlockTexture::place(engine::PackedTextures& packed, std::size_t first) {
    // The index this atlas will have once it is pushed at the end of the method.
    const std::size_t atlas = textureAtlases.size();
    const float width = static_cast<float>(packed.atlas->Width());
    const float height = static_cast<float>(packed.atlas->Height());
    for (std::size_t i = 0; i < packed.rects.size(); ++i) {
        const engine::Rect& r = packed.rects[i];
        // Packed rectangles are fractions of the atlas, so 0.25 of a 1024 wide atlas becomes texel
        // 256. Rounding removes the float error of that product.
        spriteRects[loadNames[first + i]] = {
            atlas,
            {std::round(r.x * width), std::round(r.y * height), std::round(r.width * width),
             std::round(r.height * height)}};
    }
    textureAtlases.push_back(std::move(packed.atlas));
}

engine::SpritePtr BlockTexture::CreateSprite(std::string_view textureName) const {
    auto found = spriteRects.find(textureName);
    if (found == spriteRects.end()) {
        return nullptr;
    }
    return engine::CreateSprite(textureAtlases[found->second.atlas], found->second.rect,
                                spritePivot, 100, std::string(textureName));
}

}  // namespace Zavel::Scenes::Game::Blocks
