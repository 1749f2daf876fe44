#pragma once

#include <memory>

#include "Common/Network/Http/Protocol/Data/StagecharaCharaResData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Zavel::Scenes::StagecharaSelectStage {

// What a character button shows.
struct StagecharaCharaButtonModel {
    Zavel::Common::Network::Http::Protocol::Data::StagecharaCharaResData ResData;
    engine::SpritePtr spriteChara;
};

// One character of the select scene's row; its frame marks the selected one.
class UIStagecharaCharaButton : public engine::Component {
public:
    // Finds its parts among the template's children by name.
    void UpdateContent(const StagecharaCharaButtonModel& data);
    void UpdateContentOnEmpty();
    void SetActiveFrame(bool isActive);
    bool IsActiveFrame() const;

private:
    void findParts();

    engine::Ref<engine::Image> imageChara;
    engine::Ref<engine::SceneObject> activeFrame;
};

}  // namespace Zavel::Scenes::StagecharaSelectStage
