/*
 * Runs the skill buttons and gauges of the main character's card and the support card. init binds
 * both slots; after that, calls by character index change a card's state, and updateProc turns the
 * state into animation: Prepare plays the entrance and becomes Full, Use plays the leaving and
 * becomes End, and End falls back to Wait when that clip is over. The clip-end callbacks handle
 * what depends on the animation itself: the waiting loop, the draw order at rest and hiding the
 * button. Taps go out through one stored action.
 */
#include "Scenes/Game/UI/UICharaCard.h"

#include <string>

#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/UI/UIParam.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Game::UI {
namespace {

using Mode = GameParam::EMode;

// The entrance draws at an order of its own; onFinishSkillStartAnimation puts the button back to
// this one.
constexpr int kAtRest = static_cast<int>(GameSortingOrder::UIForegroundCanvasSkillButton);
constexpr int kEntrance =
    static_cast<int>(GameSortingOrder::UIForegroundCanvasSkillButtonStartAnimation);

// The support card's character, when this play has one.
const GameCharaParam* supportChara(const GameParam& gameParam) {
    const Mode mode = gameParam.GameMode();
    const UIParam* param = gameParam.GetUIParam();
    // Only these two modes have a support card; in others the slot is hidden by init.
    if ((mode != Mode::Mission && mode != Mode::Boss) || !param) {
        return nullptr;
    }
    const int index = param->SingleParam().SupportCharaIndex();
    const auto& charas = gameParam.CharaParams();
    // With two characters, 0 and 1 are accepted, while -1 and 2 give no support card.
    if (index < 0 || static_cast<std::size_t>(index) >= charas.size()) {
        return nullptr;
    }
    return &charas[static_cast<std::size_t>(index)];
}

}  // namespace

void UICharaCard::init(const GameParam& gameParam) {
    const PartFinder finder = partFinder();
    const GameCharaParam* charas[CharaCardNum] = {gameParam.MainCharaParam(),
                                                  supportChara(gameParam)};
    for (int slot = 0; slot < CharaCardNum; ++slot) {
        CharaCard& card = cardArray[static_cast<std::size_t>(slot)];
        // Slot 1 gives ButtonSkills/Card01Button and SkillGauge/Card01.
        const std::string number = "0" + std::to_string(slot);
        const std::string buttonPath = "ButtonSkills/Card" + number + "Button";
        const std::string gaugePath = "SkillGauge/Card" + number;
        engine::SceneObject* buttonObject = child(buttonPath);
        engine::SceneObject* gaugeObject = child(gaugePath);
        if (!buttonObject || !gaugeObject) {
            // child has already noted the missing path, so UIBase::Init will switch the widget
            // off.
            continue;
        }
        if (slot == 1) {
            buttonObject->SetActive(charas[slot] != nullptr);
            gaugeObject->SetActive(charas[slot] != nullptr);
        }
        auto* button = buttonObject->AddComponent<SkillCard::CharaCardButton>();
        button->Bind(finder.Below(buttonPath));
        card.charaButton = button;
        card.charaGauge.Bind(*gaugeObject, finder.Below(gaugePath));
        if (const GameCharaParam* chara = charas[slot]) {
            button->Init(*chara);
            card.charaGauge.Init(*chara);
            button->SetSortingOrder(kAtRest);
            card.charaIndex = chara->CharaIndex();
        }
        card.state = EState::Wait;
        // The actions keep a reference to the card inside cardArray, so they hold only for as long
        // as this widget does.
        button->InitSkillAnimationCallback([this, &card] { onFinishSkillStartAnimation(card); },
                                           [this, &card] { onFinishSkillEndAnimation(card); });
    }
    opening.Bind(finder, "StartButtonProduction");
}

void UICharaCard::updateProc(float) {
    for (CharaCard& card : cardArray) {
        SkillCard::CharaCardButton* button = card.charaButton.Get();
        if (!button) {
            continue;
        }
        switch (card.state) {
            case EState::Prepare:
                // Until checkGauge is set the card waits in Prepare, and IsEnableSkillButton
                // already answers true for it.
                if (checkGauge) {
                    button->SetActive(true);
                    button->SetSortingOrder(kEntrance);
                    button->PlayAnimeRequest(Anime::SkillStart, false);
                    card.state = EState::Full;
                }
                break;
            case EState::Use:
                button->PlayAnimeRequest(Anime::SkillEnd, false);
                card.state = EState::End;
                break;
            // Both ways into End, the Use step and a disabling call, request the leaving clip
            // first.
            case EState::End:
                if (!button->IsPlayingAnime(Anime::SkillEnd)) {
                    card.state = EState::Wait;
                }
                break;
            case EState::Wait:
            case EState::Full:
                break;
        }
    }
}

