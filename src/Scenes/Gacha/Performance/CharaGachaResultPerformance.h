#pragma once

#include <array>
#include <set>
#include <string>

#include "Scenes/Gacha/Performance/GachaResultPerformance.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaCharaCardData;
}

namespace Zavel::Scenes::Gacha::Performance {

class CharaCardImage;

// The chara-card draw: a flick opens the machine, the ticket is taken, and each card appears
// in turn with its new mark, its special music or its medals. Taps shorten or advance the
// steps; in the present box one card appears from its second stage.
class CharaGachaResultPerformance : public GachaResultPerformance {
public:
    using CharaCard = Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData;

    // Template values.
    float fuboAppearSeDelay = 1.05f;
    float cardAppearSeDelay = 0.638f;
    float newDelay = 1.05f;
    float doorOpenSeDelay = 2;
    float newCharaGetVoiceDelay = 2;
    int newCharaGetVoiceIndex = 1;
    engine::Ref<CharaCardImage> cardImage;

protected:
    void initialize(Zavel::Common::Utility::LoadChecker* loadChecker) override;
    engine::Task playPerformance() override;
    engine::Task playPresentBoxPerformance() override;
    void onSkip() override;
    std::span<const SoundCueName> soundCueNames() const override { return kSoundCueNames; }

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    static constexpr std::array kSoundCueNames{
        SoundCueName::zvl_se_menu_gacha_chara_effect_1,
        SoundCueName::zvl_se_menu_gacha_chara_effect_2,
        SoundCueName::zvl_se_menu_gacha_chara_effect_3,
        SoundCueName::zvl_se_menu_gacha_chara_effect_finish_card,
        SoundCueName::zvl_se_menu_gacha_chara_effect_finish_fubo,
        SoundCueName::zvl_se_menu_gacha_chara_flick,
        SoundCueName::zvl_se_menu_gacha_compo,
        SoundCueName::zvl_se_menu_gacha_conversion,
        SoundCueName::zvl_se_menu_gacha_itemget,
        SoundCueName::zvl_se_menu_gacha_newcard};

    engine::Task playCharaCardPerformance(const CharaCard& card);
    engine::Task playVoiceWithDelay(std::string cardId, float delay);
    engine::Task showNewWithDelay(float delay);
    void stopVoice();

    std::set<std::string> newCharaCardIds;
    int playingCharaVoiceStoppableIndex = 0;
};

}  // namespace Zavel::Scenes::Gacha::Performance
