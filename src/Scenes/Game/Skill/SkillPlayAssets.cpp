/*
 * Finds the animation of a skill and keeps it for later asks, together with the movies a character
 * skill plays. Animation() turns the skill into a path, gets the template for it from the cache or
 * from disk, and then reads the movies that the template counts. MovieData() hands out a lookup
 * into those bytes, so it finds a movie only after Animation() has been asked for its skill.
 */
#include "Scenes/Game/Skill/SkillPlayAssets.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/Game/Skill/SkillAnimationAsset.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillLoader.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Game::Skill {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;

SkillPlayAssets::SkillPlayAssets(std::filesystem::path folder, engine::SceneObject& parent)
    : root(std::move(folder)), holder(&parent) {}

std::string SkillPlayAssets::AnimationPath(const SkillInfo::Param& param) {
    if (param.IsCharaSkill()) {
        return CharaCardIdLoader::GetCharaSkillAnimationName(param.imageId);
    }
    const MainSkillParam::SkillGameParam& skill = param.skillParam;
    return SkillLoader::GetSceneSkillAnimationName(skill.SelectType(), skill.SelectParam())
        .value_or(std::string());
}

const SkillAnimationBase* SkillPlayAssets::Animation(const SkillInfo::Param& param) {
    const std::string path = AnimationPath(param);
    if (path.empty()) {
        return nullptr;
    }
    const SkillAnimationBase* animation = load(path);
    if (animation && param.IsCharaSkill()) {
        loadMovies(param.imageId, animation->MovieCount());
    }
    return animation;
}

const SkillAnimationBase* SkillPlayAssets::load(const std::string& path) {
    // A null entry counts as found too, which is what ends repeated asks for a path that failed.
    if (auto found = animations.find(path); found != animations.end()) {
        return found->second.Get();
    }
    // The entry is made before the load, so that an error thrown below leaves it null.
    engine::Ref<SkillAnimationBase>& slot = animations[path];
    const std::filesystem::path file = root / path;
    try {
        engine::SceneObject* made =
            SkillAnimationAsset::Load(file.parent_path(), file.filename().string());
        made->SetParent(holder, false);
        slot = made->GetComponent<SkillAnimationBase>();
    } catch (const SkillAnimationAsset::Error& error) {
        engine::Log::Error(std::string("skill animation not loaded, the skill plays without it: ") +
                           error.what());
    }
    return slot.Get();
}

void SkillPlayAssets::loadMovies(const std::string& imageId, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string path = SkillMovie::MoviePath(imageId, count, i);
        // Animation() comes here on every ask, even for a cached template, so movies already held
        // are not read again. A file that could not be read has no entry and is tried again.
        if (movies.contains(path)) {
            continue;
        }
        if (auto bytes = engine::ReadAllBytes(root / (path + ".zvmv"))) {
            movies.emplace(path, std::move(*bytes));
        }
    }
}

SkillMovie::MovieData SkillPlayAssets::MovieData() const {
    // The lookup captures this object and must not outlive it. The returned pointers stay valid
    // while further movies are added, because a std::map does not move its entries.
    return [this](const std::string& path) -> const std::vector<std::uint8_t>* {
        const auto found = movies.find(path);
        return found != movies.end() ? &found->second : nullptr;
    };
}

}  // namespace Zavel::Scenes::Game::Skill
