/*
 * Runs the slots of the scene-card bar, in which a base with its gauge and a skill button take
 * turns on screen. init binds the slots found in the scene, loads the play's cards into them and
 * registers the clip-end callbacks. From then on the play flow requests an entrance, a use or a
 * return, and the end of a clip completes the swap between base and button. A slot whose objects
 * were not found keeps an empty button reference, the mark by which other methods skip it.
 */
#include "Scenes/Game/UI/UISceneCard.h"

#include <string>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSceneCardParam.h"
#include "Scenes/Game/GameSortingOrder.h"

namespace Zavel::Scenes::Game::UI {
namespace {

// Order of a button once its entrance has ended; kEntrance holds from the request until then.
constexpr int kAtRest = static_cast<int>(GameSortingOrder::UIForegroundCanvasSkillButton);
constexpr int kEntrance =
    static_cast<int>(GameSortingOrder::UIForegroundCanvasSkillButtonStartAnimation);

void showObject(const engine::Ref<engine::SceneObject>& object, bool isShow) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(isShow);
    }
}

}  // namespace

void UISceneCard::init(const GameParam& gameParam) {
    const PartFinder finder = partFinder();
    for (int slot = 0; slot < SceneCardNum; ++slot) {
        SceneCard& card = cardArray[static_cast<std::size_t>(slot)];
        // Slot 1 gives "01", hence "SceneBase/Scene01Base" and "ButtonSkills/Scene01Button". The
        // fixed zero suits slot numbers below 10 only.
        const std::string number = "0" + std::to_string(slot);
        const std::string basePath = "SceneBase/Scene" + number + "Base";
        const std::string buttonPath = "ButtonSkills/Scene" + number + "Button";
        engine::SceneObject* baseObjectOfSlot = child(basePath);
        engine::SceneObject* buttonObject = child(buttonPath);
        child(basePath + "/Base/PanSceneCardLock01");
        if (!baseObjectOfSlot || !buttonObject) {
            continue;
        }
        auto* button = buttonObject->AddComponent<SkillCard::SceneCardButton>();
        button->Bind(finder.Below(buttonPath));
        card.sceneGauge.Bind(*baseObjectOfSlot, finder.Below(basePath));
        card.sceneCardIndex = slot;
        card.isPassive = false;
        card.sceneBaseObject = baseObjectOfSlot;
        card.sceneCardButton = button;
        // A slot that no card claims below keeps its button inactive and its lock picture
        // untouched.
        button->SetActive(false);
    }
    for (const GameSceneCardParam& scene : gameParam.SceneCardParams()) {
        // The index comes from the parameters: one outside 0 to 1, or one of a slot left unbound
        // above, gives null and the card is skipped.
        SceneCard* card = at(scene.SceneCardIndex());
        if (!card) {
            continue;
        }
        card->sceneCardButton->Init(scene);
        if (engine::SceneObject* lock = card->sceneBaseObject->Find("Base/PanSceneCardLock01")) {
            lock->SetActive(false);
        }
        // A loaded card starts as its button with the base hidden; onFinishFirstAnime swaps the
        // two after the opening.
        showObject(card->sceneBaseObject, false);
        card->sceneCardButton->SetSortingOrder(kAtRest);
        card->sceneCardButton->SetActive(true);
    }
    for (SceneCard& card : cardArray) {
        if (SkillCard::SceneCardButton* button = card.sceneCardButton.Get()) {
            // The callbacks keep a reference to their slot, so the elements of cardArray must stay
            // in place for as long as the buttons can call back.
            button->InitSkillAnimationCallback(
                [this, &card] { onFinishStartAnimationEnd(card); },
                [this, &card] { onFinishChangedAnimationEnd(card); });
        }
    }
    opening.Bind(finder, "StartCardSceneProduction");
}

// Null for an index out of range and for an unbound slot, so a caller that gets a slot may use its
// button without a further test.
UISceneCard::SceneCard* UISceneCard::at(int sceneCardIndex) {
    if (sceneCardIndex < 0 || sceneCardIndex >= SceneCardNum) {
        return nullptr;
    }
    SceneCard& card = cardArray[static_cast<std::size_t>(sceneCardIndex)];
    return card.sceneCardButton ? &card : nullptr;
}

void UISceneCard::PlayFirstAnime() {
    opening.Play([this] { onFinishFirstAnime(); });
}

// Turns each bound slot from button to base, so play begins with the gauges in view.
void UISceneCard::onFinishFirstAnime() {
    opening.Stop();
    for (SceneCard& card : cardArray) {
        if (card.sceneCardButton) {
            showObject(card.sceneBaseObject, true);
            card.sceneCardButton->SetActive(false);
        }
    }
}

// Base and button swap at once, in either direction. Only switching on plays a clip, the entrance,
// and its end leads to onFinishStartAnimationEnd.
void UISceneCard::SetEnableSkillButton(int sceneCardIndex, bool set) {
    SceneCard* card = at(sceneCardIndex);
    if (!card) {
        return;
    }
    showObject(card->sceneBaseObject, !set);
    card->sceneCardButton->SetActive(set);
    card->sceneCardButton->SetSortingOrder(kEntrance);
    if (set) {
        card->sceneCardButton->PlayAnimeRequest(Anime::SceneStart, false);
    }
}

