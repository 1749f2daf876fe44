/*
 * Declares the list row that holds one support's data, its selection state and references to the
 * parts that show them. The template code fills the references, OnCloned moves them to a copy's
 * own parts, and Init must run before the data or a tap means anything.
 */
#pragma once

#include <functional>
#include <optional>

#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PuzzleSetup/SupportSelect/UICharaCard.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectButton.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
// A declaration is enough for the references below; code that calls the button includes its
// header.
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

// One support candidate: the offering player, the card with its skill, score and price.
class UISupportListItem : public engine::Component {
public:
    using SupportData = Zavel::Common::Network::Http::Protocol::SupportListResponse::SupportData;

    // The select action runs for a tap while the row is not chosen, the release one while it is.
    void Init(const SupportData& supportPlayerData,
              std::function<void(UISupportListItem*)> supportSelectCallback,
              std::function<void()> supportSelectReleaseCallback,
              Zavel::Common::Utility::LoadChecker* checker);
    // Changes the state and the mark without running the callbacks, so they may call it
    // themselves.
    void SetSelect(bool select);

    // Refers to the row's own copy of the data: the next Init replaces its content, and it must
    // not be kept longer than the row.
    const SupportData& SupportPlayerData() const { return supportPlayerData; }
    bool IsSelect() const { return isSelect; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userNameText;
    // Sits on the same object as profileButton and is that button's target graphic.
    engine::Ref<engine::Image> profileIconImage;
    engine::Ref<engine::Image> friendIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> profileButton;
    engine::Ref<UICharaCard> uiCharaCard;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescriptionText;
    // Empty when the support has no skill text.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillEffectParamText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillRankTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillRankText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<UISupportSelectButton> supportSelectButton;
    // Parent of the selection marks; active exactly while isSelect is true once Init has run.
    engine::Ref<engine::SceneObject> selectedShowRoot;

protected:
    // Each reference added above needs its remap here.
    void OnCloned(const engine::CloneMap& map) override;

private:
    SupportData supportPlayerData;
    // Read at every tap to choose between the select and the release action.
    bool isSelect = false;
};

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
