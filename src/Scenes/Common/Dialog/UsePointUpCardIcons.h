#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Dialog {

// Draws the small user card icons of the use-point result dialog into an icon made from their
// template, and tells when their pictures are in. Tests put in one that holds the completion.
class UsePointUpCardIcons {
public:
    using CharaCardFrameGrade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

    virtual ~UsePointUpCardIcons() = default;
    // An icon without its view component completes at once, with nothing drawn.
    virtual void UpdateCharaCardIcon(engine::SceneObject& icon, const std::string& charaCardId,
                                     CharaCardFrameGrade frameGrade,
                                     std::function<void()> onComplete);
    virtual void UpdateSceneCardIcon(engine::SceneObject& icon, const std::string& sceneCardId,
                                     std::int32_t rarity, std::function<void()> onComplete);

    static UsePointUpCardIcons& Current();
    // Null puts the app's one back.
    static void Set(std::shared_ptr<UsePointUpCardIcons> icons);
};

}  // namespace Zavel::Scenes::Common::Dialog