void UISceneCard::onFinishStartAnimationEnd(SceneCard& card) {
    SkillCard::SceneCardButton& button = *card.sceneCardButton;
    // Used while the entrance played: the use's clips win.
    if (button.IsPlayingAnime(Anime::SceneEnd, 0) || button.IsPlayingAnime(Anime::SceneChange, 1)) {
        return;
    }
    showObject(card.sceneBaseObject, false);
    button.SetSortingOrder(kAtRest);
    button.PlayAnimeRequest(Anime::SceneActive, true);
}

void UISceneCard::UseSkill(int sceneCardIndex) {
    if (SceneCard* card = at(sceneCardIndex)) {
        // onFinishStartAnimationEnd looks for these two clips with the same numbers, 0 and 1, to
        // leave a use made during the entrance alone. Change both places together.
        card->sceneCardButton->PlayAnimeRequest(Anime::SceneEnd, 0);
        card->sceneCardButton->PlayAnimeRequest(Anime::SceneChange, 1);
        // Emptying the gauge also blocks further taps, since onTap demands a full one.
        card->sceneGauge.SetGaugeRate(0);
    }
}

// A passive card goes on to SceneAlways and keeps its button; another plays SceneChanged, whose
// end brings the base back.
void UISceneCard::PlayEndAnime(int sceneCardIndex) {
    if (SceneCard* card = at(sceneCardIndex)) {
        card->sceneCardButton->PlayAnimeRequest(
            card->isPassive ? Anime::SceneAlways : Anime::SceneChanged, false);
    }
}

void UISceneCard::onFinishChangedAnimationEnd(SceneCard& card) {
    showObject(card.sceneBaseObject, true);
    card.sceneCardButton->SetActive(false);
    // A gauge that filled again while the used card was still up (its skill's own deletions
    // count) found the button enabled and brought nothing in: the card comes straight back.
    if (!card.isPassive && card.sceneGauge.isGaugeFull()) {
        SetEnableSkillButton(card.sceneCardIndex, true);
    }
}

void UISceneCard::SetEnableSkillPassive(int sceneCardIndex, bool set) {
    SceneCard* card = at(sceneCardIndex);
    if (!card) {
        return;
    }
    // Set before PlayEndAnime, which reads it to pick SceneAlways. Once cleared, it also lets
    // onFinishChangedAnimationEnd bring a card with a full gauge straight back.
    card->isPassive = set;
    if (set) {
        showObject(card->sceneBaseObject, false);
        card->sceneCardButton->SetActive(true);
        card->sceneCardButton->SetSortingOrder(kEntrance);
        PlayEndAnime(sceneCardIndex);
    } else {
        card->sceneCardButton->PlayAnimeRequest(Anime::SceneChanged, false);
    }
}

// Being const, it cannot call at() and repeats the range test; an unbound slot gives false.
bool UISceneCard::IsEnableSkillButton(int sceneCardIndex) const {
    if (sceneCardIndex < 0 || sceneCardIndex >= SceneCardNum) {
        return false;
    }
    const SkillCard::SceneCardButton* button =
        cardArray[static_cast<std::size_t>(sceneCardIndex)].sceneCardButton.Get();
    return button && button->IsActiveAndEnabled();
}

void UISceneCard::SetSkillGaugeRate(int sceneCardIndex, float rate) {
    if (SceneCard* card = at(sceneCardIndex)) {
        card->sceneGauge.SetGaugeRate(rate);
    }
}

// A bad index or an unbound slot gives the zero vector, not an error.
engine::Vec3 UISceneCard::GetDestPosition(int sceneCardIndex) const {
    if (sceneCardIndex < 0 || sceneCardIndex >= SceneCardNum) {
        return {0, 0, 0};
    }
    const SceneCard& card = cardArray[static_cast<std::size_t>(sceneCardIndex)];
    return card.sceneCardButton ? card.sceneGauge.DestPosition() : engine::Vec3{0, 0, 0};
}

void UISceneCard::SetPause(bool value) {
    UIBase::SetPause(value);
    for (SceneCard& card : cardArray) {
        if (SkillCard::SceneCardButton* button = card.sceneCardButton.Get()) {
            button->SetPause(value);
        }
    }
}

void UISceneCard::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    const engine::Color color = value ? fadeColor : engine::Color::White();
    for (SceneCard& card : cardArray) {
        card.sceneGauge.SetColor(color);
        if (SkillCard::SceneCardButton* button = card.sceneCardButton.Get()) {
            button->SetColor(color);
        }
    }
}

// Call after init: slots that have no button yet are passed over and get no tap handler.
void UISceneCard::SetButtonAction(std::function<void(int)> action) {
    onClickGameAction = std::move(action);
    for (SceneCard& card : cardArray) {
        if (SkillCard::SceneCardButton* button = card.sceneCardButton.Get()) {
            button->SetButtonAction([this, &card] { onTap(card); });
        }
    }
}

void UISceneCard::onTap(const SceneCard& card) {
    // A tap that fails a condition is dropped, not kept for later. The last test matters because
    // calling an empty std::function throws.
    if (card.sceneGauge.isGaugeFull() && !isSkill && !isPause && onClickGameAction) {
        onClickGameAction(card.sceneCardIndex);
    }
}

}  // namespace Zavel::Scenes::Game::UI
