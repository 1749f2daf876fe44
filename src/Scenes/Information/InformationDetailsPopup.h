#pragma once

#include <functional>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct InformationData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Information {

class UIContentsText;

// One notice on screen: its title and its body's text blocks and pictures, the pictures
// following as they download. Several can be open at once; each closes by itself.
class InformationDetailsPopup : public engine::Component {
public:
    // On screen when it returns; `closeCallback` (may be empty) runs once it is closed. Without
    // its template in the content it reports that, runs `closeCallback` at once and returns null.
    static InformationDetailsPopup* Open(
        const Zavel::Common::Network::Http::Protocol::Data::InformationData& data,
        std::function<void()> closeCallback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::SceneObject> contentsRoot;
    engine::Ref<UIContentsText> contentsText;
    engine::Ref<engine::Image> contentsImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void init(const Zavel::Common::Network::Http::Protocol::Data::InformationData& data,
              std::function<void()> onClose);
    void close();

    std::function<void()> closeCallback;
    engine::Ref<engine::SceneObject> wrapper;
};

}  // namespace Zavel::Scenes::Information
