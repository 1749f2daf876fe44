#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MyProfile::Contents::Profile {

// The player's profile title on the profile page; a long one is cut inside its format.
class UIProfileTitle : public engine::Component {
public:
    // Characters, not bytes: the longest title shown whole.
    static constexpr std::size_t MaxProfileTitle = 18;

    void Init(const std::string& profileTitleId);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> profileTitleText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setProfileTitleText(const std::string& id);
};

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
