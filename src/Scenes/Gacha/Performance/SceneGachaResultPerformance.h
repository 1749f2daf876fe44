#pragma once

#include <array>
#include <string>
#include <vector>

#include "Scenes/Gacha/Performance/GachaResultPerformance.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaSceneCardData;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Gacha::Performance {

class SceneCardImage;
class SceneCardGrowthPerformance;

// The grade of a scene card's rarity: its clips, card back and sounds.
enum class SceneCardGrade { Normal, Rare, SuperRare };
// 1–3 normal, 4 rare, 5 super rare; `known` is cleared for a rarity outside 1–5, which
// plays as the lowest grade.
SceneCardGrade SceneCardGradeOf(int rarity, bool* known = nullptr);

// The scene-card draw: a flick starts it, card backs fly in, and each card is revealed in up
// to three stages graded by rarity, then shows its growth or its wildcard; a ticket the draw
// earned is announced last, also after a skip.
class SceneGachaResultPerformance : public GachaResultPerformance {
public:
    using SceneCard = Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData;

    // Template.
    engine::Ref<SceneCardImage> cardImage;
    engine::Ref<SceneCardGrowthPerformance> growthPerformance;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> gotGachaTicketBeforeNumText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> gotGachaTicketAfterNumText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> gotGachaTicketMessageText;
    engine::Ref<engine::Image> singleSceneCardImage;
    std::vector<engine::Ref<engine::Image>> multiSceneCardImageList;
    engine::SpritePtr normalSceneCardBackSprite;
    engine::SpritePtr rareSceneCardBackSprite;
    engine::SpritePtr superRareSceneCardBackSprite;

protected:
    void initialize(Zavel::Common::Utility::LoadChecker* loadChecker) override;
    engine::Task playPerformance() override;
    engine::Task playPresentBoxPerformance() override;
    void onSkip() override;
    std::span<const SoundCueName> soundCueNames() const override { return kSoundCueNames; }

    void OnCloned(const engine::CloneMap& map) override;

private:
    static constexpr std::array kSoundCueNames{
        SoundCueName::zvl_se_menu_gacha_compo,
        SoundCueName::zvl_se_menu_gacha_conversion,
        SoundCueName::zvl_se_menu_gacha_itemget,
        SoundCueName::zvl_se_menu_gacha_newcard,
        SoundCueName::zvl_se_menu_gacha_scene_effect_high_1,
        SoundCueName::zvl_se_menu_gacha_scene_effect_high_2,
        SoundCueName::zvl_se_menu_gacha_scene_effect_high_finish,
        SoundCueName::zvl_se_menu_gacha_scene_effect_low_1,
        SoundCueName::zvl_se_menu_gacha_scene_effect_low_2,
        SoundCueName::zvl_se_menu_gacha_scene_effect_low_finish,
        SoundCueName::zvl_se_menu_gacha_scene_effect_middle_1,
        SoundCueName::zvl_se_menu_gacha_scene_effect_middle_2,
        SoundCueName::zvl_se_menu_gacha_scene_effect_middle_finish,
        SoundCueName::zvl_se_menu_gacha_scene_flick_1,
        SoundCueName::zvl_se_menu_gacha_scene_flick_2};

    engine::Task playCardBacks();
    engine::Task revealLastStage(const SceneCard& card, bool skipped);
    engine::Task playGachaTicketPerformance();
    engine::Task ticketThenFinish();
    SceneCardGrade gradeOf(const SceneCard& card);
    std::string clipName(const char* stage, const SceneCard& card);
    SoundCueName soundCueName(const SceneCard& card, int seqNo);
    void setSceneCardBackSprite(engine::Image& image, const SceneCard& card);
    void prepareCard(const SceneCard& card);

    bool reportedRarity = false;
};

}  // namespace Zavel::Scenes::Gacha::Performance
