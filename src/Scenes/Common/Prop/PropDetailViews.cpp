#include "Scenes/Common/Prop/PropDetailViews.h"

#include <utility>

namespace Zavel::Scenes::Common::Prop {

namespace {

std::shared_ptr<PropDetailViews>& current() {
    static std::shared_ptr<PropDetailViews> views = std::make_shared<PropDetailViews>();
    return views;
}

}  // namespace

PropDetailViews& PropDetailViews::Current() {
    return *current();
}

void PropDetailViews::Set(std::shared_ptr<PropDetailViews> views) {
    current() = views ? std::move(views) : std::make_shared<PropDetailViews>();
}

}  // namespace Zavel::Scenes::Common::Prop
