#pragma once

#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct InformationData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Information {

class UIInformationList;
class UIRotationBannerList;

// The notices the server publishes: a strip of the banner notices above a list of them all.
class InformationListPopup : public engine::Component {
public:
    // Asks the server for the notices and opens the list on its answer.
    static void Open();
    // The banner notices: those with a positive order and a picture, by their order.
    static std::vector<Zavel::Common::Network::Http::Protocol::Data::InformationData> BannerList(
        const std::vector<Zavel::Common::Network::Http::Protocol::Data::InformationData>& list);

    bool IsReady() const { return ready; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<UIRotationBannerList> rotationBannerList;
    engine::Ref<UIInformationList> informationList;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task initTask(
        std::vector<Zavel::Common::Network::Http::Protocol::Data::InformationData> list);
    void close();

    engine::Ref<engine::SceneObject> wrapper;
    bool ready = false;
};

}  // namespace Zavel::Scenes::Information
