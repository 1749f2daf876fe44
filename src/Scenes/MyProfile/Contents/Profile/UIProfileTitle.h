#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::MyProfile::Contents::Profile {

// The player's profile title on the profile page; a long one is cut inside its format. Its
// button changes it through the title popup.
class UIProfileTitle : public engine::Component {
public:
    // Characters, not bytes: the longest title shown whole.
    static constexpr std::size_t MaxProfileTitle = 18;

    void Init(const std::string& profileTitleId);
    const std::string& SelectedProfileTitleId() const { return selectedProfileTitleId; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> profileTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> changeProfileTitleButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setProfileTitleText(const std::string& id);
    std::string selectedProfileTitleId;
    bool popupOpen = false;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
