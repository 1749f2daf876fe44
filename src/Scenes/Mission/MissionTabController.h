#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/MissionCategory.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Mission {

// A bar of category tabs, the tab at index i for the category of value i, each with a badge of
// the rewards ready.
class MissionTabController : public engine::Component {
public:
    using MissionCategory = Zavel::Common::Network::Http::Protocol::Data::MissionCategory;

    struct CategoryTab {
        engine::Ref<Zavel::Common::UIComponents::UIButton> buttonTab;
        engine::Ref<engine::Image> imagePanel;
        engine::Ref<engine::SceneObject> objBadge;
        engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textBadge;

        void SetActive(bool isActive);
        void SetMissionCount(int count);
    };

    void Init(std::function<void(MissionCategory)> callback);
    void ChangeActiveTab(MissionCategory target);
    void SetMissionCount(MissionCategory category, int count);

    // Template.
    std::vector<CategoryTab> categoryTab;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::function<void(MissionCategory)> callbackChangeTab;
};

}  // namespace Zavel::Scenes::Mission
