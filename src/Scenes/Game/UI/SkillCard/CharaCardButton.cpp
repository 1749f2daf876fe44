/*
 * Looks up a character card's pictures below its button, puts the character's sprites on them and
 * passes on the ends of the entrance and leaving clips. Bind must come before Init, which fills
 * just the pictures already found; the end actions are set after Bind has armed the two callback
 * members.
 */
#include "Scenes/Game/UI/SkillCard/CharaCardButton.h"

#include "Scenes/Game/GameCharaParam.h"

namespace Zavel::Scenes::Game::UI::SkillCard {

void CharaCardButton::Bind(const PartFinder& finder) {
    bind(finder, {"CardButton", "", 1, false, {AnimeNames.begin(), AnimeNames.end()}});
    card = finder.Part<engine::Image>("CardButton/Image/CardImage");
    cardFrame = finder.Part<engine::Image>("CardButton/Frame/CardFrame");
    cardOverlay = finder.Part<engine::Image>("CardButton/CardOverlay/Image02/CardImage");
    armOn(std::string(Name(CharaCardButtonAnime::SkillStart)), "CallbackStartAnimationEnd",
          onStartEnd);
    armOn(std::string(Name(CharaCardButtonAnime::SkillEnd)), "CallbackEndAnimationEnd", onEndEnd);
}

void CharaCardButton::Init(const GameCharaParam& chara) {
    if (engine::Image* image = card.Get()) {
        image->SetSprite(chara.SpriteCard());
    }
    if (engine::Image* image = cardFrame.Get()) {
        image->SetSprite(chara.SpriteCardFrame());
    }
    // The overlay repeats the card's own sprite, so both stay the same picture.
    if (engine::Image* image = cardOverlay.Get()) {
        image->SetSprite(chara.SpriteCard());
    }
}

void CharaCardButton::InitSkillAnimationCallback(std::function<void()> startAnimationFinishAction,
                                                 std::function<void()> endAnimationFinishAction) {
    onStartEnd.Set(std::move(startAnimationFinishAction));
    onEndEnd.Set(std::move(endAnimationFinishAction));
}

}  // namespace Zavel::Scenes::Game::UI::SkillCard
