#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/movie/movie_component.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game::Skill {

// The cut-in movies of a skill: one player per movie of the card, one of them chosen at random
// for each use, prepared during the cut-in and played when the skill moves.
class SkillMovie {
public:
    enum class BaseSortingOrder { Anime = 0, Illust = 1 };
    // The bytes of the movie loaded for a path; null when it was not loaded.
    using MovieData = std::function<const std::vector<std::uint8_t>*(const std::string& path)>;

    // Copies the player template (an object with a movie component) under `parent` once per
    // movie of the card.
    void Init(const std::string& imageId, int count, const engine::SceneObject& movieTemplate,
              BaseSortingOrder movieSortingOrder, engine::SceneObject* parent,
              const MovieData& movieData);

    // Stepped once a frame by its starter: chooses the movie and shows it, then prepares it on
    // the next frame.
    engine::Task Prepare();
    // The chosen movie is prepared, or cannot play at all.
    bool IsReady() const;
    // Until the chosen movie has ended; a movie that cannot play counts as ended.
    bool IsPlay() const;
    void Play();
    void Stop();
    void Pause(bool pause);
    void SetActiveAll(bool set);
    void setActive(int index, bool set);

    engine::MovieComponent* movieAnimation() const;
    int MovieIndex() const { return movieIndex; }
    int MovieCount() const { return static_cast<int>(movieAnimations.size()); }

    static std::string MoviePath(const std::string& imageId, int count, int index);
    static int SortingOrder(BaseSortingOrder order);

private:
    std::vector<engine::Ref<engine::MovieComponent>> movieAnimations;
    // Whether each movie was given its bytes.
    std::vector<bool> withData;
    int movieIndex = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
