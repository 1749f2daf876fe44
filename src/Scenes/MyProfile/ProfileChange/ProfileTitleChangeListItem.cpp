/*
 * Fills one title cell from its model: where the title was earned, the title's own text and the
 * marks. The base class keeps the entry's id and marks, while this class adds the two texts.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangeListItem.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangeListItemModel.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

void ProfileTitleChangeListItem::UpdateContent(const ProfileTitleChangeListItemModel& data) {
    using Zavel::Scenes::Common::Utility::MessageTextOrEmpty;
    // A master missing from the answer leaves its name empty.
    const std::string part =
        data.SeriesPartMastData ? MessageTextOrEmpty(data.SeriesPartMastData->partTitleMsgId) : "";
    const std::string chapter =
        data.SeriesPartChapterMastData
            ? MessageTextOrEmpty(data.SeriesPartChapterMastData->chapterTitleMsgId)
            : "";
    // The two messages take different arguments: part and chapter for a title without a charaId,
    // and the character's name as a third for one with it.
    if (textTitleText) {
        if (data.Data.charaId.empty()) {
            textTitleText->SetTextFromMessageMasterIdFormat("G_profile_main_058", part, chapter);
        } else {
            const std::string chara = data.CharaMasterData
                                          ? MessageTextOrEmpty(data.CharaMasterData->charaNameMsgId)
                                          : "";
            textTitleText->SetTextFromMessageMasterIdFormat("G_profile_main_059", part, chapter,
                                                            chara);
        }
    }
    if (textDetailText) {
        textDetailText->SetTextFromMessageMasterId(data.Data.profileTitleId);
    }
    // Also stores the id that a tap reports and activates the cell, which was copied from a hidden
    // template.
    showMarks(data.Data.profileTitleId, data.Data.isNew, data.IsSet);
}

// A copy starts with the template's references; without the remap, UpdateContent would write into
// the template's texts.
void ProfileTitleChangeListItem::OnCloned(const engine::CloneMap& map) {
    UIProfileChangeListItem::OnCloned(map);
    textTitleText = map.Remap(textTitleText);
    textDetailText = map.Remap(textDetailText);
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
