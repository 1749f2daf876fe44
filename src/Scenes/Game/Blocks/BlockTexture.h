#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_packer.h"

namespace Zavel::Scenes::Game::Blocks {

// One atlas kind of the board's pictures: textures are added by file name, packed together and
// cut into sprites by name. What does not fit one atlas of the largest size goes into further
// atlases of the same kind, reported once, so a large play still loads.
class BlockTexture {
public:
    static constexpr int StartSize = 1024;
    static constexpr int MaxSize = 2048;

    void Init();
    // Takes the texture from the scene's batch load by its file name; false when it has none.
    bool AddLoadTexture(const std::string& textureName);
    // Adds the texture under the name, unless the name is already added or there is no texture.
    void AddLoadTexture(const std::string& textureName, engine::TexturePtr texture);
    void PackTextures();
    // A new sprite over the packed texture, pivot at its centre; null for a name not packed.
    engine::SpritePtr CreateSprite(std::string_view textureName) const;

    const std::vector<engine::TexturePtr>& Atlases() const { return textureAtlases; }
    const std::vector<std::string>& TextureNames() const { return textureNames; }

private:
    struct Placed {
        std::size_t atlas;
        engine::Rect rect;  // texels
    };
    // Stores the rectangles of a pack of the waiting textures from `first` on, and its atlas.
    void place(engine::PackedTextures& packed, std::size_t first);

    std::vector<engine::TexturePtr> loadTextures;
    std::vector<std::string> loadNames;
    std::vector<std::string> textureNames;
    std::vector<engine::TexturePtr> textureAtlases;
    std::map<std::string, Placed, std::less<>> spriteRects;
    engine::Vec2 spritePivot{0.5f, 0.5f};
};

}  // namespace Zavel::Scenes::Game::Blocks
