/*
 * Plays the opening movie in a popup that removes itself. Play makes the popup and requests the
 * movie data, onMovieData starts the player, and waitPlayFinish closes the popup when playing
 * ends. The caller follows the whole run through its checker, which is started once in Play and
 * finished in close, or in Play itself when no popup could be made.
 */
#include "Scenes/Common/Popup/OpeningMoviePopup.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Movies/MoviePlayRunning.h"
#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/clone_map.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Popup {
namespace {
using Zavel::Common::AssetBundle::AssetBundleLoader;
using Item = Zavel::Common::Resource::AssetBundle::AssetBundleItem;
constexpr Item PopupItem = Item::Scenes__Common__Popup__OPMovie__OpeningMoviePopup;
constexpr Item MovieItem = Item::Scenes__Common__Popup__OPMovie__fubu_opening;
}  // namespace

// Looks for the popup's item alone; a missing movie shows up later as null data.
bool OpeningMoviePopup::IsFileExist() {
    return AssetBundleLoader::IsFileExist(PopupItem);
}

void OpeningMoviePopup::Play(Zavel::Common::Utility::LoadChecker* playFinishChecker) {
    if (playFinishChecker) {
        playFinishChecker->LoadStart();
    }
    // The asset just names a template path; the popup itself is built from the template registry.
    const auto asset = AssetBundleLoader::Load<engine::ObjectTemplateAsset>(PopupItem);
    auto* popup = asset ? engine::Runtime::Current().Templates().Instantiate<OpeningMoviePopup>(
                              asset->templatePath)
                        : nullptr;
    if (!popup) {
        // No popup to play in ends like a movie that cannot be played; the miss is reported.
        if (playFinishChecker) {
            playFinishChecker->LoadFinish();
        }
        return;
    }
    if (playFinishChecker) {
        popup->playFinishChecker = playFinishChecker->Watched();
    }
    // The popup may be destroyed before the data arrives. The reference then yields null and the
    // callback does nothing.
    engine::Ref<OpeningMoviePopup> alive(popup);
    AssetBundleLoader::LoadAsync<engine::DataAsset>(
        MovieItem, playFinishChecker, [alive](std::shared_ptr<engine::DataAsset> data) {
            if (OpeningMoviePopup* shown = alive.Get()) {
                shown->onMovieData(data);
            }
        });
}

// Without this a cloned popup would drive the player and touch area of the object it was copied
// from.
void OpeningMoviePopup::OnCloned(const engine::CloneMap& map) {
    movieController = map.Remap(movieController);
    touchArea = map.Remap(touchArea);
}

void OpeningMoviePopup::onMovieData(const std::shared_ptr<const engine::DataAsset>& data) {
    if (!data) {
        // Nothing to play ends like a movie that cannot be played.
        close();
        return;
    }
    engine::MoviePlayer& player = movieController->Player();
    player.SetData(data->bytes);
    player.Start();
    isPlayStarted = true;
    // A tap stops the player and nothing more; waitPlayFinish then sees the end and closes, so a
    // skipped movie and a finished one take the same path.
    touchArea->SetClickAction([this](const auto&) { movieController->Player().Stop(); });
    StartTask(waitPlayFinish());
}

bool OpeningMoviePopup::isPlaying() {
    // A movie that has not started counts as playing, so waiting cannot end before the start.
    return !isPlayStarted || Zavel::Common::Movies::IsPlayRunning(movieController->Player());
}

engine::Task OpeningMoviePopup::waitPlayFinish() {
    co_await engine::WaitWhile{[this] { return isPlaying(); }};
    close();
}

void OpeningMoviePopup::close() {
    // Emptying the member first means the finish is reported at most once, and Get covers a run
    // without a checker.
    if (auto* checker = std::exchange(playFinishChecker, {}).Get()) {
        checker->LoadFinish();
    }
    engine::SceneObject::Destroy(&Owner());
}

}  // namespace Zavel::Scenes::Common::Popup
