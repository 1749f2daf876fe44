#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::SceneCard {

// A scene card's small icon: its small picture in the small frame of its rarity, from
// downloaded content.
class UIUserSceneCardIcon : public engine::Component {
public:
    // `callback` runs once both pictures are in (or have failed).
    void UpdateIcon(const std::string& sceneCardId, std::int32_t rarity,
                    std::function<void()> callback);

    // Template.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> frameImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker;
};

}  // namespace Zavel::Scenes::Common::SceneCard
