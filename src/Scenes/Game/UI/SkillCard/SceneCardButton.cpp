/*
 * Binds a scene card's button to its pictures and two animation layers, and puts the scene's
 * sprites on it. Bind comes first, because Init fills the pictures found there; the finish actions
 * go into the two members that Bind armed for the SceneStart and SceneChanged clips.
 */
#include "Scenes/Game/UI/SkillCard/SceneCardButton.h"

#include "Scenes/Game/GameSceneCardParam.h"

namespace Zavel::Scenes::Game::UI::SkillCard {

void SceneCardButton::Bind(const PartFinder& finder) {
    bind(finder, {"SceneButton",
                  "SceneButton",
                  AnimationLayerCount,
                  true,
                  {AnimeNames.begin(), AnimeNames.end()}});
    card = finder.Part<engine::Image>("SceneButton/Image/SceneCard/SceneImage");
    cardEnd = finder.Part<engine::Image>("SceneButton/SceneButton_end/Image/SceneCard/SceneImage");
    cardOverlay = finder.Part<engine::Image>("SceneButton/CardOverlay/Image02/SceneImage02");
    cardFrame = finder.Part<engine::Image>("SceneButton/Frame/CardFrame");
    armOn(std::string(Name(SceneCardButtonAnime::SceneStart)), "CallbackStartAnimationEnd",
          onStartEnd);
    armOn(std::string(Name(SceneCardButtonAnime::SceneChanged)), "CallbackChangedAnimationEnd",
          onChangedEnd);
}

void SceneCardButton::Init(const GameSceneCardParam& scene) {
    // The card, its copy under SceneButton_end and the overlay share one sprite, so all three are
    // set together; one that was not found is skipped.
    for (engine::Image* image : {card.Get(), cardEnd.Get(), cardOverlay.Get()}) {
        if (image) {
            image->SetSprite(scene.SpriteSceneM());
        }
    }
    if (engine::Image* image = cardFrame.Get()) {
        image->SetSprite(scene.SpriteCardFrame());
    }
}

void SceneCardButton::InitSkillAnimationCallback(
    std::function<void()> startAnimationFinishAction,
    std::function<void()> changedAnimationFinishAction) {
    onStartEnd.Set(std::move(startAnimationFinishAction));
    onChangedEnd.Set(std::move(changedAnimationFinishAction));
}

}  // namespace Zavel::Scenes::Game::UI::SkillCard
