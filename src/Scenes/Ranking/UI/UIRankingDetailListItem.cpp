/*
 * Shows one player of a detail list in a cell that is reused for other players as the list
 * scrolls. Each rebinding therefore first undoes the last player's pictures, texts and title
 * scroll, then fills in the new one. Pictures arrive later and are checked against the model the
 * cell shows by then. A title too wide for its frame scrolls in an endless loop, started by a task
 * one frame after binding; taps go to the list's delegator by data index.
 */
#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Ranking/RecycledCellImage.h"
#include "Scenes/Ranking/UI/DetailListItemModel.h"
#include "Scenes/Ranking/UI/RankingDetailPlace.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_shortcuts.h"
#include "engine/animation/tweens.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Ranking::UI {

void UIRankingDetailListItem::initCell() {
    // Taken before any scrolling has moved the title: the scroll starts from this x and
    // stopTitleScroll puts the title back to it.
    defaultTitleX = textTitle->Owner().GetTransform().LocalPosition().x;
    engine::Ref<UIRankingDetailListItem> self(this);
    buttonProfile->SetOnClickAction([self] {
        if (self) {
            self->OnGridViewCellTapped();
        }
    });
}

void UIRankingDetailListItem::UpdateContent(IRecycleCellData* data) {
    // A null pointer or a model of another type gives null here and is treated as the blank row
    // below.
    itemModel = dynamic_cast<const DetailListItemModel*>(data);
    imageCharaBlock->SetEnabled(false);
    imageProfileIcon->SetEnabled(false);
    textTitle->SetText("");
    textPlayerName->SetText("");
    textScore->SetText("");
    // Must come before the new title's task starts, or the old scroll would go on moving the same
    // text. It also precedes the blank row's return, so no scroll outlives its player.
    stopTitleScroll();
    isEmpty = !itemModel || !itemModel->PlayerData;
    // The blank row hides only its base and leaves the cell itself on, so that it still takes up
    // its place in the list.
    imageItemBase->Owner().SetActive(!isEmpty);
    if (isEmpty) {
        isOwn = false;
        return;
    }
    const auto& player = *itemModel->PlayerData;
    loadPictures();
    if (!player.titleMsgId.empty()) {
        textTitle->SetMessageMasterId(player.titleMsgId);
        routineTitleScrollAnime = StartTask(titleScrollAnime());
    }
    textPlayerName->SetText(player.playerName);
    textScore->SetText(engine::FormatNumber(player.score, "0,#"));
    setRank(player.rank);
    // Kept for the tap handler as well, which ignores the own row.
    isOwn = player.userNo == Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
    imageProfileIconFrame->SetSprite(isOwn ? spriteProfileIconFrameMy
                                           : spriteProfileIconFrameOther);
    // Index 0 is the base for other players and 1 the one for the own row, so both must be
    // present; with fewer sprites the base is left as it is.
    if (spriteItemBase.size() > 1) {
        imageItemBase->SetSprite(spriteItemBase[isOwn ? 1 : 0]);
    }
}

// For a cell with no data at all: the whole object goes off. The model pointer stays set, so
// isEmpty is what tells late pictures that they are no longer wanted.
void UIRankingDetailListItem::UpdateContentOnEmpty() {
    isEmpty = true;
    Owner().SetActive(false);
}

void UIRankingDetailListItem::loadPictures() {
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    const auto& player = *itemModel->PlayerData;
    engine::Ref<UIRankingDetailListItem> self(this);
    // Loads are not cancelled on rebinding: a late picture lands only on the cell that asked.
    const auto isShown = [self, model = itemModel] {
        // The model pointer is compared as an identity: a picture asked for by one player's model
        // is refused once the cell shows another's.
        return self && !self->isEmpty && self->itemModel == model;
    };
    // Without an icon id the block stays off, as UpdateContent left it.
    if (!player.fuboIconId.empty()) {
        LoadRecycledCellImage(imageCharaBlock,
                              IdLoader::CharaCardIdLoader::GetBlockBaseName(player.fuboIconId),
                              player.fuboIconId, isShown);
    }
    LoadRecycledCellImage(imageProfileIcon,
                          IdLoader::ProfileIconIdLoader::GetPath(player.profileIconId),
                          player.profileIconId, isShown);
}

