/*
 * Turns one recorded play into a filled popup in a single pass. Open instantiates the downloaded
 * template, and setUp hides it, fills the deck and copies one template panel per section. The
 * deck, the three list sections, the header and the footer are all handed the same loadChecker,
 * and showWhenLoaded waits on it before revealing the popup. That wait must therefore start after
 * the loads have been requested.
 */
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/PlayResultDetails/Contents/DetailsContents.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PlayResultDetails {

namespace {

using Contents::HighScorePlayData;
using Contents::SizeData;

// Stable, so entries of equal size keep the order they arrived in: sizes 5, 4, 5 become 4, 5, 5
// with the same 5 still ahead. An absent list stays absent.
void SortBySize(std::optional<std::vector<SizeData>>& list) {
    if (list) {
        std::stable_sort(list->begin(), list->end(),
                         [](const SizeData& a, const SizeData& b) { return a.size < b.size; });
    }
}

template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& list) {
    // One empty vector per element type lives for the whole program, so the returned reference
    // never dangles for an absent list. For a present list it is good only as long as the optional
    // itself.
    static const std::vector<T> empty;
    return list ? *list : empty;
}

}  // namespace

UIPlayResultDetailsPopup* UIPlayResultDetailsPopup::Open(ProfileHighScoreInfoResponse& responseData,
                                                         OpenType openType) {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        Scenes::Common::Dialog::AssetBundleItem::
            Scenes__PlayResultDetails__UITemplates__PlayResultDetails);
    auto* popup = instance->GetComponent<UIPlayResultDetailsPopup>();
    // The instance already exists in the scene at this point, so it is destroyed before the throw;
    // otherwise it would stay behind with no owner.
    if (!popup) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the play result details template holds no popup");
    }
    popup->setUp(responseData, openType);
    return popup;
}

void UIPlayResultDetailsPopup::setUp(ProfileHighScoreInfoResponse& responseData,
                                     OpenType openType) {
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    // A response without play data gets a default record, written into the caller's own object, so
    // that the reference below has something to bind to.
    if (!responseData.highScorePlayData) {
        responseData.highScorePlayData.emplace();
    }
    HighScorePlayData& play = *responseData.highScorePlayData;
    SortBySize(play.chainList);
    SortBySize(play.eraseSizeList);
    titleText->SetTextFromMessageMasterId("G_playresult_main_001");
    uiDeck->Init(responseData.highScoreDeckData.value_or(UIDeck::PlayDataDeck{}), openType,
                 &loadChecker);

    // Switched off rather than destroyed, because newSection copies this panel for each section.
    uiAccordionPanel->Owner().SetActive(false);
    // The call on the left of Init is evaluated before Init's arguments (guaranteed since C++17),
    // so sections.back() is already the panel that newSection has just added. The order of these
    // statements is the order Sections() reports.
    newSection()->Owner().AddComponent<Contents::UIBasicInfo>()->Init(sections.back().Get(), play);
    newSection()->Owner().AddComponent<Contents::UIScoreDetails>()->Init(sections.back().Get(),
                                                                         play);
    newSection()->Owner().AddComponent<Contents::UIEraseFuboSizeDetails>()->Init(
        sections.back().Get(), OrEmpty(play.eraseSizeList), &loadChecker);
    newSection()->Owner().AddComponent<Contents::UIConnectionFuboDetails>()->Init(
        sections.back().Get(), OrEmpty(play.chainList), &loadChecker);
    newSection()->Owner().AddComponent<Contents::UIFuboDetails>()->Init(
        sections.back().Get(), OrEmpty(play.eraseFuboList), &loadChecker);

    loadHeaderAndFooter();
    for (const engine::Ref<engine::Image>& image : bgColorImageList) {
        if (image) {
            image->SetColor(Scenes::Common::ColorConstants::BackgroundBlue);
        }
    }
    // Started last, once everything above has handed its loads to the checker.
    StartTask(showWhenLoaded());
}

Common::UIAccordionPanel* UIPlayResultDetailsPopup::newSection() {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(
        uiAccordionPanel->Owner(), uiAccordionPanel->Owner().Parent(), false);
    // The copy is made from an inactive panel, so it has to be switched on itself.
    copy->SetActive(true);
    sections.emplace_back(copy->GetComponent<Common::UIAccordionPanel>());
    return sections.back().Get();
}

void UIPlayResultDetailsPopup::loadHeaderAndFooter() {
    // The footer's callback can outlive this popup, so it holds a Ref and tests it instead of
    // capturing the bare pointer.
    engine::Ref<UIPlayResultDetailsPopup> self = this;
    Scenes::Common::Header::Header::Create(&loadChecker, Owner());
    Scenes::Common::Footer::Footer::CreateUnder(
        &loadChecker, Owner(),
        [self] {
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        },
        nullptr);
}

engine::Task UIPlayResultDetailsPopup::showWhenLoaded() {
    co_await loadChecker.AllLoadWait();
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    // Undoes both settings made at the start of setUp; leaving either out would keep the popup
    // invisible or deaf to input.
    group->SetAlpha(1);
    group->SetInteractable(true);
}

void UIPlayResultDetailsPopup::OnCloned(const engine::CloneMap& map) {
    // The template's references point at the template's own parts; each is redirected to the
    // matching part of the copy.
    PopupBase::OnCloned(map);
    titleText = map.Remap(titleText);
    uiDeck = map.Remap(uiDeck);
    uiAccordionPanel = map.Remap(uiAccordionPanel);
    for (engine::Ref<engine::Image>& image : bgColorImageList) {
        image = map.Remap(image);
    }
}

}  // namespace Zavel::Scenes::PlayResultDetails
