/*
 * Fills one entry: Init sets the name and value itself, while the mascot comes through a load
 * callback. That callback puts the mascot under fuboTransform, scales this holder to fit and then
 * either plays the default clip or asks for the no-data picture. motionId links the two halves: it
 * is set before the load is requested, and an empty one tells the callback that there was no
 * entry.
 */
#include "Scenes/MyProfile/Contents/CharacterData/UICharaRecord.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Fubo/FuboAnimationFactory.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/MyProfile/Contents/CharacterData/CharaRecordText.h"
#include "Scenes/MyProfile/Contents/CharacterData/OneLineWidth.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/utf.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

namespace {

using Zavel::Scenes::Common::Fubo::FuboAnimationFactory;
using UIText = Zavel::Common::UIComponents::UIText::UIText;

// The name whole when it fits its field on one line, else as many of its first characters as
// fit with the abridgement mark after them.
std::string FitNameInText(const UIText& widget, const std::string& contents) {
    if (!widget.GetFont()) {
        return contents;
    }
    const float width = widget.GetRectTransform().Size().x;
    const auto fits = [&](const std::string& text) { return OneLineWidth(widget, text) <= width; };
    if (fits(contents)) {
        return contents;
    }
    // Byte offsets where characters start, so a cut doesn't split a UTF-8 sequence: three
    // characters of three bytes give 0, 3 and 6.
    std::vector<std::size_t> boundaries;
    for (std::size_t at = 0; at < contents.size(); at += engine::DecodeUtf8(contents, at).length) {
        boundaries.push_back(at);
    }
    const std::string mark = Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
        "G_common_abridgement_msg");
    // Tries the longest cut first: for three characters it keeps two, then one, then none, leaving
    // the mark alone. If even the mark is too wide, the name is returned whole.
    for (std::size_t n = boundaries.size(); n-- > 0;) {
        const std::string candidate = contents.substr(0, boundaries[n]) + mark;
        if (fits(candidate)) {
            return candidate;
        }
    }
    return contents;
}

}  // namespace

void UICharaRecord::Init(const std::string& recordFormatMsgId, const CharaRecord* charaRecord,
                         Zavel::Common::Utility::LoadChecker* checker) {
    // Tested before any load starts, since setFuboImage takes the checker by reference.
    if (!checker) {
        throw std::invalid_argument("a character record counts its loads on a checker");
    }
    setFuboImage(charaRecord, *checker);
    if (charaRecord) {
        charaNameText->SetText(FitNameInText(
            *charaNameText,
            Scenes::Common::Utility::MessageTextOrEmpty(charaRecord->charaCardNameMsgId)));
        recordText->SetText(CharaRecordText(recordFormatMsgId, charaRecord->record));
    } else {
        charaNameText->SetTextFromMessageMasterId("G_profile_main_045");
        recordText->SetText("");
    }
}

void UICharaRecord::setFuboImage(const CharaRecord* charaRecord,
                                 Zavel::Common::Utility::LoadChecker& checker) {
    std::optional<std::string> cardId;
    std::optional<std::string> motion;
    if (charaRecord) {
        cardId = charaRecord->charaCardId;
        motion = charaRecord->rank == 1 ? "jump" : "sway";
    }
    motionId = motion.value_or("");
    engine::Ref<UICharaRecord> self(this);
    // The callback keeps a bare pointer and uses it for the no-data picture, so the checker must
    // outlive the mascot's load.
    Zavel::Common::Utility::LoadChecker* loads = &checker;
    FuboAnimationFactory::LoadFuboAnimation(
        FuboAnimationFactory::DefaultTemplateId, cardId, motion, checker,
        [self, loads](std::shared_ptr<FuboAnimationFactory::FuboData> made) {
            engine::RectTransform* transform = self ? self->fuboTransform.Get() : nullptr;
            // An entry that is gone passes a null parent; the lines below use transform and self
            // untested, so they rely on PlaceUnder returning false for it.
            if (!FuboAnimationFactory::PlaceUnder(made,
                                                  transform ? &transform->Owner() : nullptr)) {
                return;
            }
            engine::RectTransform& holder = *transform;
            if (made->fuboImage) {
                // The holder is scaled, not the mascot, so that the mascot's clips move it in
                // its own units.
                const engine::Vec2 picture = made->fuboImage->GetRectTransform().Size();
                const engine::Vec2 room = holder.Size();
                // A picture of 140 by 100 in a 70 by 70 holder gives scales of 0.5 and 0.7, each
                // axis on its own, so proportions can change. A zero size is skipped, as it would
                // divide by zero.
                if (picture.x > 0 && picture.y > 0) {
                    holder.Owner().GetTransform().SetLocalScale(
                        {room.x / picture.x, room.y / picture.y, 1});
                }
            }
            // No entry: the mascot was asked for without a card id, its picture is replaced and no
            // clip is started.
            if (self->motionId.empty()) {
                using Zavel::Scenes::Common::Dialog::AssetBundleItem;
                Scenes::Common::ChromeLoads::Current().Sprite(
                    Scenes::Common::Dialog::AssetPath(
                        AssetBundleItem::
                            Scenes__MyProfile__ProfileCharacterData__UITextures__NodataFubo),
                    loads, Scenes::Common::SetSpriteOnArrival(made->fuboImage));
                return;
            }
            // The mascot is already placed by now, so a missing clip leaves it where it is and is
            // only reported.
            if (!FuboAnimationFactory::PlayDefaultClip(*made)) {
                Scenes::StageMap::ReportOnce("the character data's mascot has no clip " +
                                             self->motionId);
            }
        });
}

// Without the remapping a cloned entry would write into the texts of the one it was copied from.
void UICharaRecord::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    fuboTransform = map.Remap(fuboTransform);
    charaNameText = map.Remap(charaNameText);
    recordText = map.Remap(recordText);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
