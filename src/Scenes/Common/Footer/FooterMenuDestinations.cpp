#include "Scenes/Common/Footer/FooterMenuDestinations.h"

#include <utility>

namespace Zavel::Scenes::Common::Footer {

namespace {

std::shared_ptr<FooterMenuDestinations>& current() {
    static std::shared_ptr<FooterMenuDestinations> destinations =
        std::make_shared<FooterMenuDestinations>();
    return destinations;
}

}  // namespace

FooterMenuDestinations& FooterMenuDestinations::Current() {
    return *current();
}

void FooterMenuDestinations::Set(std::shared_ptr<FooterMenuDestinations> destinations) {
    current() = destinations ? std::move(destinations) : std::make_shared<FooterMenuDestinations>();
}

}  // namespace Zavel::Scenes::Common::Footer
