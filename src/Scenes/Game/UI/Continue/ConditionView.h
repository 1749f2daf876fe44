#pragma once

#include <functional>
#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/UI/Continue/ContinueDialogParam.h"
#include "Scenes/Game/UI/PartFinder.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game::UI::Continue {

// Makes the display object that describes one challenge; null when it cannot.
using DescriptionFactory =
    std::function<engine::SceneObject*(const ContinueDialogParam::StageChallengeData& challenge)>;

// One view of the continue dialog: what the player is aiming at and how near the play came.
class ConditionViewBase : public engine::Component {
public:
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // Looks up the view's texts below its object and empties them.
    void Bind(const PartFinder& finder);
    void SetDescriptionFactory(DescriptionFactory factory) { description = std::move(factory); }
    virtual void SetParam(const ContinueDialogParam& param) = 0;

protected:
    virtual void bind(const PartFinder&) {}
    // The challenge's description under `text`, keeping its own placement; nothing when the
    // factory cannot build one.
    void placeDescription(const ContinueDialogParam::StageChallengeData& challenge,
                          UIText* text) const;
    static void setTitle(UIText* text, const char* messageId);
    static void setNumber(UIText* text, std::int64_t value);

    engine::Ref<UIText> textConditionTitle;
    engine::Ref<UIText> textConditionValue;
    engine::Ref<UIText> textResultTitle;
    engine::Ref<UIText> textResultValue;
    DescriptionFactory description;
};

// A high score to beat (ranking, character card or player; reached or not yet): the score's
// title is the view's own.
class ConditionViewHighScore : public ConditionViewBase {
public:
    void SetParam(const ContinueDialogParam& param) override;

    // Editor value.
    std::string conditionTitleId;
};

// The clear condition (not a boss) and the progress made.
class ConditionViewClearTargetScore : public ConditionViewBase {
public:
    void SetParam(const ContinueDialogParam& param) override;
};

// A boss or mid-boss clear condition and what is still missing to beat it.
class ConditionViewClearTargetOther : public ConditionViewBase {
public:
    void SetParam(const ContinueDialogParam& param) override;
};

// The first sub-challenge still open and short of its norm, with its number among the stars.
class ConditionViewChallenge : public ConditionViewBase {
public:
    void SetParam(const ContinueDialogParam& param) override;

protected:
    void bind(const PartFinder& finder) override;

private:
    engine::Ref<engine::SceneObject> objStarNormal;
    engine::Ref<engine::SceneObject> objStarTortal;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textValue;
    engine::Ref<UIText> textRankNormal;
    engine::Ref<UIText> textRankTotal;
};

}  // namespace Zavel::Scenes::Game::UI::Continue
