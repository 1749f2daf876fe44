#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The install-attribution SDK as the game drives it: a developer key and an app id, a start
// with the name of the scene object that takes its callbacks, and named events with text
// values. Only store builds use it; desktop builds are never store builds, so the SDK the
// engine has is off and every call does nothing. Tests install a RecordingAttribution.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDeveloperKey(std::string_view /*key*/) {}
    virtual void SetAppId(std::string_view /*appId*/) {}
    virtual void Start(std::string_view /*developerKey*/, std::string_view /*callbackObject*/) {}
    virtual void LogEvent(std::string_view /*name*/,
                          const std::map<std::string, std::string>& /*values*/) {}

    // The SDK the game talks to: the off one unless another is set.
    static Attribution& Current();
    // Null puts the off SDK back. The SDK set must outlive its use.
    static void SetCurrent(Attribution* attribution);
};

// The SDK's standard event and value names.
namespace attribution_event {
inline constexpr std::string_view kLogin = "login";
inline constexpr std::string_view kTutorialCompletion = "tutorial_completion";
inline constexpr std::string_view kPurchase = "purchase";
}  // namespace attribution_event

namespace attribution_value {
inline constexpr std::string_view kSuccess = "success";
inline constexpr std::string_view kContentId = "content_id";
inline constexpr std::string_view kContentType = "content_type";
inline constexpr std::string_view kRevenue = "revenue";
inline constexpr std::string_view kCurrency = "currency";
}  // namespace attribution_value

}  // namespace engine
