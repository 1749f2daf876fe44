/*
 * Builds one deck's page and keeps its picture in step with the deck it is given. InitWith wires
 * the buttons and child panels and makes the load checker and the large card, so it has to run
 * before Redraw. Redraw then pushes the deck's name, card, scene cards and props into the
 * children, showing the empty signs when there is no card. The first card also starts the mascot's
 * load, whose callback attaches the mascot and starts an idle loop that runs beside later redraws.
 * That loop shares the checker and the mascot's player with the loading code.
 */
#include "Scenes/DeckEdit/DeckSettingView/UIDeckPanel.h"

#include <string>
#include <utility>

#include "Common/Error/ServerLog.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Fubo/FuboAnimationFactory.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardPanelController.h"
#include "Scenes/DeckEdit/DeckModel.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotPanel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanel.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "engine/core/clone_map.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Scenes::Common::CharaCard::UICharaCardLarge;
}  // namespace

void UIDeckPanel::InitWith(std::function<void()> onCardTapped,
                           std::function<void()> onCardLongPressed,
                           std::function<void()> onNameEditButtonTapped, const DeckModel& deck,
                           SlotAction onSceneCardSlotTapped, SlotAction onSceneCardSlotLongPressed,
                           Prop::IPropSlotPanelDelegate* propSlotPanelDelegate,
                           ICharaCardHandleDelegate* handleDelegate) {
    // These captions do not depend on the deck, so they are set once here and Redraw leaves their
    // text alone.
    fuboScoreLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_score");
    sceneCardLabelText->SetTextFromMessageMasterId("G_deckEdit_main_title_0001");
    propLabelText->SetTextFromMessageMasterId("G_deckEdit_main_title_0002");
    // A deck's name is the player's own text.
    deckNameText->SetRichText(false);
    charaCardButton->SetOnClickAction(std::move(onCardTapped));
    SetDetailLongPress(*charaCardButton, std::move(onCardLongPressed));
    nameEditButton->SetOnClickAction(std::move(onNameEditButtonTapped));
    charaCardPanelController->InitWith(UICharaCardBase::FrameType::MaxSize, true, handleDelegate);
    // Shared ownership lets the mascot's load callback and the idle loop keep the checker alive by
    // holding their own copies.
    initChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // The instance goes under charaCardArea, so redrawCard hides it by switching that area off. It
    // may come back empty, which redrawCard tests before use.
    charaCardLarge = engine::Runtime::Current().Templates().Instantiate<UICharaCardLarge>(
        UICharaCardLarge::TemplatePath, charaCardArea.Get());
    sceneCardSlotPanel->InitWith(deck.SceneCardSlotSet, std::move(onSceneCardSlotTapped),
                                 std::move(onSceneCardSlotLongPressed));
    propPanel->InitWith(propSlotPanelDelegate);
}

void UIDeckPanel::Redraw(const DeckModel& deck, const Prop::PropUserModel& propUser) {
    deckNameText->SetText(deck.DeckName);
    const auto& card = deck.CharaCard;
    charaCardPanelController->Redraw(card);
    redrawCard(deck);
    // The plate takes the card's own colour. Without a card, or when its colour code does not
    // parse, it falls back to the neutral cell colour, so a previous card's colour never stays
    // behind.
    charaCardPlate->SetColor(
        card ? Scenes::Game::GameSceneUIParam::ParseHtmlColor(card->Data->bgColorCode)
                   .value_or(DeckEditLook::Cell)
             : DeckEditLook::Cell);
    // No card, no score to caption.
    fuboScoreLabelText->Owner().SetActive(card != nullptr);
    emptyCardObject->SetActive(card == nullptr);
    emptyPropSlotsObject->SetActive(card == nullptr);
    sceneCardSlotPanel->Redraw(deck.SceneCardSlotSet);
    // An empty set stands in when there is no card or its user info has no slot set. The prop
    // panel is thus redrawn either way and does not keep the slots of the card shown before.
    const Zavel::Common::Network::Http::Protocol::Data::PropSlotSetData none;
    const auto& slots = card && card->UserInfo().propSlotSet ? *card->UserInfo().propSlotSet : none;
    propPanel->Redraw(Prop::PropSlotSetModel(slots, false), propUser);
}

void UIDeckPanel::redrawCard(const DeckModel& deck) {
    const auto& card = deck.CharaCard;
    // Both areas are switched before the early return, so removing the card hides the large card
    // and the mascot. The mascot is kept, and a later card shows it again without another load.
    charaCardArea->SetActive(card != nullptr);
    fuboArea->SetActive(card != nullptr);
    if (!card) {
        return;
    }
    if (charaCardLarge) {
        // The first entry is the card's current rank and gives the frame. A missing or empty list
        // gives the lowest frame.
        const auto& ranks = card->UserInfo().rankInfoCurrentToMax;
        auto param = Scenes::Common::CharaCard::CharaCardViewParam::Create(
            card->Data->charaId, card->CardId,
            ranks && !ranks->empty()
                ? ranks->front().frameGrade
                : Scenes::Common::CharaCard::CharaCardViewParam::CharaCardFrameGrade::rank_low);
        param.IsActiveTappableFrame = true;
        param.Scale = cardScale;
        param.RotationZ = cardRotationZ;
        charaCardLarge->Initialize(param, initChecker.get());
    }
    redrawFubo(card->CardId);
}

