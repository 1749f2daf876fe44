#pragma once

#include <string_view>

namespace engine {

// Implemented by components that take messages from platform plug-ins: the name of the method
// the plug-in calls, and its one text.
class PlatformMessageReceiver {
public:
    virtual ~PlatformMessageReceiver() = default;
    virtual void OnPlatformMessage(std::string_view method, std::string_view text) = 0;
};

// Hands a message to every receiving component, in component order, of the first active scene
// object named `objectName` (roots first, then depth first). Each receiver is guarded like a
// hook. Returns false, with a logged warning, when no such object receives it.
bool SendPlatformMessage(std::string_view objectName, std::string_view method,
                         std::string_view text);

}  // namespace engine
