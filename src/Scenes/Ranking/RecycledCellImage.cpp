/*
 * Starts a sprite load for a list cell and tests on arrival whether that cell still wants the
 * picture.
 */
#include "Scenes/Ranking/RecycledCellImage.h"

#include <memory>
#include <utility>

#include "Scenes/Common/ChromeLoads.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking {

void LoadRecycledCellImage(engine::Ref<engine::Image> image, const std::string& path,
                           std::string id, std::function<bool()> isShown) {
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        path, nullptr,
        [image, id = std::move(id),
         isShown = std::move(isShown)](std::shared_ptr<const engine::Sprite> sprite) {
            // The null tests come first because the sprite's name is read last; `id` may match
            // anywhere in that name.
            if (!image || !sprite || !isShown() || sprite->name.find(id) == std::string::npos) {
                return;
            }
            image->SetSprite(std::move(sprite));
            image->SetEnabled(true);
        });
}

}  // namespace Zavel::Scenes::Ranking
