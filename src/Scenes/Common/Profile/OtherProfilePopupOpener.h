#pragma once

#include <cstdint>
#include <memory>

namespace Zavel::Scenes::Common::Profile {

// Opens another player's profile. The app's one asks the server and opens the profile popup;
// tests of the screens that lead there put in one that records what was asked.
class OtherProfilePopupOpener {
public:
    virtual ~OtherProfilePopupOpener() = default;
    virtual void Open(std::int32_t userNo);

    static OtherProfilePopupOpener& Current();
    // Null puts the app's one back.
    static void Set(std::shared_ptr<OtherProfilePopupOpener> opener);
};

}  // namespace Zavel::Scenes::Common::Profile
