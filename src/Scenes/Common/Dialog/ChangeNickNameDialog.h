#pragma once

#include <functional>

#include "Scenes/Common/Dialog/TextInputDialog.h"

namespace Zavel::Scenes::Common::Dialog {

// Opens the text input dialog for the signed-in player's nickname.
class ChangeNickNameDialog {
public:
    static constexpr int MaxNickNameLength = 12;
    enum class OpenType { Introduction = 0, MyProfile = 1 };

    // Throws std::invalid_argument for a type outside OpenType.
    static TextInputDialog* Open(OpenType type,
                                 TextInputDialog::DecisionCallback changeNickNameCallback,
                                 std::function<void()> cancelCallback);
};

}  // namespace Zavel::Scenes::Common::Dialog
