#pragma once

#include <functional>

namespace Zavel::Scenes::Friend {

// The final OK dialog of a friend action: the success text, or the message of the code.
class ResultMsgDialog {
public:
    using Callback = std::function<void()>;

    static void CreateDialogWithResponseCode(int responseCode, const char* successTextMsgId,
                                             Callback successOkHandler, Callback errorOkHandler);
    ResultMsgDialog() = delete;
};

}  // namespace Zavel::Scenes::Friend
