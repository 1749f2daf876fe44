#pragma once

#include "Scenes/MyProfile/ProfileChange/UIProfileChangeListItem.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MyProfile::ProfileChange {

struct ProfileIconChangeListItemModel;

// One icon of the icon change popup: its picture, which shows once loaded, and its name.
class ProfileIconChangeListItem : public UIProfileChangeListItem {
public:
    void UpdateContent(const ProfileIconChangeListItemModel& data);

    // Template.
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textIconName;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
