#pragma once

#include "Scenes/MyProfile/ProfileChange/UIProfileChangeListItem.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MyProfile::ProfileChange {

struct ProfileTitleChangeListItemModel;

// One title of the title change popup: where it was earned above the title itself.
class ProfileTitleChangeListItem : public UIProfileChangeListItem {
public:
    void UpdateContent(const ProfileTitleChangeListItemModel& data);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textDetailText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
