#pragma once

#include <string>

#include "engine/render/texture.h"

namespace Zavel::Scenes::Game::Blocks {

// What a block wears when its picture did not load: a magenta disc crossed in black, the size
// of a block picture, named as the missing picture. A play missing a picture stays playable
// and the screen shows which blocks lack theirs.
engine::TexturePtr MakeMissingPicture(const std::string& name);

}  // namespace Zavel::Scenes::Game::Blocks
