#pragma once

#include <functional>
#include <memory>

#include "Common/Network/Http/Protocol/Data/PropDetailData.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::Prop {

// A prop's picture in its frame.
class UIPropImage : public engine::Component {
public:
    // The large picture's template, loaded at once (a prop enhancement's result shows it); the
    // caller makes the instance. Null when the downloaded assets hold none.
    static std::shared_ptr<engine::ObjectTemplateAsset> LoadLargeTemplate();
    // The medium picture of the prop's kind and the deck-edit slot frame of its grade;
    // `onFinish` (may be empty) runs once, after both have arrived, in either order.
    void Redraw(const Zavel::Common::Network::Http::Protocol::Data::PropDetailData& prop,
                std::function<void()> onFinish);

    // Template.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> frameImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> spriteChecker;
};

}  // namespace Zavel::Scenes::Common::Prop
