#include "Scenes/Common/Dialog/UsePointUpCardIcons.h"

#include <utility>

namespace Zavel::Scenes::Common::Dialog {

namespace {

std::shared_ptr<UsePointUpCardIcons>& current() {
    static std::shared_ptr<UsePointUpCardIcons> icons = std::make_shared<UsePointUpCardIcons>();
    return icons;
}

}  // namespace

UsePointUpCardIcons& UsePointUpCardIcons::Current() {
    return *current();
}

void UsePointUpCardIcons::Set(std::shared_ptr<UsePointUpCardIcons> icons) {
    current() = icons ? std::move(icons) : std::make_shared<UsePointUpCardIcons>();
}

}  // namespace Zavel::Scenes::Common::Dialog
