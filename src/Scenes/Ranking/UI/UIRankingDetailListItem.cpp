#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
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

void UIRankingDetailListItem::Init(const RankingPlayerData& data, bool own,
                                   std::function<void(std::int32_t userNo)> onProfile) {
    isOwn = own;
    stopTitleScroll();
    defaultTitleX = textTitle->Owner().GetTransform().LocalPosition().x;
    textTitle->SetMessageMasterId(data.titleMsgId);
    if (!data.titleMsgId.empty()) {
        routineTitleScrollAnime = StartTask(titleScrollAnime());
    }
    showPictures(data, own);
    textPlayerName->SetText(data.playerName);
    textScore->SetText(engine::FormatNumber(data.score, "0,#"));
    if (!spriteRankBase.empty()) {
        imageRankBase->SetSprite(spriteRankBase[MedalIndex(data.rank, spriteRankBase.size())]);
    }
    // The first three medals say the rank by themselves.
    if (data.rank >= 1 && data.rank <= 3) {
        textRank->SetText("");
    } else {
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", data.rank);
    }
    if (spriteItemBase.size() > 1) {
        imageItemBase->SetSprite(spriteItemBase[own ? 1 : 0]);
    }
    // The own row's tap is ignored rather than the button disabled, which would dim the row.
    buttonProfile->SetOnClickAction([own, userNo = data.userNo, onProfile = std::move(onProfile)] {
        if (!own && onProfile) {
            onProfile(userNo);
        }
    });
}

void UIRankingDetailListItem::showPictures(const RankingPlayerData& data, bool own) {
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    imageCharaBlock->SetEnabled(false);
    imageProfileIcon->SetEnabled(false);
    imageProfileIconFrame->SetSprite(own ? spriteProfileIconFrameMy : spriteProfileIconFrameOther);
    auto& loads = Zavel::Scenes::Common::ChromeLoads::Current();
    if (!data.fuboIconId.empty()) {
        loads.Sprite(IdLoader::CharaCardIdLoader::GetBlockBaseName(data.fuboIconId), nullptr,
                     Zavel::Scenes::Common::ShowSpriteOnArrival(imageCharaBlock));
    }
    loads.Sprite(IdLoader::ProfileIconIdLoader::GetPath(data.profileIconId), nullptr,
                 Zavel::Scenes::Common::ShowSpriteOnArrival(imageProfileIcon));
}

engine::Task UIRankingDetailListItem::titleScrollAnime() {
    // The title's rectangle takes its text's width at the next layout.
    co_await engine::NextFrame{};
    const float shift = engine::RectTransform::Of(textTitle->Owner()).GetRect().width -
                        engine::RectTransform::Of(*textTitle->Owner().Parent()).GetRect().width;
    routineTitleScrollAnime = {};
    if (shift <= 0) {
        co_return;
    }
    engine::TweenPtr move =
        engine::TweenLocalX(textTitle->Owner(), defaultTitleX - shift, shift / TitleScrollSpeed);
    move->SetEasing(engine::Ease::Linear);
    titleScrollSequence = engine::Tweens::NewSequence();
    titleScrollSequence->AppendInterval(TitleRestSeconds);
    titleScrollSequence->Append(move);
    titleScrollSequence->AppendInterval(TitleRestSeconds);
    titleScrollSequence->SetLoops(-1, engine::LoopMode::Restart);
    titleScrollSequence->Play();
}

void UIRankingDetailListItem::stopTitleScroll() {
    if (routineTitleScrollAnime) {
        StopTask(routineTitleScrollAnime);
        routineTitleScrollAnime = {};
    }
    if (titleScrollSequence) {
        titleScrollSequence->Kill();
        titleScrollSequence = nullptr;
        engine::Vec3 position = textTitle->Owner().GetTransform().LocalPosition();
        position.x = defaultTitleX;
        textTitle->Owner().GetTransform().SetLocalPosition(position);
    }
}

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
    routineTitleScrollAnime = {};
    titleScrollSequence = nullptr;
}

}  // namespace Zavel::Scenes::Ranking::UI
