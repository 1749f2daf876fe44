#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

// One line of a notice list: a ranking's name and its character.
struct NoticeItemModel {
    NoticeItemModel(std::string rankingNameMsgId, std::string charaId)
        : RankingNameMsgId(std::move(rankingNameMsgId)), CharaId(std::move(charaId)) {}

    std::string RankingNameMsgId;
    std::string CharaId;
};

// A line of a notice list: the character's ranking icon and the ranking's name.
class UINoticeListItem : public engine::Component {
public:
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(const NoticeItemModel& model);
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> imageCharaIcon;
    engine::Ref<UIText> textRankingName;
};

// The rankings a notice popup lists, a line each in a scrolling column.
class UINoticeList : public engine::Component {
public:
    void Init(const std::vector<NoticeItemModel>& models);
    void OnCloned(const engine::CloneMap& map) override;
    const std::vector<engine::Ref<UINoticeListItem>>& Items() const { return items; }

    engine::Ref<engine::SceneObject> listContent;
    engine::Ref<UINoticeListItem> objOriginalListItem;

private:
    std::vector<engine::Ref<UINoticeListItem>> items;
};

}  // namespace Zavel::Scenes::Ranking::Popup
