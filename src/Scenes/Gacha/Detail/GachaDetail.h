#pragma once

#include <map>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/GachaDetailResponse.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Gacha::Detail {

class Element;
class GachaContentTable;
class GachaRarityTable;
class HeaderElement;
class ImageElement;
class SpaceElement;
class TextElement;

// A gacha's odds and contents as the server lists them: each element becomes a copy of its
// tag's block, stacked in the server's order (other tags are left out). The page stays
// invisible and inert under the loading cover until every picture it waits for has come.
class GachaDetail : public Zavel::Common::Popup::PopupBase {
public:
    using ElementData = Zavel::Common::Network::Http::Protocol::GachaDetailResponse::ElementData;

    // None when its template cannot be loaded (reported once; the screen behind stays usable).
    static GachaDetail* Create(
        const Zavel::Common::Network::Http::Protocol::GachaDetailResponse& res);

    // Template.
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ImageElement> image;
    engine::Ref<TextElement> text;
    engine::Ref<HeaderElement> header;
    engine::Ref<SpaceElement> space;
    engine::Ref<GachaRarityTable> rarityTable;
    engine::Ref<GachaContentTable> sceneCardContentTable;
    engine::Ref<GachaContentTable> charaCardContentTable;
    engine::Ref<GachaContentTable> itemContentTable;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> frameHeader;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task setup(std::vector<ElementData> elementList);

    std::map<std::string, engine::Ref<Element>> templateItems;
    Zavel::Common::Utility::LoadChecker loadChecker;
};

}  // namespace Zavel::Scenes::Gacha::Detail
