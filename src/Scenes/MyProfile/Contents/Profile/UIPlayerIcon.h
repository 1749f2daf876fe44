#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::MyProfile::Contents::Profile {

// The player's icon on the profile page; its button changes it through the icon popup.
class UIPlayerIcon : public engine::Component {
public:
    void Init(const std::string& userIconId, Zavel::Common::Utility::LoadChecker* checker);
    const std::string& SelectedProfileIconId() const { return selectedProfileIconId; }

    // Template.
    engine::Ref<engine::Image> playerIcon;
    engine::Ref<Zavel::Common::UIComponents::UIButton> changPlayerIconButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // An empty id shows the default icon.
    void showIcon(const std::string& id, Zavel::Common::Utility::LoadChecker* checker);
    std::string selectedProfileIconId;
    bool popupOpen = false;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
