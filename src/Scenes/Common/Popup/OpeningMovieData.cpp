/*
 * Reads a movie file whole during the call, then delivers the result through the main thread's
 * queue.
 */
#include "Scenes/Common/Popup/OpeningMovieData.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Common::Popup {

void LoadMovieDataAsync(std::string_view path, Zavel::Common::Utility::LoadChecker* checker,
                        std::function<void(std::shared_ptr<const engine::DataAsset>)> callback) {
    if (checker) {
        checker->LoadStart();
    }
    // The path "a/b" gives movies/a/b.zvmv below the content folder.
    const auto file =
        engine::AppPaths::ContentDirectory() / "movies" / (std::string(path) + ".zvmv");
    std::shared_ptr<engine::DataAsset> data;
    if (auto bytes = engine::ReadAllBytes(file)) {
        data = std::make_shared<engine::DataAsset>();
        data->name = std::string(path);
        data->bytes = std::move(*bytes);
    } else {
        // data stays null here, and the callback still runs with it.
        engine::Log::Error("movie data missing: " + file.string());
    }
    // Posted work runs at the next frame's start, so the callback never runs inside this call.
    engine::Runtime::Current().MainThread().Post(
        [checker, data = std::move(data), callback = std::move(callback)] {
            if (callback) {
                callback(data);
            }
            // Finished after the callback, so loads the callback starts on the same checker
            // overlap this one and the count does not drop to zero in between. The checker is held
            // as a bare pointer and must live until then.
            if (checker) {
                checker->LoadFinish();
            }
        });
}

}  // namespace Zavel::Scenes::Common::Popup
