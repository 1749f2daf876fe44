/*
 * Narrows the general card button to three character clips, named by an enum so that callers pass
 * no clip strings. Requests and playing checks turn the enum into its clip name and leave the rest
 * to CardButton.
 */
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "Scenes/Game/UI/SkillCard/CardButton.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game {
class GameCharaParam;
}

namespace Zavel::Scenes::Game::UI::SkillCard {

// A character card's skill button: its entrance, its waiting loop and its leaving.
class CharaCardButton : public CardButton {
public:
    // Each value is an index into AnimeNames, so the two lists must keep one order: SkillEnd is 2
    // and gives the third name.
    enum class CharaCardButtonAnime { SkillStart = 0, SkillActive = 1, SkillEnd = 2 };
    static constexpr std::array<std::string_view, 3> AnimeNames = {"SkillStart", "SkillActive",
                                                                   "SkillEnd"};
    static std::string_view Name(CharaCardButtonAnime anime) {
        return AnimeNames[static_cast<std::size_t>(anime)];
    }

    CharaCardButton() = default;
    // Copies only the CardButton part; the pictures and end actions start out default, so a copy
    // needs its own Bind.
    CharaCardButton(const CharaCardButton& other) : CardButton(other) {}

    void Bind(const PartFinder& finder);
    void Init(const GameCharaParam& chara);
    void InitSkillAnimationCallback(std::function<void()> startAnimationFinishAction,
                                    std::function<void()> endAnimationFinishAction);
    bool IsPlayingAnime(CharaCardButtonAnime anime) const {
        return CardButton::IsPlayingAnime(Name(anime));
    }
    void PlayAnimeRequest(CharaCardButtonAnime anime, bool isSyncOther) {
        request(std::string(Name(anime)), 0, isSyncOther);
    }

private:
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Image> cardFrame;
    engine::Ref<engine::Image> cardOverlay;
    ArmedCallback onStartEnd;
    ArmedCallback onEndEnd;
};

}  // namespace Zavel::Scenes::Game::UI::SkillCard
