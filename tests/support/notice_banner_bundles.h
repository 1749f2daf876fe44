#pragma once

#include <string>
#include <vector>

#include "tests/support/bundle_shelf.h"

namespace Zavel::TestSupport {

// The notice banner's bundles as the first download brings them: its template, built in code
// under its asset path, and its background and icon pictures.
inline void ShelveNoticeBanner(BundleShelf& shelf) {
    const std::string path = "Scenes/Common/Notice/UITemplates/Notice";
    const std::string text = "template " + path + "\n";
    shelf.Add(path, {{path + ".template", engine::AssetType::ObjectTemplate,
                      std::vector<std::uint8_t>(text.begin(), text.end())}});
    for (const std::string picture : {"Scenes/Common/Notice/UITextures/PanTelop01",
                                      "Scenes/Common/Notice/UITextures/IcnTelopMission01"}) {
        shelf.Add(picture, SpriteEntries(picture + ".png", 4, shelf.Scratch()));
    }
}

}  // namespace Zavel::TestSupport
