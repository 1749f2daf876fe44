#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Scenes/DeckEdit/CharaCard/UICharaCardBase.h"

namespace engine {
struct ObjectTemplateAsset;
}  // namespace engine
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class ExpGaugeData;
class UICharaCardText;

// A chara card's thumbnail: its medium picture in the frame and frame parts of its grade, with
// its level, rank and score, or the character's name or its use points when the list is sorted
// by them, the level-lock mark and the stage-map bonus.
class UICharaCardThumbnail : public UICharaCardBase {
public:
    // The template, loaded at once (the level unlock's confirmation waits for nothing).
    static std::shared_ptr<engine::ObjectTemplateAsset> LoadTemplate();
    // A thumbnail from the template's load under `checker`, placed under `parent` with its own
    // layout; nothing is made once `parent` has gone.
    static void CreateInstance(engine::SceneObject& parent,
                               Zavel::Common::Utility::LoadChecker* checker,
                               std::function<void(UICharaCardThumbnail&)> onCreate);
    void Redraw(const CharaCardModel& model, Zavel::Common::Utility::LoadChecker* checker) override;
    // The frame and its three parts.
    void SetRankImages(CharaCardFrameGrade grade,
                       Zavel::Common::Utility::LoadChecker* checker) override;
    // What a growth would make of the card: its level and score, or its rank in the frame of
    // that rank's grade.
    void SetLevel(const ExpGaugeData& gauge, int score);
    void SetRank(const ExpGaugeData& gauge, CharaCardFrameGrade grade,
                 Zavel::Common::Utility::LoadChecker* checker);
    // None or empty hides the bonus.
    void SetAreaBonusText(const std::optional<std::string>& text);

    // Template.
    engine::Ref<UICharaCardText> texts;
    engine::Ref<engine::Image> cardFrameRankBaseImage;
    engine::Ref<engine::Image> cardFrameTextBaseImage;
    engine::Ref<engine::Image> cardFrameBlockBaseImage;
    engine::Ref<engine::SceneObject> levelLockIconObject;
    engine::Ref<engine::SceneObject> scoreArea;
    engine::Ref<engine::SceneObject> areaBonusObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> areaBonusPercentText;
    engine::Ref<engine::SceneObject> cardNameArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<engine::SceneObject> usePointArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> usePoint;
    engine::Ref<engine::SceneObject> fuboArea;
    float fuboPosYUp = -47;
    float fuboosYBottom = -72.5f;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::string rankBasePath;
    std::string textBasePath;
    std::string blockBasePath;
    std::string levelLockIconPath;
};

}  // namespace Zavel::Scenes::DeckEdit
