#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::TestSupport {

inline constexpr const char* kOpeningMoviePopupPath =
    "Scenes/Common/Popup/OPMovie/OpeningMoviePopup";
inline constexpr const char* kOpeningMoviePath = "Scenes/Common/Popup/OPMovie/fubu_opening";

// The movie data the project authored for the opening.
inline std::vector<std::uint8_t> AuthoredOpeningMovie() {
    return *engine::ReadAllBytes(engine::AppPaths::ContentDirectory() / "assetbundle" /
                                 (std::string(kOpeningMoviePath) + ".asset"));
}

// The opening movie's bundles as the downloaded content brings them: the popup's template, built
// in code under its asset path, and the movie data (`movie`; nothing lists the bundle without
// its file, as before its download).
inline void ShelveOpeningMovie(BundleShelf& shelf,
                               const std::optional<std::vector<std::uint8_t>>& movie) {
    const std::string popup = kOpeningMoviePopupPath;
    const std::string text = "template " + popup + "\n";
    shelf.Add(popup, {{popup + ".template", engine::AssetType::ObjectTemplate,
                       std::vector<std::uint8_t>(text.begin(), text.end())}});
    const std::string data = kOpeningMoviePath;
    if (movie) {
        shelf.Add(data, {{data + ".asset", engine::AssetType::Data, *movie}});
    } else {
        shelf.List(data);
    }
}

}  // namespace Zavel::TestSupport
