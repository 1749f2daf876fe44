/*
 * Drives the select screen: the row of character buttons, the selected character's name and
 * picture, and the row of that character's cards. LoadResources gathers templates and sprites, the
 * latter in maps keyed by id, and Initialize builds the buttons from them once those loads have
 * ended. The view keeps a pointer to the answer, not a copy, so the answer must outlive the view's
 * use of it. A tap on another character moves the selection and rebuilds the card row; a tap on an
 * enterable card loads its stage.
 */
#include "Scenes/StagecharaSelectStage/UIStagecharaSelectStageMain.h"

#include "Common/Extensions/SceneObjectExtensions.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaCardButton.h"
#include "Scenes/StagecharaStage/StagecharaStageReturn.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StagecharaSelectStage {
namespace {

namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
using Common::Dialog::AssetBundleItem;
using Common::Dialog::AssetPath;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Common::UIComponents::UIButton;
using SpriteMap = std::map<std::string, engine::SpritePtr, std::less<>>;

// The map is the view's own: the load's end asks whether the view is still there.
auto Into(engine::Ref<UIStagecharaSelectStageMain> self, SpriteMap& map, std::string id) {
    // The id is held by value because the load may end after the caller's string is gone. A null
    // sprite is not stored, so a picture that failed to load and one never asked for look the same
    // to Lookup.
    return [self, &map, id = std::move(id)](std::shared_ptr<const engine::Sprite> sprite) {
        if (self && sprite) {
            map[id] = std::move(sprite);
        }
    };
}

engine::SpritePtr Lookup(const SpriteMap& map, const std::string& id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

// A part the template lacks leaves its Ref empty, and the steps that use it test for that.
void UIStagecharaSelectStageMain::findParts() {
    engine::SceneObject& root = Owner();
    scrollChara = root.Find("ScrollChara");
    scrollCharaCard = root.Find("ScrollCharaCard");
    if (engine::SceneObject* icon = root.Find("ImageSelectCharaIcon")) {
        imageSelectCharaIcon = icon->GetComponent<engine::Image>();
    }
    if (engine::SceneObject* name = root.Find("TextSelectCharaName")) {
        textSelectCharaName = name->GetComponent<Zavel::Common::UIComponents::UIText::UIText>();
    }
}

// Only starts the loads. The caller must wait on the checker before Initialize, which takes the
// templates and sprites as they stand; a sprite that lands after its button was filled is not put
// on it.
void UIStagecharaSelectStageMain::LoadResources(Zavel::Common::Utility::LoadChecker* checker,
                                                const Response& answer) {
    engine::Ref<UIStagecharaSelectStageMain> self(this);
    auto& loads = Common::ChromeLoads::Current();
    loads.Template(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaSelect__UITemplates__BtnCharaSelect),
        checker, [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            if (self) {
                self->templateButtonCharaSelect = std::move(asset);
            }
        });
    loads.Template(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaSelect__UITemplates__BtnStageSelect),
        checker, [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            if (self) {
                self->templateButtonStageSelect = std::move(asset);
            }
        });
    if (answer.charaResVoList) {
        for (const auto& chara : *answer.charaResVoList) {
            IdLoader::CharaIdLoader::LoadCharaStageCharaIcon(
                chara.charaId, checker, Into(self, dictSpriteChara, chara.charaId));
        }
    }
    if (answer.charaCardResVoListMap) {
        // Covers the cards of every character, not just the first one shown, so that a tap can
        // redraw the card row without loading anything. Each card files three pictures under its
        // id in three maps: two characters with four cards each ask for 24 pictures.
        for (const auto& [charaId, cards] : *answer.charaCardResVoListMap) {
            for (const auto& card : cards) {
                const std::string& id = card.charaCardId;
                IdLoader::CharaCardIdLoader::LoadCardMedium(id, checker,
                                                            Into(self, dictSpriteSelectChara, id));
                IdLoader::CharaCardIdLoader::LoadCardCharastage(
                    id, checker, Into(self, dictSpriteCharaCard, id));
                IdLoader::CharaCardIdLoader::LoadBlockBase(id, checker,
                                                           Into(self, dictSpriteFubo, id));
            }
        }
    }
}

