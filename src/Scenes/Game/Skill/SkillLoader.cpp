/*
 * Turns a scene card's selection into the path of its shared animation. SelectWord picks a word
 * from the selection type and its record, and GetSceneSkillAnimationName puts that word into the
 * path pattern, or returns nothing when there is no word.
 */
#include "Scenes/Game/Skill/SkillLoader.h"

#include "engine/text/format.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

std::optional<std::string> SelectWord(SkillSelect selectType,
                                      const SkillSelectRecord& selectParam) {
    switch (selectType) {
        case SkillSelect::BlockAnimation: {
            using ETrackType = SkillSelectParamBlockAnimation::ETrackType;
            const auto* param = RecordAs<SkillSelectParamBlockAnimation>(selectParam);
            // A null record is given track type -1, which matches none of the three cases.
            switch (param ? param->trackType : ETrackType{-1}) {
                case ETrackType::Vertical:
                    return "vertical";
                case ETrackType::Horizontal:
                    return "horizon";
                case ETrackType::Circle:
                    return "circle";
            }
            return "";
        }
        case SkillSelect::BlockRandom:
        case SkillSelect::BlockNumber: {
            const auto* param = RecordAs<SkillSelectParamBlockRandom>(selectParam);
            // Needs a radius whose maximum is above zero: a maximum of 3 gives "random_range",
            // while 0, no radius or a null record gives "random".
            const bool ranged = param && param->selectRadius && param->selectRadius->GetMax() > 0;
            return ranged ? "random_range" : "random";
        }
        case SkillSelect::None:
            return "none";
        // These selections have no shared animation and leave the switch to return no word.
        case SkillSelect::BlockAll:
        case SkillSelect::BlockRandomSentence:
        case SkillSelect::TransAnimation:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SkillLoader::GetSceneSkillAnimationName(
    SkillSelect selectType, const SkillSelectRecord& selectParam) {
    auto word = SelectWord(selectType, selectParam);
    if (!word) {
        return std::nullopt;
    }
    // The one word fills both places in the pattern: "circle" ends the path with
    // select_circle/skill_animation_circle.
    return engine::Format(sceneSkillAnimationData, *word);
}

}  // namespace Zavel::Scenes::Game::Skill
