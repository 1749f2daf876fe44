/*
 * Fills the three fixed rows of a ranking block, each a rank text and a character icon, from one
 * list. Initialize decides for the block as a whole, then hands each row's index and widgets to
 * fillRow, which shows or hides the row by whether the list reaches that index. Texts are set at
 * once, while icons go through the current ChromeLoads and are set on arrival.
 */
#include "Scenes/Common/Footer/PickupRanking.h"

#include <memory>
#include <string>

#include "Common/Error/ServerLog.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"

namespace Zavel::Scenes::Common::Footer {

using Zavel::Common::Error::ServerLog;
using Zavel::Common::UIComponents::UIText::UIText;

void PickupRanking::Initialize(const std::vector<RankingCharaRankData>* dataList) {
    if (!dataList) {
        Owner().SetActive(false);
        return;
    }
    // Exactly three entries pass; four are reported and return before any row or the block's own
    // active flag is touched, so the block stays as it was.
    if (dataList->size() > showCount) {
        ServerLog::SendError(ServerLog::Request::Tag::FooterMenuPickupRankingCountError,
                             "サーバから受信したピックアップランキング件数が" +
                                 std::to_string(showCount) + "件以上ある",
                             ServerLog::ExcludeType::TagAndMessageEqual);
        return;
    }
    fillRow(*dataList, 0, ranking1RankText, ranking1CharaIcon);
    fillRow(*dataList, 1, ranking2RankText, ranking2CharaIcon);
    fillRow(*dataList, 2, ranking3RankText, ranking3CharaIcon);
    Owner().SetActive(true);
}

void PickupRanking::fillRow(const std::vector<RankingCharaRankData>& dataList, std::size_t index,
                            const engine::Ref<UIText>& text,
                            const engine::Ref<engine::Image>& icon) {
    // With two entries, indexes 0 and 1 are shown and index 2 is hidden. The early return below
    // also keeps dataList[index] within range.
    const bool shown = index < dataList.size();
    text->Owner().SetActive(shown);
    icon->Owner().SetActive(shown);
    if (!shown) {
        return;
    }
    const RankingCharaRankData& data = dataList[index];
    // The group id names a picture: it reaches files only through the bundle list, so a
    // hostile id finds nothing and the row keeps an empty icon.
    ChromeLoads::Current().Sprite(
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaIdLoader::
            GetRankingCharaIconName(data.rankingCharaGroupId),
        nullptr, SetSpriteOnArrival(icon));
    // Ranks -1 and 0 share one fixed message, while a rank of 12 is put into the numbered one.
    if (data.rank == notHaveChara || data.rank == notJoin) {
        text->SetTextFromMessageMasterId("G_ranking_dialog_0026");
    } else {
        text->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", data.rank);
    }
}

// A new Ref field needs its own line here, or a clone would go on pointing at the source's widget.
void PickupRanking::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    ranking1RankText = map.Remap(ranking1RankText);
    ranking1CharaIcon = map.Remap(ranking1CharaIcon);
    ranking2RankText = map.Remap(ranking2RankText);
    ranking2CharaIcon = map.Remap(ranking2CharaIcon);
    ranking3RankText = map.Remap(ranking3RankText);
    ranking3CharaIcon = map.Remap(ranking3CharaIcon);
}

}  // namespace Zavel::Scenes::Common::Footer
