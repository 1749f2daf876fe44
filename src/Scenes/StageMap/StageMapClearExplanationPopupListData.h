#pragma once

#include "Common/Master/Data/StagemapStageClearEffectExplanationMaster.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

// One character of a stage's story: its icon, name with its reading, and description.
class StageMapClearExplanationPopupListData : public engine::Component {
public:
    // The icon arrives later; the row shows without it meanwhile.
    void Initialize(
        const Zavel::Common::Master::Data::StagemapStageClearEffectExplanationMaster& master);

    // Template.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameRubyText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> descriptionText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::StageMap
