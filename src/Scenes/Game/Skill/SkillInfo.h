#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Skill/MainSkillParam.h"
#include "Scenes/Game/Skill/SkillRequireParam.h"
#include "engine/render/texture.h"

namespace Zavel::Scenes::Game::Skill {

class SkillAnimationBase;

// The play's skills by index: the characters' skills in character order, then the scene
// cards' in card order. Fixed for the whole play.
class SkillInfo {
public:
    struct Param {
        int charaIndex = -1;
        int sceneCardIndex = -1;
        MainSkillParam::SkillGameParam skillParam;
        // The template the skill copies; may be absent.
        const SkillAnimationBase* skillAnimation = nullptr;
        int skillLv = 0;
        int rarity = 0;
        engine::TexturePtr textureCutinImage;
        engine::TexturePtr textureCutinFrame;
        std::string imageId;
        std::string nameMsgId;

        bool IsCharaSkill() const { return charaIndex != -1; }
        bool IsCharaSkillIndex(int index) const { return charaIndex == index; }
        bool IsSceneCardSkillIndex(int index) const { return sceneCardIndex == index; }
        // The still cut-in shows only where no movie takes its place.
        bool IsEnableCutin() const;
    };

    void Init(int skillNum, const SkillRequireParam* require) {
        paramArray.assign(static_cast<std::size_t>(skillNum), Param{});
        requireParam = require;
    }
    void SetParam(int index, Param param) {
        paramArray.at(static_cast<std::size_t>(index)) = std::move(param);
    }
    const Param& GetParam(int index) const {
        return paramArray.at(static_cast<std::size_t>(index));
    }
    int Count() const { return static_cast<int>(paramArray.size()); }
    const SkillRequireParam* RequireParam() const { return requireParam; }

private:
    std::vector<Param> paramArray;
    const SkillRequireParam* requireParam = nullptr;
};

}  // namespace Zavel::Scenes::Game::Skill
