#pragma once

#include <functional>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Network::Http::Protocol {
struct StageMapInfoResponse;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::StageMap {

// The celebration of a cleared map: its cleared name, its character and a row for each reward
// the server granted for the clear, over the clear fanfare. OK shows only once the fanfare has
// ended; it brings the map's music back and closes.
class StageMapClearPopup : public Zavel::Common::Popup::PopupBase {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;

    // The normal or the hard map's popup, by the answer's map type. `onClose` runs once, on
    // OK, or at once when the popup cannot open; `playMapBgm` brings the map's music back.
    static void Open(const Response& response, std::function<void()> onClose,
                     std::function<void()> playMapBgm);

    bool IsOkShown() const;
    const std::vector<engine::Ref<engine::SceneObject>>& Rows() const { return rows; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> dialogTitleText;
    engine::Ref<engine::SceneObject> rewardContentArea;
    // A row: "RewadrNameText" with its text, "ItemIcon" where the icon goes.
    engine::Ref<engine::SceneObject> rewardCloneBase;
    engine::Ref<engine::Image> stageMapNameImage;
    engine::Ref<engine::Image> characterImage;

protected:
    // OK, the fanfare, the cleared name, the title and the reward rows, which both maps'
    // popups share.
    void initialize(const Response& response, std::function<void()> onClose,
                    std::function<void()> playMapBgm);
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::function<void()> onCloseCallback;
    std::function<void()> playMapBgmAction;
    std::vector<engine::Ref<engine::SceneObject>> rows;
};

}  // namespace Zavel::Scenes::StageMap
