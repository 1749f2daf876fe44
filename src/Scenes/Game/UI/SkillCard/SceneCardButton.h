/*
 * Narrows the general card button to the six scene clips and adds a layer to each request and
 * check. A clip can be asked for on one layer alone or on both at once, and only the request for
 * both can ask for synchronising.
 */
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "Scenes/Game/UI/SkillCard/CardButton.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game {
class GameSceneCardParam;
}

namespace Zavel::Scenes::Game::UI::SkillCard {

// A scene card's skill button, animated on two layers: the card and its overlay.
class SceneCardButton : public CardButton {
public:
    static constexpr int AnimationLayerCount = 2;
    // Values index AnimeNames directly, so a new clip goes at the same place in both: SceneEnd is
    // 3 and reads the fourth name.
    enum class SceneCardButtonAnime {
        SceneStart = 0,
        SceneActive = 1,
        SceneAlways = 2,
        SceneEnd = 3,
        SceneChange = 4,
        SceneChanged = 5,
    };
    static constexpr std::array<std::string_view, 6> AnimeNames = {
        "SceneStart", "SceneActive", "SceneAlways", "SceneEnd", "SceneChange", "SceneChanged"};
    static std::string_view Name(SceneCardButtonAnime anime) {
        return AnimeNames[static_cast<std::size_t>(anime)];
    }

    SceneCardButton() = default;
    // Copies only the base part; a copy's pictures and actions start out default.
    SceneCardButton(const SceneCardButton& other) : CardButton(other) {}

    void Bind(const PartFinder& finder);
    void Init(const GameSceneCardParam& scene);
    void InitSkillAnimationCallback(std::function<void()> startAnimationFinishAction,
                                    std::function<void()> changedAnimationFinishAction);
    bool IsPlayingAnime(SceneCardButtonAnime anime, int layer) const {
        return CardButton::IsPlayingAnime(Name(anime), layer);
    }
    // One layer, never synchronised.
    void PlayAnimeRequest(SceneCardButtonAnime anime, int layer) {
        // The type of the second argument picks the overload: 1 means layer 1 here, while true
        // means both layers, synchronised.
        request(std::string(Name(anime)), layer, false);
    }
    // Both layers.
    void PlayAnimeRequest(SceneCardButtonAnime anime, bool isSyncOther) {
        for (int layer = 0; layer < AnimationLayerCount; ++layer) {
            request(std::string(Name(anime)), layer, isSyncOther);
        }
    }

private:
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Image> cardEnd;
    engine::Ref<engine::Image> cardOverlay;
    engine::Ref<engine::Image> cardFrame;
    ArmedCallback onStartEnd;
    ArmedCallback onChangedEnd;
};

}  // namespace Zavel::Scenes::Game::UI::SkillCard
