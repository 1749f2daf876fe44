#pragma once

#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaSceneCardData;
struct GotItemData;
}  // namespace Zavel::Common::Network::Http::Protocol::Data

namespace Zavel::Scenes::Gacha::Result {

// What the large card and the icon of a drawn scene card both show: the new mark, the
// experience mark of a copy that did not rank up, and the detail button.
void ShowSceneCardMarks(
    const Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData& card,
    const engine::Ref<engine::Image>& newImage, const engine::Ref<engine::Image>& expUpImage,
    Zavel::Common::UIComponents::UIButton* detailButton);

// Hides `image` and shows it with the wildcard's picture once that has come; `sized` gives
// the image the picture's own size.
void ShowWildcardOnArrival(
    const Zavel::Common::Network::Http::Protocol::Data::GotItemData& wildcard,
    Zavel::Common::Utility::LoadChecker* loadChecker, const engine::Ref<engine::Image>& image,
    bool sized);

}  // namespace Zavel::Scenes::Gacha::Result