// The mascot is loaded once, for the first card the page shows; a later card only changes its
// block picture. A redraw while the first load runs leaves it alone.
void UIDeckPanel::redrawFubo(const std::string& charaCardId) {
    // Either reference being alive means the mascot has arrived, so only its block picture has to
    // follow the new card.
    if (fuboImage || fuboPlayer) {
        Scenes::Common::ChromeLoads::Current().Sprite(
            Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::
                GetBlockBaseName(charaCardId),
            initChecker.get(), Scenes::Common::SetSpriteOnArrival(fuboImage));
        return;
    }
    if (isStartLoadFubo) {
        return;
    }
    // Set before the request goes out, so a second Redraw during the load cannot start another
    // mascot.
    isStartLoadFubo = true;
    using Factory = Scenes::Common::Fubo::FuboAnimationFactory;
    // The load can finish after the page is gone. The callback therefore holds a reference it can
    // test, not a bare this, and its own copy of the checker.
    engine::Ref<UIDeckPanel> self = this;
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker = initChecker;
    Factory::LoadFuboAnimationDefaultTemplate(
        charaCardId, std::nullopt, *checker,
        [self, checker](std::shared_ptr<Factory::FuboData> made) {
            if (!made || !made->fuboObject) {
                return;
            }
            // The mascot has no parent yet at this point, so with the page gone nothing else here
            // would remove it.
            if (!self) {
                engine::SceneObject::Destroy(made->fuboObject.Get());
                return;
            }
            made->fuboObject->SetParent(self->fuboArea.Get(), false);
            self->fuboImage = made->fuboImage;
            self->fuboPlayer = made->animationPlayer;
            // The clips load separately and are added by name, so their order of arrival does not
            // matter. Each callback tests its own player reference, since the mascot may be gone
            // by then.
            for (const char* clip : {JumpOnetimeClip, SwayClip}) {
                engine::Ref<AnimationPlayer> player = made->animationPlayer;
                Factory::LoadFuboAnimationClip(clip, *checker,
                                               [player, clip](engine::ClipPtr loaded) {
                                                   if (player && loaded) {
                                                       player->AddClip(clip, std::move(loaded));
                                                   }
                                               });
            }
            // Started after both clip loads are requested. The loop waits for the checker to
            // finish, and started earlier it could find nothing pending and play before the clips
            // are there.
            self->StartTask(self->idleLoop());
        });
}

// Waits for the page's counted loads, then repeats: pick a clip, let it run once, stop it, rest.
// The loop has no exit of its own.
engine::Task UIDeckPanel::idleLoop() {
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker = initChecker;
    const auto loaded = [checker] { return checker->IsFinish(); };
    co_await engine::WaitUntil{loaded};
    // The source is looked up at each draw, so one set after the loop has started is used from the
    // next draw on.
    const auto draw = [this] { return idleDraw ? idleDraw() : engine::Random::Shared().Value01(); };
    while (true) {
        // A draw of 0.5 still jumps, while 0.51 sways. Each turn takes two draws, first for the
        // clip and then for the rest.
        playIdleClip(draw() <= 0.5 ? JumpOnetimeClip : SwayClip);
        // When the clip was missing nothing plays, and the turn goes straight to its rest.
        if (fuboPlayer && fuboPlayer->IsPlay()) {
            // One pass of the clip, a looping one included.
            co_await engine::WaitSeconds{fuboPlayer->GetTotalTime()};
            // Tested again because the player may have been destroyed during the wait.
            if (fuboPlayer) {
                fuboPlayer->Stop();
            }
        }
        // The rest lasts from 1 to 3 seconds: a draw of 0 gives 1, 0.5 gives 2 and 1 gives 3.
        co_await engine::WaitSeconds{1 + 2 * draw()};
    }
}

// A clip that never came is reported once and the mascot stands still for that turn.
void UIDeckPanel::playIdleClip(const char* clip) {
    if (fuboPlayer && fuboPlayer->HasClip(clip)) {
        fuboPlayer->Play(clip);
        return;
    }
    using Zavel::Common::Error::ServerLog;
    // The clip's name is part of the message, so reports for the two clips differ when messages
    // are compared.
    ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                         std::string("deck mascot clip not added name=[") + clip + "]",
                         ServerLog::ExcludeType::TagAndMessageEqual);
}

// Points the template fields at the clone's own objects; a field left out would still refer to the
// template's. The card, mascot and player references are not listed because InitWith and the loads
// fill them later.
void UIDeckPanel::OnCloned(const engine::CloneMap& map) {
    fuboScoreLabelText = map.Remap(fuboScoreLabelText);
    sceneCardLabelText = map.Remap(sceneCardLabelText);
    propLabelText = map.Remap(propLabelText);
    deckNameText = map.Remap(deckNameText);
    nameEditButton = map.Remap(nameEditButton);
    charaCardButton = map.Remap(charaCardButton);
    charaCardPlate = map.Remap(charaCardPlate);
    charaCardPanelController = map.Remap(charaCardPanelController);
    charaCardArea = map.Remap(charaCardArea);
    fuboArea = map.Remap(fuboArea);
    sceneCardSlotPanel = map.Remap(sceneCardSlotPanel);
    propPanel = map.Remap(propPanel);
    emptyCardObject = map.Remap(emptyCardObject);
    emptyPropSlotsObject = map.Remap(emptyPropSlotsObject);
}

}  // namespace Zavel::Scenes::DeckEdit