void UIStagecharaSelectStageMain::Initialize(const Response& answer) {
    findParts();
    // Must be set before the steps below: initializeCharaScroll dereferences it without a test,
    // and cardsOf finds no cards while it is null.
    response = &answer;
    selectCharaId = answer.initCharaId;
    // The first picture comes from the card the server names, while onCharaTap shows the first
    // card of the list. Leaving this character and coming back can therefore change its picture.
    updateSelectChara(answer.initCharaFullName, answer.initCharaCardId);
    initializeCharaScroll();
    updateCharaCardScroll();
}

void UIStagecharaSelectStageMain::updateSelectChara(const std::string& charaNameMsgId,
                                                    const std::string& charaCardId) {
    if (textSelectCharaName) {
        textSelectCharaName->SetTextFromMessageMasterId(charaNameMsgId);
    }
    if (imageSelectCharaIcon) {
        // A card without a picture shows none rather than the last one.
        const engine::SpritePtr sprite = Lookup(dictSpriteSelectChara, charaCardId);
        imageSelectCharaIcon->SetSprite(sprite);
        imageSelectCharaIcon->Owner().SetActive(sprite != nullptr);
    }
}

void UIStagecharaSelectStageMain::initializeCharaScroll() {
    // Without these there is no character row, but the name, the picture and the card row do not
    // depend on it and are still shown.
    if (!scrollChara || !templateButtonCharaSelect || !response->charaResVoList) {
        return;
    }
    engine::Ref<UIStagecharaSelectStageMain> self(this);
    for (const auto& chara : *response->charaResVoList) {
        engine::SceneObject* made = Common::InstantiateTemplate(templateButtonCharaSelect);
        auto* button = made ? made->GetComponent<UIStagecharaCharaButton>() : nullptr;
        if (!button) {
            engine::SceneObject::Destroy(made);
            continue;
        }
        // Comes after the new button has proved usable, so a repeated entry whose instance has no
        // button component leaves the earlier button in place.
        if (const auto old = dictUiCharaButton.find(chara.charaId);
            old != dictUiCharaButton.end()) {
            // A repeated character: the last entry wins.
            StageMap::ReportOnce("the character " + chara.charaId + " is listed twice");
            // The earlier button is already a child of the row, so replacing its map entry alone
            // would leave two buttons for one character. Entries A, B, A end with a single button
            // for A, made from the third entry.
            if (old->second) {
                engine::SceneObject::Destroy(&old->second->Owner());
            }
        }
        dictUiCharaButton[chara.charaId] = button;
        button->UpdateContent({chara, Lookup(dictSpriteChara, chara.charaId)});
        // Has to follow UpdateContent, which turns the frame off.
        button->SetActiveFrame(chara.charaId == response->initCharaId);
        if (auto* tap = made->GetComponent<UIButton>()) {
            // The id and name are copied into the action because it runs long after this loop, and
            // the Ref covers a tap that outlives the view.
            tap->SetOnClickAction([self, id = chara.charaId, name = chara.fullName] {
                if (self) {
                    self->onCharaTap(id, name);
                }
            });
        }
        // A button joins the row only once it is filled and has its action.
        made->SetParent(scrollChara.Get(), false);
    }
}

// The result points into the answer, so it holds only while the answer's map is left unchanged.
// Null means the character has no list at all, which differs from an empty list.
const UIStagecharaSelectStageMain::CardList* UIStagecharaSelectStageMain::cardsOf(
    const std::string& charaId) const {
    if (!response || !response->charaCardResVoListMap) {
        return nullptr;
    }
    const CardList* found = nullptr;
    // A repeated key: the last entry wins.
    for (const auto& [key, cards] : *response->charaCardResVoListMap) {
        // There is no early exit on a match, as going on to the end is what lets a later entry
        // replace an earlier one.
        if (key == charaId) {
            found = &cards;
        }
    }
    return found;
}

