#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillInfo.h"
#include "Scenes/Game/Skill/SkillMovie.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game::Skill {

// The skill animations and cut-in movies of a play's deck, read from the skill content folder
// (each animation a descriptor beside its motion, each movie a file of the movie format). A
// card's animation is its character card's own; a scene card's is the one shared by its
// selection. An animation that cannot be read leaves its skill without one: the error is logged
// once a play, however many skills share the file.
class SkillPlayAssets {
public:
    // Templates are kept, hidden, below `holder`, and go with it.
    SkillPlayAssets(std::filesystem::path root, engine::SceneObject& holder);

    // The template a skill copies, loaded on first ask; null when it has none or it is faulty.
    const SkillAnimationBase* Animation(const SkillInfo::Param& param);
    // The path of the skill's animation below the folder; empty when its kind has none.
    static std::string AnimationPath(const SkillInfo::Param& param);
    // The movie bytes of a movie path, read with the animation that plays them.
    SkillMovie::MovieData MovieData() const;

private:
    const SkillAnimationBase* load(const std::string& path);
    void loadMovies(const std::string& imageId, int count);

    std::filesystem::path root;
    engine::SceneObject* holder;
    // Null for a path whose animation failed, so that it is tried and reported once.
    std::map<std::string, engine::Ref<SkillAnimationBase>> animations;
    std::map<std::string, std::vector<std::uint8_t>> movies;
};

}  // namespace Zavel::Scenes::Game::Skill
