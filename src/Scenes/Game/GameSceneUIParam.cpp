/*
 * Builds the HUD parameters of a single play or a room play through one shared step, Make, which
 * adds the templates, icons and theme colours. Create fills the single part with the support
 * character's index and two pause dialog parameters, CreateMulti passes on the room part, and each
 * leaves the other part default-constructed. Sprites are looked up by name in the shared
 * ResourceCollectLoader, so Create belongs after the loading of the play's pictures.
 */
#include "Scenes/Game/GameSceneUIParam.h"

#include <charconv>
#include <memory>
#include <string>

#include "Common/Master/Data/StageChallengeMaster.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "Scenes/Game/GameSceneSetup.h"
#include "Scenes/Game/UI/HudTemplates.h"
#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialogParam.h"
#include "Scenes/Game/UI/Pause/PauseDialogParam.h"
#include "Scenes/Game/UI/UIParam.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game::GameSceneUIParam {
namespace {

// The word in `which` only labels the warning. The warning names the first character's card, or an
// empty id when the scene data has no characters.
engine::Color ColorOrWhite(const std::string& text, const char* which,
                           const GameSceneData& sceneData) {
    if (const auto color = ParseHtmlColor(text)) {
        return *color;
    }
    const auto& charas = sceneData.CharaDatum();
    engine::Log::Warning(std::string("no ") + which + " color. [fuboId: " +
                         (charas.empty() ? std::string() : charas.front().CharaCardId) + "]");
    return engine::Color::White();
}

// The main skill character's medium card picture, loaded with the play's other pictures.
std::shared_ptr<const UI::Pause::CharaPuzzlePauseDialogParam> CharaPuzzlePauseDialogParam(
    const ToGameSceneDataPack& pack) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    auto param = std::make_shared<UI::Pause::CharaPuzzlePauseDialogParam>();
    // Without a main skill the parameter is returned without Init, so the caller gets an object
    // and not null.
    if (const auto& skill = pack.MainFuboSkill()) {
        param->Init(Zavel::Common::Resource::ResourceCollectLoader::Instance()->GetSprite(
            CharaCardIdLoader::GetCardMediumName(skill->charaCardId)));
    }
    return param;
}

// The stage pause dialog's names, silhouette and challenges; empty for a character stage,
// which has no stage.
std::shared_ptr<const UI::Pause::PauseDialogParam> PauseDialogParam(
    const ToGameSceneDataPack& pack, const GameSceneData& sceneData) {
    using Zavel::Common::Master::Data::StageChallengeMaster;
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
    auto param = std::make_shared<UI::Pause::PauseDialogParam>();
    const auto& stage = pack.StageData();
    if (!stage) {
        return param;
    }
    UI::Pause::PauseDialogParam::StageChallengeData main;
    std::vector<UI::Pause::PauseDialogParam::StageChallengeData> stars;
    bool isBossStage = false;
    if (const auto& list = stage->challengeList) {
        for (const auto& challenge : *list) {
            // A clear challenge is assigned to main, so the last one wins if the list has several.
            // Every other challenge, including one without a master record, is appended to stars
            // in list order: clear, other, other gives main and two stars. The append runs only
            // when that branch is chosen, so a clear challenge leaves no blank star behind.
            const bool isClear =
                challenge.stageChallengeMaster && challenge.stageChallengeMaster->challengeType ==
                                                      StageChallengeMaster::ChallengeType::clear;
            (isClear ? main : stars.emplace_back()) = challenge;
        }
        // Only the first challenge decides whether this is a boss stage. An empty list or a first
        // entry without a master record leaves the flag false.
        isBossStage = !list->empty() && list->front().stageChallengeMaster &&
                      list->front().stageChallengeMaster->conditionType ==
                          StageChallengeMaster::ConditionType::boss;
    }
    // The silhouette the scene loaded with the stage map's pictures.
    engine::SpritePtr silhouette;
    // Without a stage map id the silhouette stays null. With one, a boss id that is present and
    // not empty selects the boss picture, and otherwise the character picture is used.
    if (const std::string& map = sceneData.StagemapId(); !map.empty()) {
        const bool hasBoss = sceneData.BossId() && !sceneData.BossId()->empty();
        silhouette = Zavel::Common::Resource::ResourceCollectLoader::Instance()->GetSprite(
            hasBoss ? StageMapIdLoader::GetSilhouetteBossName(map)
                    : StageMapIdLoader::GetSilhouetteCharacterName(map));
    }
    const std::string stageName =
        stage->stageMaster ? stage->stageMaster->stageNameMsgId : std::string();
    param->Init(pack.StagemapName(), stageName, isBossStage, std::move(silhouette), std::move(main),
                std::move(stars));
    return param;
}

}  // namespace

// Accepts only '#' followed by six or eight hex digits. Colour names, three-digit forms and empty
// text give no value, which ColorOrWhite turns into white.
std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 1, so a six-digit colour comes out opaque.
    float channels[4] = {0, 0, 0, 1};
    // Pair i begins at character 1 + 2i. Seven characters give three passes and leave alpha alone;
    // nine give a fourth pass that sets it. For example, "#FF8000" becomes 1, 128/255 (about
    // 0.502), 0 and alpha 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars reports success after a single valid digit, so the end pointer is checked
        // too. In "#1G0000" the first pair would otherwise read as 1.
        if (error != std::errc{} || end != first + 2) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

namespace {

GameParam::UIParamPtr Make(const GameSceneData& sceneData, UI::SingleParam single,
                           UI::MultiParam multi, const GameSceneCurrencyIcons::Copies& icons) {
    namespace T = UI::HudTemplates;
    // The names are matched by position, so their order has to follow the order UIParam::Templates
    // expects.
    UI::UIParam::Templates templates{
        std::string(T::GameCanvas),      std::string(T::CountdownCanvas),
        std::string(T::LastBonusCanvas), std::string(T::FadeMovieCanvas),
        std::string(T::FadeSkillCanvas), std::string(T::FadePauseCanvas),
        std::string(T::PauseDialog),     std::string(T::PauseDialogChara),
        std::string(T::ContinueDialog)};
    auto param = std::make_shared<UI::UIParam>();
    param->Init(std::move(templates), icons.coin, icons.gemBefore, icons.gemAfter,
                std::move(single), std::move(multi),
                ColorOrWhite(sceneData.PuzzleMainColor(), "main", sceneData),
                ColorOrWhite(sceneData.PuzzleSubColor(), "sub", sceneData));
    return param;
}

}  // namespace

GameParam::UIParamPtr Create(const ToGameSceneDataPack& pack, const GameSceneData& sceneData,
                             const GameSceneCurrencyIcons::Copies& icons) {
    UI::SingleParam single;
    single.Init(GameSceneSetup::SupportCharaIndex(pack, sceneData),
                PauseDialogParam(pack, sceneData), CharaPuzzlePauseDialogParam(pack));
    return Make(sceneData, std::move(single), {}, icons);
}

GameParam::UIParamPtr CreateMulti(const GameSceneData& sceneData, UI::MultiParam multi,
                                  const GameSceneCurrencyIcons::Copies& icons) {
    return Make(sceneData, {}, std::move(multi), icons);
}

}  // namespace Zavel::Scenes::Game::GameSceneUIParam
