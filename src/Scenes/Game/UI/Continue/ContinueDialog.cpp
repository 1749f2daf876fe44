/*
 * Runs the dialog that offers to continue a play for gems. Init maps each condition type to its
 * view and binds the views, SetDescriptionFactory hands them the factory, and SetParam fills the
 * texts and shows the view that fits the condition. That order matters, since the later calls walk
 * the map that Init fills. UpdateHaveGem works from the parameters that SetParam stored, so it too
 * comes after SetParam.
 */
#include "Scenes/Game/UI/Continue/ContinueDialog.h"

#include <string>

#include "Scenes/Game/UI/UIParam.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Game::UI::Continue {
namespace {

// The HUD's gem icon under an empty holder, its first picture the holder's size.
void takeIcon(engine::SceneObject* holder, engine::SceneObject* icon) {
    // A holder that already has a child keeps it, so a repeated Init does not add a second icon.
    if (!holder || !icon || holder->ChildCount() > 0) {
        return;
    }
    icon->SetParent(holder, false);
    engine::Image* image = icon->GetComponent<engine::Image>();
    if (!image) {
        image = icon->GetComponentInChildren<engine::Image>(true);
    }
    if (image) {
        engine::RectTransform::Of(image->Owner())
            .SetSizeDelta(engine::RectTransform::Of(*holder).Size());
    }
}

// Looks up below one view, naming the view in what is missing.
PartFinder below(engine::SceneObject& view, const PartFinder& dialog) {
    // The view is captured by reference, so the finder must not outlive it; Init hands it to Bind
    // as a temporary. An empty path means the view itself, and a miss is reported with the view's
    // name in front, as in the name followed by /Result/TitleText.
    return {[&view, missing = dialog.missing](std::string_view path) {
                engine::SceneObject* found = path.empty() ? &view : view.Find(path);
                if (!found) {
                    missing(view.Name() + "/" + std::string(path));
                }
                return found;
            },
            dialog.missing};
}

}  // namespace

