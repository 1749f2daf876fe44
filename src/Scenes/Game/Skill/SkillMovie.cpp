/*
 * Creates one movie player per movie of a card and runs the one chosen for the current use. The
 * expected order is Init, Prepare, waiting on IsReady, Play, waiting on IsPlay, then Stop. Prepare
 * draws movieIndex, and the later calls reach their player through movieAnimation(), which yields
 * null when the index or the player is gone.
 */
#include "Scenes/Game/Skill/SkillMovie.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/Game/GameSortingObjectBase.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;

// A card with a single movie uses an asset name without an index, so the count decides the form of
// the name as well as the number of copies.
std::string SkillMovie::MoviePath(const std::string& imageId, int count, int index) {
    return count > 1 ? CharaCardIdLoader::GetSkillMoviesAssetName(imageId, index)
                     : CharaCardIdLoader::GetSkillMovieAssetName(imageId);
}

int SkillMovie::SortingOrder(BaseSortingOrder order) {
    switch (order) {
        case BaseSortingOrder::Anime:
            return static_cast<int>(GameSortingOrder::SkillAnimeMovie);
        case BaseSortingOrder::Illust:
            return static_cast<int>(GameSortingOrder::SkillIllustMovie);
    }
    return 0;
}

void SkillMovie::Init(const std::string& imageId, int count,
                      const engine::SceneObject& movieTemplate, BaseSortingOrder movieSortingOrder,
                      engine::SceneObject* parent, const MovieData& movieData) {
    movieAnimations.clear();
    withData.clear();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(movieTemplate, parent);
        auto* movie = copy->GetComponent<engine::MovieComponent>();
        if (!movie) {
            engine::Log::Error("skill movie template has no movie player");
            engine::SceneObject::Destroy(copy);
            // Skipping before either push keeps movieAnimations and withData the same length;
            // MovieCount() is then smaller than `count`.
            continue;
        }
        const std::string path = MoviePath(imageId, count, i);
        const auto* bytes = movieData ? movieData(path) : nullptr;
        if (bytes) {
            movie->Player().SetData(*bytes);
        } else {
            engine::Log::Error("skill movie not loaded: " + path);
        }
        if (auto* sorting = copy->GetComponent<GameSortingObjectBase>()) {
            sorting->SetSortingOrder(SortingOrder(movieSortingOrder));
        }
        // A player without bytes is still listed and can be drawn; its false entry in withData
        // lets IsReady report it as ready.
        movieAnimations.emplace_back(movie);
        withData.push_back(bytes != nullptr);
    }
    movieIndex = 0;
}

engine::Task SkillMovie::Prepare() {
    // The upper bound is exclusive, so three movies give an index from 0 to 2.
    movieIndex = engine::Random::Shared().Range(0, MovieCount());
    engine::Log::Info("movieIndex:" + std::to_string(movieIndex));
    setActive(movieIndex, true);
    // The object is shown one frame before its player is prepared. The player is looked up again
    // after the wait, since it may have been destroyed meanwhile.
    co_await engine::NextFrame{};
    if (engine::MovieComponent* movie = movieAnimation()) {
        movie->Player().Prepare();
    }
}

engine::MovieComponent* SkillMovie::movieAnimation() const {
    if (movieIndex < 0 || movieIndex >= MovieCount()) {
        return nullptr;
    }
    return movieAnimations[static_cast<std::size_t>(movieIndex)].Get();
}

bool SkillMovie::IsReady() const {
    engine::MovieComponent* movie = movieAnimation();
    if (!movie) {
        return false;
    }
    // A movie that cannot play (no bytes, or bytes it refused) counts as ready, or the skill
    // waiting for it would never move.
    const engine::MovieState state = movie->Player().State();
    // movieAnimation() returned a player, so movieIndex is already known to be within withData.
    return state == engine::MovieState::Ready || state == engine::MovieState::Playing ||
           state == engine::MovieState::Error || !withData[static_cast<std::size_t>(movieIndex)];
}

bool SkillMovie::IsPlay() const {
    engine::MovieComponent* movie = movieAnimation();
    if (!movie) {
        return false;
    }
    switch (movie->Player().State()) {
        case engine::MovieState::PlayEnded:
        case engine::MovieState::Error:
        case engine::MovieState::Stopped:
            return false;
        // States before playback also count as playing, so a true result does not prove that Play
        // was called.
        default:
            return true;
    }
}

void SkillMovie::Play() {
    if (engine::MovieComponent* movie = movieAnimation()) {
        movie->Owner().SetActive(true);
        movie->Player().Start();
    }
}

void SkillMovie::Stop() {
    if (engine::MovieComponent* movie = movieAnimation()) {
        movie->Owner().SetActive(false);
        movie->Player().Stop();
    }
}

void SkillMovie::Pause(bool pause) {
    // Pausing reaches all the players, not just the chosen one.
    for (const auto& ref : movieAnimations) {
        if (engine::MovieComponent* movie = ref.Get()) {
            movie->Player().Pause(pause);
        }
    }
}

void SkillMovie::SetActiveAll(bool set) {
    for (int i = 0; i < MovieCount(); ++i) {
        setActive(i, set);
    }
}

void SkillMovie::setActive(int index, bool set) {
    if (index < 0 || index >= MovieCount()) {
        return;
    }
    if (engine::MovieComponent* movie = movieAnimations[static_cast<std::size_t>(index)].Get()) {
        movie->Owner().SetActive(set);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
