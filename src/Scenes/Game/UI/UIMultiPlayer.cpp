/*
 * Keeps the team panel in step with the big block's holder. SetPlayerInfo turns a user number into
 * a place in the room order and, when that place changes, starts a chain of Move animations. Each
 * animation's end event advances nowAnimeIndex by one place, refreshes the panel and either plays
 * the next move or stops at nowBigBlockIndex. Names and pictures follow nowBigBlockIndex, the
 * target, while the holder panel's slot in the row follows the travel. Dropped-out members are
 * greyed again after every recolouring.
 */
#include "Scenes/Game/UI/UIMultiPlayer.h"

#include <algorithm>
#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/GameParam.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Game::UI {
namespace {

// One Move state per place the big block travels from.
const std::array<const char*, UIMultiPlayer::PlayerUICount> BigBlockAnimeNameArray = {
    "Move1", "Move2", "Move3", "Move4"};

}  // namespace

void UIMultiPlayer::init(const GameParam& gameParam) {
    if (gameParam.GameMode() != GameParam::EMode::Multi) {
        setEnableUI(false);
        return;
    }
    const MultiParam& multi = gameParam.GetUIParam()->MultiParam();
    bigBlockOrderUserNoArray = multi.BigBlockOrderUserNoArray();
    // The panel has four places: a longer order would index past them.
    if (playerCount() > PlayerUICount) {
        bigBlockOrderUserNoArray.resize(PlayerUICount);
    }
    multiPlayerMap = multi.PlayerMap();

    bigBlockAnimator = part<engine::Animator>("");
    if (engine::Animator* animator = bigBlockAnimator.Get()) {
        const engine::ControllerPtr& controller = animator->Controller();
        for (const char* state : BigBlockAnimeNameArray) {
            if (!controller || controller->Layers().empty() ||
                controller->FindState(0, engine::AnimatorHash(state)) < 0) {
                noteMissing(std::string("(team panel state ") + state + ")");
            }
        }
        auto* receiver = animator->Owner().GetComponent<engine::AnimationEventReceiver>();
        if (!receiver) {
            receiver = animator->Owner().AddComponent<engine::AnimationEventReceiver>();
        }
        // The event in the Move clips drives the chain: it fires the callback, which runs
        // onEndBigBlockAnime for the next step.
        receiver->On("CallbackAnimeEnd", [this](int) { bigBlockAnimeCallback.Fire(); });
        bigBlockAnimeCallback.Set([this] { onEndBigBlockAnime(); });
    }
    bigBlockImage = part<engine::Image>("BigBlock");
    bigBlockPlayerTrans = child("TeamPanel/BigBlock/BigBlockPlayer");
    bigBlockPlayerFrame = part<engine::Image>("TeamPanel/BigBlock/BigBlockPlayer/Panel");
    bigBlockPlayerBlock = part<engine::Image>("TeamPanel/BigBlock/BigBlockPlayer/Block/ChaBlock");
    nameFrame = part<engine::Image>("TeamPanel/PlayerNameTextPanel");
    using Zavel::Common::UIComponents::UIText::UIText;
    for (int i = 0; i < PlayerUICount; ++i) {
        const std::string n = std::to_string(i + 1);
        nameTextArray[i] = part<UIText>("TeamPanel/PlayerNameTextPanel/PlayerNameText" + n);
        // There are four name texts but only three non-holder panels, as the holder has a panel of
        // its own.
        if (i < PlayerUICount - 1) {
            playerFrameArray[i] = part<engine::Image>("TeamPanel/BigBlock/Player" + n + "/Panel");
            notBigBlockPlayerBlockArray[i] =
                part<engine::Image>("TeamPanel/BigBlock/Player" + n + "/Block/ChaBlock");
        }
    }
    if (!IsUsable()) {
        return;
    }
    bigBlockImage->SetSprite(multi.BigBlockSprite());
    bigBlockImage->Owner().SetActive(false);
    for (int i = 0; i < PlayerUICount; ++i) {
        const MultiParam::MultiPlayer* player = playerAt(i);
        nameTextArray[i]->SetText(player ? player->NickName() : std::string());
        // A panel that no member fills shows no block.
        if (i < PlayerUICount - 1 && i >= playerCount() - 1) {
            notBigBlockPlayerBlockArray[i]->SetSprite(nullptr);
            notBigBlockPlayerBlockArray[i]->SetEnabled(false);
        }
    }
    // Both indices start at 0, so the first member in the order begins as the holder.
    setPlayersUI(nowAnimeIndex);
}

// Null for a place outside the order and for a user number that has no entry in the map. The
// pointer leads into multiPlayerMap, which is filled only in init.
const MultiParam::MultiPlayer* UIMultiPlayer::playerAt(int position) const {
    if (position < 0 || position >= playerCount()) {
        return nullptr;
    }
    const auto found = multiPlayerMap.find(bigBlockOrderUserNoArray[position]);
    return found == multiPlayerMap.end() ? nullptr : &found->second;
}

