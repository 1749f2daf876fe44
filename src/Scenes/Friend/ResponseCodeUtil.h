#pragma once

namespace Zavel::Scenes::Friend {

// The message of a friend action's response code.
class ResponseCodeUtil {
public:
    // The message id of codes 1 to 14; null for success (0) and any other value.
    static const char* GetResponseMessageMsgId(int responseCode);
    ResponseCodeUtil() = delete;
};

}  // namespace Zavel::Scenes::Friend
