#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/PropQtyExtendData.h"
#include "Common/Network/Http/Protocol/Data/PropUserData.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// The prop possession limit raised for gems: the confirmation with the limit and the gems
// before and after, the gem shop offered when short, the request and its result. The step and
// the price are the server's, as the prop list gave them.
class PropQtyExtendService {
public:
    using PropUserData = Zavel::Common::Network::Http::Protocol::Data::PropUserData;
    using PropQtyExtendData = Zavel::Common::Network::Http::Protocol::Data::PropQtyExtendData;

    // `onComplete` takes the new holdings once the result's OK is tapped; `onError` runs when
    // the request fails.
    static void OpenDialog(const PropUserData& propUser, const PropQtyExtendData& qtyExtendData,
                           std::function<void(const PropUserData& updated)> onComplete,
                           std::function<void()> onError);
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