// The non-holders fill the three other panels in room order; the holder is on the holder panel.
engine::Image* UIMultiPlayer::pictureOf(int position) const {
    if (position == nowBigBlockIndex) {
        return bigBlockPlayerBlock.Get();
    }
    // Closes the gap the holder leaves: with the holder at position 2, positions 0, 1 and 3 use
    // panels 0, 1 and 2.
    const int panel = position < nowBigBlockIndex ? position : position - 1;
    return panel >= 0 && panel < PlayerUICount - 1 ? notBigBlockPlayerBlockArray[panel].Get()
                                                   : nullptr;
}

void UIMultiPlayer::setPlayersUI(int place) {
    // The travel passes through all four places even in a smaller room; places beyond the last
    // member leave the panel as it is.
    if (place >= playerCount()) {
        return;
    }
    engine::SceneObject& holder = *bigBlockPlayerTrans.Get();
    holder.SetSiblingIndex(place);
    // The support effects aim at the holder panel from this frame on.
    if (engine::SceneObject* row = holder.Parent()) {
        engine::RebuildLayoutNow(engine::RectTransform::Of(*row));
    }
    for (int i = 0; i < playerCount(); ++i) {
        nameTextArray[i]->Owner().SetActive(i == nowBigBlockIndex);
        const MultiParam::MultiPlayer* player = playerAt(i);
        // A panel that showed a dropped-out member may now show one who is still in.
        if (engine::Image* picture = pictureOf(i); picture && player) {
            picture->SetSprite(player->BlockSprite());
            tint(picture, isFade);
        }
    }
    // Comes after the loop, since tint has just recoloured the pictures of the dropped-out members
    // too.
    setDropOutPlayerUI();
}

void UIMultiPlayer::setDropOutPlayerUI() {
    for (int i = 0; i < playerCount(); ++i) {
        if (dropOutUserNoSet.contains(bigBlockOrderUserNoArray[i])) {
            // Goes through pictureOf, so the grey follows the member when a change of holder moves
            // them to another panel.
            if (engine::Image* picture = pictureOf(i)) {
                picture->SetColor(fadeColor);
            }
        }
    }
}

void UIMultiPlayer::SetPlayerInfo(int userNo, const std::vector<int>& dropOutUserNoList) {
    if (!IsEnableUI()) {
        return;
    }
    const std::size_t dropOuts = dropOutUserNoSet.size();
    // The set only grows and ignores duplicates, so passing the same list every frame leaves its
    // size unchanged and triggers no recolouring.
    dropOutUserNoSet.insert(dropOutUserNoList.begin(), dropOutUserNoList.end());
    // A member who leaves is greyed at once, not only at the next change of holder.
    if (dropOutUserNoSet.size() != dropOuts) {
        setDropOutPlayerUI();
    }
    const auto found =
        std::find(bigBlockOrderUserNoArray.begin(), bigBlockOrderUserNoArray.end(), userNo);
    // A user number that is not in the order counts as the current holder, so nothing moves.
    const int position = found == bigBlockOrderUserNoArray.end()
                             ? nowBigBlockIndex
                             : static_cast<int>(found - bigBlockOrderUserNoArray.begin());
    if (position == nowBigBlockIndex) {
        return;
    }
    // The travel starts from the previous target, even if the block was still on its way there.
    nowAnimeIndex = nowBigBlockIndex;
    nowBigBlockIndex = position;
    playBigBlockAnime();
}

void UIMultiPlayer::playBigBlockAnime() {
    bigBlockImage->Owner().SetActive(true);
    engine::Animator* animator = bigBlockAnimator.Get();
    // onEndBigBlockAnime disables the animator at the end of a travel, so it must be enabled again
    // before playing.
    animator->SetEnabled(true);
    animator->Play(BigBlockAnimeNameArray[nowAnimeIndex], 0, 0);
    bigBlockAnimeCallback.Arm();
}

void UIMultiPlayer::onEndBigBlockAnime() {
    // Travel only goes forward and wraps after the fourth place: from 3 to 1 it plays Move4,
    // reaches 0, plays Move1 and stops at 1.
    nowAnimeIndex = (nowAnimeIndex + 1) % PlayerUICount;
    setPlayersUI(nowAnimeIndex);
    if (nowAnimeIndex != nowBigBlockIndex) {
        playBigBlockAnime();
        return;
    }
    bigBlockImage->Owner().SetActive(false);
    bigBlockAnimator->SetEnabled(false);
}

engine::Vec3 UIMultiPlayer::BigBlockPlayerPos() const {
    const engine::SceneObject* holder = bigBlockPlayerTrans.Get();
    return holder ? holder->GetTransform().Position() : engine::Vec3{};
}

void UIMultiPlayer::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    if (!IsEnableUI()) {
        return;
    }
    for (engine::Image* image : {bigBlockImage.Get(), bigBlockPlayerFrame.Get(),
                                 bigBlockPlayerBlock.Get(), nameFrame.Get()}) {
        tint(image, value);
    }
    for (int i = 0; i < PlayerUICount - 1; ++i) {
        tint(playerFrameArray[i].Get(), value);
        tint(notBigBlockPlayerBlockArray[i].Get(), value);
    }
    // Must follow the tints above, which also cover the panels of dropped-out members.
    setDropOutPlayerUI();
}

}  // namespace Zavel::Scenes::Game::UI