void UIRankingDetailListItem::setRank(std::int32_t rank) {
    // The sprite count goes along with the rank so that the index is chosen for the list at hand;
    // an empty list leaves the base unchanged.
    if (!spriteRankBase.empty()) {
        imageRankBase->SetSprite(spriteRankBase[MedalIndex(rank, spriteRankBase.size())]);
    }
    // The first three medals say the rank by themselves.
    if (rank >= 1 && rank <= 3) {
        // The text must be emptied, since the reused cell may still hold another player's rank.
        // Ranks from 4 up, and any below 1, take the formatted text.
        textRank->SetText("");
    } else {
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", rank);
    }
}

void UIRankingDetailListItem::OnGridViewCellTapped() {
    // The own row's tap is ignored rather than the button disabled, which would dim the row.
    if (isEmpty || isOwn || !delegator) {
        return;
    }
    delegator->OnGridViewCellSelected(DataIndex);
}

engine::Task UIRankingDetailListItem::titleScrollAnime() {
    // The title's rectangle takes its text's width at the next layout.
    co_await engine::NextFrame{};
    // How far the text sticks out of its parent: a title 300 wide in a parent of 220 gives 80, one
    // of 200 gives -20 and needs no scroll.
    const float shift = engine::RectTransform::Of(textTitle->Owner()).GetRect().width -
                        engine::RectTransform::Of(*textTitle->Owner().Parent()).GetRect().width;
    // The task ends by itself from here on without waiting again, so the handle is cleared and
    // stopTitleScroll has only the sequence left to stop.
    routineTitleScrollAnime = {};
    if (shift <= 0) {
        co_return;
    }
    // Dividing the distance by the speed gives long and short titles the same pace: a shift of 160
    // takes twice as long as one of 80.
    engine::TweenPtr move =
        engine::TweenLocalX(textTitle->Owner(), defaultTitleX - shift, shift / TitleScrollSpeed);
    move->SetEasing(engine::Ease::Linear);
    titleScrollSequence = engine::Tweens::NewSequence();
    titleScrollSequence->AppendInterval(TitleRestSeconds);
    titleScrollSequence->Append(move);
    // The second rest keeps the title's end in view before the loop starts over from the default
    // position.
    titleScrollSequence->AppendInterval(TitleRestSeconds);
    titleScrollSequence->SetLoops(-1, engine::LoopMode::Restart);
    titleScrollSequence->Play();
}

// Covers both stages of the scroll: the task still waiting for its frame, and the sequence already
// running. With neither, it only resets the position.
void UIRankingDetailListItem::stopTitleScroll() {
    if (routineTitleScrollAnime) {
        StopTask(routineTitleScrollAnime);
        routineTitleScrollAnime = {};
    }
    if (titleScrollSequence) {
        titleScrollSequence->Kill();
        titleScrollSequence = nullptr;
    }
    // Only x is reset; y and z keep their current values.
    engine::Vec3 position = textTitle->Owner().GetTransform().LocalPosition();
    position.x = defaultTitleX;
    textTitle->Owner().GetTransform().SetLocalPosition(position);
}

// The sequence loops without end, so it has to be killed here rather than left to run out.
void UIRankingDetailListItem::OnDestroy() {
    if (titleScrollSequence) {
        titleScrollSequence->Kill();
    }
}

void UIRankingDetailListItem::OnCloned(const engine::CloneMap& map) {
    imageCharaBlock = map.Remap(imageCharaBlock);
    imageProfileIcon = map.Remap(imageProfileIcon);
    imageProfileIconFrame = map.Remap(imageProfileIconFrame);
    imageItemBase = map.Remap(imageItemBase);
    imageRankBase = map.Remap(imageRankBase);
    textRank = map.Remap(textRank);
    textTitle = map.Remap(textTitle);
    textPlayerName = map.Remap(textPlayerName);
    textScore = map.Remap(textScore);
    buttonProfile = map.Remap(buttonProfile);
    // The copy starts with no player and no scroll. The handles are dropped, not stopped, because
    // the task and sequence they name were started by the cell it was copied from.
    itemModel = nullptr;
    routineTitleScrollAnime = {};
    titleScrollSequence = nullptr;
}

}  // namespace Zavel::Scenes::Ranking::UI
