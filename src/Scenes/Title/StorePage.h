#pragma once

namespace Zavel::Scenes::Title {

// The application's store listing, from content/config/store.json.
class StorePage {
public:
    // Opens the listing in the browser; a missing or non-https address opens nothing.
    static void Open();
};

}  // namespace Zavel::Scenes::Title
