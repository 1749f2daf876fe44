#include "Scenes/Common/Header/HeaderShops.h"

#include <utility>

namespace Zavel::Scenes::Common::Header {

namespace {

std::shared_ptr<HeaderShops>& current() {
    static std::shared_ptr<HeaderShops> shops = std::make_shared<HeaderShops>();
    return shops;
}

}  // namespace

HeaderShops& HeaderShops::Current() {
    return *current();
}

void HeaderShops::Set(std::shared_ptr<HeaderShops> shops) {
    current() = shops ? std::move(shops) : std::make_shared<HeaderShops>();
}

}  // namespace Zavel::Scenes::Common::Header
