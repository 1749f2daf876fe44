/*
 * Opens a player's profile through one shared, replaceable opener, which by default forwards to
 * the profile popup.
 */
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"

#include <utility>

#include "Scenes/OtherProfile/UIOtherProfilePopup.h"

namespace Zavel::Scenes::Common::Profile {

namespace {

// Made on first use and returned by reference, so that Set can swap the pointer itself.
std::shared_ptr<OtherProfilePopupOpener>& current() {
    static std::shared_ptr<OtherProfilePopupOpener> opener =
        std::make_shared<OtherProfilePopupOpener>();
    return opener;
}

}  // namespace

void OtherProfilePopupOpener::Open(std::int32_t userNo) {
    OtherProfile::UIOtherProfilePopup::Open(userNo);
}

OtherProfilePopupOpener& OtherProfilePopupOpener::Current() {
    return *current();
}

void OtherProfilePopupOpener::Set(std::shared_ptr<OtherProfilePopupOpener> opener) {
    // Null is replaced here, so Current() can dereference without a check.
    current() = opener ? std::move(opener) : std::make_shared<OtherProfilePopupOpener>();
}

}  // namespace Zavel::Scenes::Common::Profile
