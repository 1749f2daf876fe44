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
namespace Zavel::Scenes::Common::Dialog {
class TextInputDialog;
}

namespace Zavel::Scenes::MyProfile::Contents::Profile {

// The player's nickname on the profile page, and its change: an unchanged name is not sent,
// a blank one is refused here, any other goes to the server, and a refusal keeps the input
// open for another try.
class UIUserName : public engine::Component {
public:
    void Init();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userNameText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> changeUserNameButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void changeUserName(const std::string& newName);
    void closeInput();

    engine::Ref<Zavel::Scenes::Common::Dialog::TextInputDialog> textInputDialog;
    bool nameSending = false;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
