#pragma once

#include "Common/Network/Http/Protocol/TutorialContentsData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::Tutorial {

// One page of a tutorial popup: a title over either a text-only area or a picture with the
// same text beneath it.
class UITutorialContents : public engine::Component {
public:
    // The picture comes from the in-build files at once before the first download, and from
    // the downloaded bundles afterwards, counted by `checker`.
    void Redraw(const Zavel::Common::Network::Http::Protocol::TutorialContentsData& data,
                Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::SceneObject> textOnlyContentsArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textOnlyText;
    engine::Ref<engine::SceneObject> imageContentsArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> imageDescText;
    engine::Ref<engine::Image> contentsImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Tutorial
