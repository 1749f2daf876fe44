#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingExTargetCharaData.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

// One character whose plays count for an EX ranking: its small card, block and name.
class UITargetCharaListItem : public engine::Component {
public:
    using RankingExTargetCharaData =
        Zavel::Common::Network::Http::Protocol::Data::RankingExTargetCharaData;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(const RankingExTargetCharaData& data);
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> imageCard;
    engine::Ref<engine::Image> imageBlock;
    engine::Ref<UIText> textCharaName;
};

// The characters of an EX ranking: this week's under their headline first, then the others
// under theirs, a separator between two characters of one section. OK closes it.
class ExTargetCharaPopup : public Zavel::Common::Popup::PopupBase {
public:
    using RankingExTargetCharaData =
        Zavel::Common::Network::Http::Protocol::Data::RankingExTargetCharaData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    static ExTargetCharaPopup* Open(const std::vector<RankingExTargetCharaData>& list);
    // The entries made, in order: headlines, separators and characters.
    const std::vector<engine::Ref<engine::SceneObject>>& Entries() const { return entries; }

    engine::Ref<engine::SceneObject> listContent;
    // Headline templates hold a text each; all four templates are hidden.
    engine::Ref<UIText> headLinePickupBase;
    engine::Ref<UIText> headLineTargetBase;
    engine::Ref<UITargetCharaListItem> itemBase;
    engine::Ref<engine::SceneObject> objSeparator;
    engine::Ref<UIButton> buttonOk;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::SceneObject& add(const engine::SceneObject& original);
    void addSection(UIText& headline, const char* headlineId,
                    const std::vector<RankingExTargetCharaData>& charas);

    std::vector<engine::Ref<engine::SceneObject>> entries;
};

}  // namespace Zavel::Scenes::Ranking::Popup
