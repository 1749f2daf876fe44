/*
 * Fills the views of the continue dialog, which set a goal beside the result reached so far. Bind
 * looks up the four shared texts and then calls the virtual bind for a view's own parts; SetParam
 * later writes them from the dialog's parameters. The small helpers skip a null text, so a view
 * that lacks one still fills the rest. Challenge descriptions are objects made by a factory, which
 * must be set before SetParam or none appear.
 */
#include "Scenes/Game/UI/Continue/ConditionView.h"

#include <string>

#include "Scenes/Game/UI/SumChallengeStage.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Game::UI::Continue {
namespace {

void show(engine::Component* component, bool isShow) {
    if (component) {
        component->Owner().SetActive(isShow);
    }
}

}  // namespace

void ConditionViewBase::Bind(const PartFinder& finder) {
    textConditionTitle = finder.Part<UIText>("Condition/TitleText");
    textConditionValue = finder.Part<UIText>("Condition/ContentsText");
    textResultTitle = finder.Part<UIText>("Result/TitleText");
    textResultValue = finder.Part<UIText>("Result/ContentsText");
    for (UIText* text : {textConditionTitle.Get(), textConditionValue.Get(), textResultTitle.Get(),
                         textResultValue.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    // Lets a derived view find its own parts; the shared ones are already bound by then.
    bind(finder);
}

void ConditionViewBase::placeDescription(const ContinueDialogParam::StageChallengeData& challenge,
                                         UIText* text) const {
    // Tested before the factory is called, so that no object is made without a text to hang it
    // under.
    if (!text || !description) {
        return;
    }
    if (engine::SceneObject* made = description(challenge)) {
        made->SetParent(&text->Owner(), false);
    }
}

void ConditionViewBase::setTitle(UIText* text, const char* messageId) {
    if (text) {
        text->SetTextFromMessageMasterId(messageId);
    }
}

void ConditionViewBase::setNumber(UIText* text, std::int64_t value) {
    if (text) {
        text->SetText(engine::FormatNumber(value, "#,0"));
    }
}

void ConditionViewHighScore::SetParam(const ContinueDialogParam& param) {
    setTitle(textConditionTitle.Get(), conditionTitleId.c_str());
    setNumber(textConditionValue.Get(), param.Norm());
    setTitle(textResultTitle.Get(), "G_Continue_SectionTitleMsg_RecentResult");
    setNumber(textResultValue.Get(), param.Score());
}

void ConditionViewClearTargetScore::SetParam(const ContinueDialogParam& param) {
    setTitle(textConditionTitle.Get(), "G_Continue_SectionTitleMsg_ClearCondition");
    placeDescription(param.MainStageChallengeData(), textConditionValue.Get());
    setTitle(textResultTitle.Get(), "G_Continue_SectionTitleMsg_RecentResult");
    setNumber(textResultValue.Get(), param.Progress());
}

void ConditionViewClearTargetOther::SetParam(const ContinueDialogParam& param) {
    setTitle(textConditionTitle.Get(), "G_Continue_SectionTitleMsg_ClearCondition");
    placeDescription(param.MainStageChallengeData(), textConditionValue.Get());
    setTitle(textResultTitle.Get(), "G_Continue_SectionTitleMsg_UntilClear");
    // What is left goes into a message as its argument, unlike the plain number of the score view.
    if (UIText* text = textResultValue.Get()) {
        const engine::FormatArg args[] = {engine::FormatArg(param.NeedClearValue())};
        text->SetTextFromMessageMasterId("G_Continue_ProgressMsg_Boss", args);
    }
}

void ConditionViewChallenge::bind(const PartFinder& finder) {
    objStarNormal = finder.find("StarNormal");
    objStarTortal = finder.find("StarTotal");
    textRankNormal = finder.Part<UIText>("StarNormal/RankText");
    textRankTotal = finder.Part<UIText>("StarTotal/RankText");
    textTitle = finder.Part<UIText>("Challenge/TitleText");
    textValue = finder.Part<UIText>("Challenge/ValueText");
}

void ConditionViewChallenge::SetParam(const ContinueDialogParam& param) {
    // This view writes only to its own star and challenge texts, so the four shared ones are
    // hidden.
    for (UIText* text : {textConditionTitle.Get(), textConditionValue.Get(), textResultTitle.Get(),
                         textResultValue.Get()}) {
        show(text, false);
    }
    for (UIText* text : {textTitle.Get(), textValue.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    // Without challenge data the view's own title and value stay empty, and the star objects are
    // left as they were.
    const ContinueDialogParam::ChallengeParam* challenge = param.ChallengeParamData();
    if (!challenge) {
        return;
    }
    // The two star objects exclude each other: a sum stage shows StarTotal, other stages
    // StarNormal, and the rank text is taken from the one shown.
    const bool isSum = IsSumChallengeStage(challenge->stageData);
    if (engine::SceneObject* o = (isSum ? objStarNormal : objStarTortal).Get()) {
        o->SetActive(false);
    }
    if (engine::SceneObject* o = (isSum ? objStarTortal : objStarNormal).Get()) {
        o->SetActive(true);
    }
    UIText* textChallengeRank = isSum ? textRankTotal.Get() : textRankNormal.Get();
    const auto& list = challenge->stageData.challengeList;
    const ContinueDialogParam::StageChallengeData* examined = nullptr;
    for (std::size_t i = 0; i < challenge->gameMissionArray.size(); ++i) {
        // Mission i belongs to challenge i + 1, since entry 0 of the list is not among the
        // sub-challenges. The loop ends early when the list is absent or too short for the
        // missions.
        if (!list || i + 1 >= list->size()) {
            break;
        }
        examined = &(*list)[i + 1];
        const ContinueDialogParam::GameMissionValue& mission = challenge->gameMissionArray[i];
        // For example, mission 0 at 300 of 200 is passed over; mission 1 at 50 of 100 then picks
        // list entry 2, writes rank 2 and shows 50 and 100.
        if (examined->isCleard || mission.Progress >= mission.Norm) {
            continue;
        }
        if (textChallengeRank) {
            textChallengeRank->SetText(std::to_string(i + 1));
        }
        if (UIText* text = textValue.Get()) {
            const std::string progress = engine::FormatNumber(mission.Progress, "#,0");
            const std::string norm = engine::FormatNumber(mission.Norm, "#,0");
            const engine::FormatArg args[] = {engine::FormatArg(progress), engine::FormatArg(norm)};
            text->SetTextFromMessageMasterId("G_Continue_ChallengeStateLayout", args);
        }
        break;
    }
    // When all missions looked at were passed over, this is the last challenge looked at: it is
    // still described, while the value text stays empty. It is null only when the loop looked at
    // none.
    if (examined) {
        placeDescription(*examined, textTitle.Get());
    }
}

}  // namespace Zavel::Scenes::Game::UI::Continue