void UIStagecharaSelectStageMain::updateCharaCardScroll() {
    if (!scrollCharaCard) {
        return;
    }
    // The old cards go before the tests below, so a character without cards, or a missing
    // template, leaves an empty row and not the previous character's cards.
    Zavel::Common::Extensions::DestroyChildren(*scrollCharaCard);
    const CardList* cards = cardsOf(selectCharaId);
    if (!cards || !templateButtonStageSelect) {
        return;
    }
    for (const auto& card : *cards) {
        engine::SceneObject* made = Common::InstantiateTemplate(templateButtonStageSelect);
        auto* button = made ? made->GetComponent<UIStagecharaCharaCardButton>() : nullptr;
        if (!button) {
            engine::SceneObject::Destroy(made);
            continue;
        }
        // Either sprite may be null here; the button then keeps its template's picture.
        button->UpdateContent({card, Lookup(dictSpriteCharaCard, card.charaCardId),
                               Lookup(dictSpriteFubo, card.charaCardId)});
        if (auto* tap = made->GetComponent<UIButton>()) {
            // A card that cannot be entered stays visible, but its action is cleared so that a tap
            // does not reach onCardTap.
            if (card.canEnter) {
                // Captures only a copy of the id: onCardTap uses nothing of the view, so no Ref is
                // needed.
                tap->SetOnClickAction([id = card.charaCardId] { onCardTap(id); });
            } else {
                tap->ResetClickAction();
            }
        }
        made->SetParent(scrollCharaCard.Get(), false);
    }
}

void UIStagecharaSelectStageMain::onCharaTap(const std::string& charaId,
                                             const std::string& fullName) {
    // The sound comes before the test, so tapping the character already selected is heard but
    // rebuilds nothing.
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    if (charaId == selectCharaId) {
        return;
    }
    // The selected character may have no button, for instance when the server's first character is
    // not in its own list.
    if (const auto old = dictUiCharaButton.find(selectCharaId);
        old != dictUiCharaButton.end() && old->second) {
        old->second->SetActiveFrame(false);
    }
    // Must change between the two lookups, since both use it as their key: the first finds the
    // button to unmark, the second the one to mark. The card steps below read it as well.
    selectCharaId = charaId;
    if (const auto now = dictUiCharaButton.find(selectCharaId);
        now != dictUiCharaButton.end() && now->second) {
        now->second->SetActiveFrame(true);
    }
    const CardList* cards = cardsOf(selectCharaId);
    // The scene sorted the lists before Initialize, so the front card has the lowest orderNum:
    // numbers 5, 2, 9 give the picture of card 2. The test for an empty list is needed because
    // front is undefined on one.
    updateSelectChara(fullName, cards && !cards->empty() ? cards->front().charaCardId : "");
    updateCharaCardScroll();
}

void UIStagecharaSelectStageMain::onCardTap(const std::string& charaCardId) {
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    StagecharaStage::LoadStagecharaStage(charaCardId);
}

// Reads the row's children, so the buttons come in child order and a child without the component
// is passed over.
std::vector<UIStagecharaCharaButton*> UIStagecharaSelectStageMain::CharaButtons() const {
    std::vector<UIStagecharaCharaButton*> buttons;
    if (scrollChara) {
        for (std::size_t i = 0; i < scrollChara->ChildCount(); ++i) {
            if (auto* button = scrollChara->Child(i)->GetComponent<UIStagecharaCharaButton>()) {
                buttons.push_back(button);
            }
        }
    }
    return buttons;
}

// These pointers last only until the card row is next rebuilt, which destroys its children, so do
// not keep them across a change of character.
std::vector<UIStagecharaCharaCardButton*> UIStagecharaSelectStageMain::CardButtons() const {
    std::vector<UIStagecharaCharaCardButton*> buttons;
    if (scrollCharaCard) {
        for (std::size_t i = 0; i < scrollCharaCard->ChildCount(); ++i) {
            if (auto* button =
                    scrollCharaCard->Child(i)->GetComponent<UIStagecharaCharaCardButton>()) {
                buttons.push_back(button);
            }
        }
    }
    return buttons;
}

std::string UIStagecharaSelectStageMain::SelectCharaName() const {
    return textSelectCharaName ? textSelectCharaName->GetText() : std::string();
}

}  // namespace Zavel::Scenes::StagecharaSelectStage
