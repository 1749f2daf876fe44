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
struct GachaCharaCardData;
}

namespace Zavel::Scenes::Gacha::Result {

// What the large card and the icon of a drawn chara card both show: the new and music marks
// (where the view has them), the medals a copy became once their picture has come, and the
// detail button.
void ShowCharaCardMarks(
    const Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData& card,
    Zavel::Common::Utility::LoadChecker* loadChecker, const engine::Ref<engine::Image>& newImage,
    const engine::Ref<engine::Image>& bgmImage, const engine::Ref<engine::Image>& medalImage,
    Zavel::Common::UIComponents::UIButton* detailButton);

}  // namespace Zavel::Scenes::Gacha::Result
