#pragma once

#include <string>

#include "Scenes/Friend/FriendPanelBase.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Scenes::Common::Dialog {
class TextInputDialog;
}

namespace Zavel::Scenes::Friend {

// Recommended players, and a search by the id a profile shows or by name.
class FriendSearchPanel : public FriendPanelBase {
public:
    enum class UserSearchType { player_id = 0, name = 1 };
    static constexpr int NameLenMax = 10;
    static constexpr int PlayerIdLenMax = 10;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> playerIdSearchButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nameSearchButton;

    // The open search input, or none.
    engine::Ref<Zavel::Scenes::Common::Dialog::TextInputDialog> textInputDialog;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
    engine::Task loadDataFromServer() override;
    void setupItem(FriendItemBase& item) override;
    void updateUI() override;

private:
    void onPressSearch(UserSearchType type);
    void search(const std::string& text);
};

}  // namespace Zavel::Scenes::Friend
