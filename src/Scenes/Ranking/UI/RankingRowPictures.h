#pragma once

#include <string>

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Ranking::UI {

// Loads the sprite at `path` on `checker` into `image`, switched on when it arrives; a row
// destroyed before that takes nothing. A missing picture leaves its place empty.
void LoadRowPicture(engine::Image& image, const std::string& path,
                    Zavel::Common::Utility::LoadChecker& checker);

// The mascot carrying the block of chara card `fuboIconId`, placed under `holder` and jumping;
// nothing for an empty id.
void LoadRowMascot(engine::Image& holder, const std::string& fuboIconId,
                   Zavel::Common::Utility::LoadChecker& checker);

}  // namespace Zavel::Scenes::Ranking::UI