void ContinueDialog::Init(const UIParam* param, const PartFinder& finder) {
    // Copies the references held now, so on a clone Init has to come after OnCloned, which does
    // not remap this map.
    dictConditionView = {
        {ConditionType::ClearTargetScore, conditionViewClearTargetScore},
        {ConditionType::ClearTargetOther, conditionViewClearTargetOther},
        {ConditionType::Challenge, conditionViewChallenge},
        {ConditionType::HighScoreRanking, conditionViewHighScoreRanking},
        {ConditionType::HighScorePlayer, conditionViewHighScorePlayer},
        {ConditionType::HighScoreChara, conditionViewHighScoreChara},
        {ConditionType::HighScoreRankingOver, conditionViewHighScoreRankingOver},
        {ConditionType::HighScorePlayerOver, conditionViewHighScorePlayerOver},
        {ConditionType::HighScoreCharaOver, conditionViewHighScoreCharaOver},
    };
    for (const auto& [type, view] : dictConditionView) {
        if (ConditionViewBase* v = view.Get()) {
            v->Bind(below(v->Owner(), finder));
        } else {
            // A missing view is reported by the number of its type, and the others are still
            // bound.
            finder.missing("condition view " + std::to_string(static_cast<int>(type)));
        }
    }
    for (UIText* text : {textTitle.Get(), textMain.Get(), textStageName.Get(), textAreaName.Get(),
                         textGemBefore.Get(), textGemAfter.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    if (param) {
        takeIcon(gemBeforeHolder.Get(), param->ContinueGemBeforeIcon());
        takeIcon(gemAfterHolder.Get(), param->ContinueGemAfterIcon());
    }
}

// Reaches no view before Init, while the map is still empty.
void ContinueDialog::SetDescriptionFactory(const DescriptionFactory& factory) {
    for (const auto& [type, view] : dictConditionView) {
        if (ConditionViewBase* v = view.Get()) {
            v->SetDescriptionFactory(factory);
        }
    }
}

void ContinueDialog::SetParam(const ContinueDialogParam& param) {
    // Stored first because UpdateHaveGem below reads the gem price from this copy.
    continueDialogParam = param;
    textTitle->SetTextFromMessageMasterId("G_Continue_TitleMsg");
    textMain->SetTextFromMessageMasterId("G_Continue_ContinueMsg");
    textStageName->SetTextFromMessageMasterId(param.StagemapNameTextId());
    textAreaName->SetTextFromMessageMasterId(param.StageNameTextId());
    UpdateHaveGem(param.HaveGem());

    // Boss mode and character mode have a panel of their own; the other modes share the normal
    // one. The value is used as an index into characterImagePanel.
    const int kind = param.GameMode() == GameParam::EMode::Boss          ? CharacterImageTypeBoss
                     : param.GameMode() == GameParam::EMode::CharaPuzzle ? CharacterImageTypeChara
                                                                         : CharacterImageTypeNormal;
    for (int i = 0; i < static_cast<int>(characterImagePanel.size()); ++i) {
        const CharacterImagePanel& panel = characterImagePanel[static_cast<std::size_t>(i)];
        if (engine::SceneObject* o = panel.panel.Get()) {
            o->SetActive(i == kind);
        }
        if (engine::Image* image = panel.imageCharacter.Get(); image && i == kind) {
            image->SetSprite(param.CharaSprite());
        }
    }

    for (const auto& [type, view] : dictConditionView) {
        if (ConditionViewBase* v = view.Get()) {
            // Views of the other types are switched off here as well, so one left on by an earlier
            // SetParam disappears.
            v->Owner().SetActive(type == param.GetConditionType());
        }
    }
    const auto found = dictConditionView.find(param.GetConditionType());
    // A condition type without a view leaves all views hidden, while the rest of the dialog is
    // still filled.
    if (found != dictConditionView.end() && found->second) {
        found->second->SetParam(continueDialogParam);
    }
}

void ContinueDialog::UpdateHaveGem(std::int64_t haveGem) {
    textGemBefore->SetText(std::to_string(haveGem));
    // With 5 gems and a price of 5 this is 0, which is still enough and shown as 0; with 3 gems it
    // is -2, so the icon holder is hidden and a message replaces the number.
    const std::int64_t after = haveGem - continueDialogParam.UseGem();
    if (engine::SceneObject* holder = gemAfterHolder.Get()) {
        holder->SetActive(after >= 0);
    }
    if (after < 0) {
        textGemAfter->SetTextFromMessageMasterId("G_Continue_NotEnoughMsg_Gem");
    } else {
        textGemAfter->SetText(std::to_string(after));
    }
    // Started last, once both gem texts are set, as the layout depends on their widths.
    StartTask(relayout());
}

// The rows are laid out afresh once the texts have their new widths.
engine::Task ContinueDialog::relayout() {
    for (engine::HorizontalLayoutGroup* group : {layoutGroupBefore.Get(), layoutGroupAfter.Get()}) {
        if (group) {
            group->SetEnabled(false);
        }
    }
    co_await engine::NextFrame{};
    for (engine::HorizontalLayoutGroup* group : {layoutGroupBefore.Get(), layoutGroupAfter.Get()}) {
        if (group) {
            group->SetEnabled(true);
        }
    }
}

void ContinueDialog::SetButtonAction(std::function<void()> yesAction,
                                     std::function<void()> noAction) {
    buttonYes->SetOnClickAction(std::move(yesAction));
    buttonNo->SetOnClickAction(std::move(noAction));
}

void ContinueDialog::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    // References copied from the source object point at its parts, and Remap turns them to the
    // clone's own. A new reference member needs the same treatment here, or the clone would go on
    // using the source's part.
    for (engine::Ref<UIText>* text :
         {&textTitle, &textMain, &textStageName, &textAreaName, &textGemBefore, &textGemAfter}) {
        *text = map.Remap(*text);
    }
    gemBeforeHolder = map.Remap(gemBeforeHolder);
    gemAfterHolder = map.Remap(gemAfterHolder);
    layoutGroupBefore = map.Remap(layoutGroupBefore);
    layoutGroupAfter = map.Remap(layoutGroupAfter);
    buttonYes = map.Remap(buttonYes);
    buttonNo = map.Remap(buttonNo);
    for (CharacterImagePanel& panel : characterImagePanel) {
        panel.panel = map.Remap(panel.panel);
        panel.imageCharacter = map.Remap(panel.imageCharacter);
    }
    for (engine::Ref<ConditionViewBase>* view :
         {&conditionViewHighScoreRanking, &conditionViewHighScoreChara,
          &conditionViewHighScorePlayer, &conditionViewHighScoreRankingOver,
          &conditionViewHighScoreCharaOver, &conditionViewHighScorePlayerOver,
          &conditionViewClearTargetScore, &conditionViewClearTargetOther,
          &conditionViewChallenge}) {
        *view = map.Remap(*view);
    }
}

}  // namespace Zavel::Scenes::Game::UI::Continue