void UICharaCard::onFinishSkillStartAnimation(CharaCard& card) {
    SkillCard::CharaCardButton& button = *card.charaButton;
    // The skill was used while the entrance played: its leaving wins.
    if (button.IsPlayingAnime(Anime::SkillEnd)) {
        return;
    }
    button.SetSortingOrder(kAtRest);
    // The waiting loop is requested with synchronising on, unlike the entrance and the leaving,
    // which play on their own.
    button.PlayAnimeRequest(Anime::SkillActive, true);
}

void UICharaCard::onFinishSkillEndAnimation(CharaCard& card) {
    // Hiding waits for the clip's end, so the leaving stays visible; the button returns with the
    // next Prepare.
    card.charaButton->StopAnime();
    card.charaButton->SetActive(false);
}

void UICharaCard::PlayFirstAnime() {
    opening.Play([this] { onFinishFirstAnime(); });
}

void UICharaCard::onFinishFirstAnime() {
    opening.Stop();
    for (CharaCard& card : cardArray) {
        SkillCard::CharaCardButton* button = card.charaButton.Get();
        if (!button) {
            continue;
        }
        // After the opening the buttons are hidden, at scale one and untinted, so that a later
        // entrance starts from a plain state.
        button->SetActive(false);
        for (engine::RectTransform* rect :
             button->Owner().GetComponentsInChildren<engine::RectTransform>(true)) {
            rect->Owner().GetTransform().SetLocalScale({1, 1, 1});
        }
        button->SetColor(engine::Color::White());
    }
}

void UICharaCard::SetPause(bool value) {
    UIBase::SetPause(value);
    for (CharaCard& card : cardArray) {
        if (SkillCard::CharaCardButton* button = card.charaButton.Get()) {
            button->SetPause(value);
        }
    }
}

void UICharaCard::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    const engine::Color color = value ? fadeColor : engine::Color::White();
    for (CharaCard& card : cardArray) {
        card.charaGauge.SetColor(color);
        if (SkillCard::CharaCardButton* button = card.charaButton.Get()) {
            button->SetColor(color);
        }
    }
}

void UICharaCard::SetButtonAction(std::function<void(int)> action) {
    onClickGameAction = std::move(action);
    for (CharaCard& card : cardArray) {
        if (SkillCard::CharaCardButton* button = card.charaButton.Get()) {
            // The card is read when tapped, not now, so the action sees its current gauge and
            // index.
            button->SetButtonAction([this, &card] { onTap(card); });
        }
    }
}

void UICharaCard::onTap(const CharaCard& card) {
    // UseSkill empties the gauge at once, so a second tap is refused even before updateProc starts
    // the leaving.
    if (card.charaGauge.isGaugeFull() && !isSkill && !isPause && !isSkillActive &&
        onClickGameAction) {
        onClickGameAction(card.charaIndex);
    }
}

template <class F>
void UICharaCard::forEachCard(int charaIndex, F&& f) {
    for (CharaCard& card : cardArray) {
        // A negative index matches no card, even where a card's own index is negative; if both
        // cards hold the same index, both are changed.
        if (card.charaButton && card.charaIndex == charaIndex && charaIndex >= 0) {
            f(card);
        }
    }
}

void UICharaCard::SetSkillGaugeRate(int charaIndex, float rate) {
    forEachCard(charaIndex, [rate](CharaCard& card) { card.charaGauge.SetGaugeRate(rate); });
}

void UICharaCard::SetEnableSkillButton(int charaIndex, bool enabled) {
    forEachCard(charaIndex, [enabled](CharaCard& card) {
        if (enabled) {
            // Just marks the card; the entrance starts in updateProc. A card already in Full goes
            // back to Prepare and plays its entrance again.
            card.state = EState::Prepare;
        } else {
            // Disabling requests the leaving here and skips Use, and it leaves the gauge rate as
            // it was.
            card.charaButton->PlayAnimeRequest(Anime::SkillEnd, false);
            card.state = EState::End;
        }
    });
}

bool UICharaCard::IsEnableSkillButton(int charaIndex) const {
    for (const CharaCard& card : cardArray) {
        if (card.charaButton && charaIndex >= 0 && card.charaIndex == charaIndex &&
            (card.state == EState::Prepare || card.state == EState::Full)) {
            return true;
        }
    }
    return false;
}

void UICharaCard::UseSkill(int charaIndex) {
    forEachCard(charaIndex, [](CharaCard& card) {
        card.state = EState::Use;
        card.charaGauge.SetGaugeRate(0);
    });
}

void UICharaCard::SetNotUse(int charaIndex) {
    forEachCard(charaIndex, [](CharaCard& card) { card.charaGauge.SetNotUse(); });
}

engine::Vec3 UICharaCard::getDestPosition(int charaIndex) const {
    for (const CharaCard& card : cardArray) {
        if (card.charaButton && charaIndex >= 0 && card.charaIndex == charaIndex) {
            // The first match wins, so with equal indices the main card's position is given; no
            // match gives the origin.
            return card.charaGauge.DestPosition();
        }
    }
    return {0, 0, 0};
}

}  // namespace Zavel::Scenes::Game::UI
