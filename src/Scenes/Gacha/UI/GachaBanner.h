#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Gacha::UI {

// One banner of the carousel: its gacha's main banner picture and end of sale, and where it
// stands on the carousel's loop.
class GachaBanner : public engine::Component {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;

    // The picture arrives later (the scene does not wait for it); one that fails to load
    // leaves the template's plate.
    void Initialize(const GachaRecord& gacha, int index, float initPos);

    // The gacha's place in its type's list.
    int Index = 0;
    float ScrollPos = 0;
    GachaRecord gachaData;
    const std::string& GachaId() const { return gachaData.gachaId; }

    // Template.
    engine::Ref<engine::Image> bannerImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> salesEndText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::UI
