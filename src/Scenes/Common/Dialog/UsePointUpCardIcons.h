#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Dialog {

// The small user card icons of the use-point result dialog belong to the card screens, built
// later: they load a card's pictures into an icon made from their template. Until they land
// the app's one has nothing to load and finishes at once; tests put in one that holds the
// completion.
class UsePointUpCardIcons {
public:
    using CharaCardFrameGrade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

    virtual ~UsePointUpCardIcons() = default;
    virtual void UpdateCharaCardIcon(engine::SceneObject& /*icon*/,
                                     const std::string& /*charaCardId*/,
                                     CharaCardFrameGrade /*frameGrade*/,
                                     std::function<void()> onComplete) {
        onComplete();
    }
    virtual void UpdateSceneCardIcon(engine::SceneObject& /*icon*/,
                                     const std::string& /*sceneCardId*/, std::int32_t /*rarity*/,
                                     std::function<void()> onComplete) {
        onComplete();
    }

    static UsePointUpCardIcons& Current();
    // Null puts the app's one back.
    static void Set(std::shared_ptr<UsePointUpCardIcons> icons);
};

}  // namespace Zavel::Scenes::Common::Dialog
