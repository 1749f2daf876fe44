/*
 * Coordinates the banner carousels, the panels, the header and the footer around one piece of
 * state: the active type and the index of the selected gacha in that type's list. Footer presses,
 * carousel selections and direct requests by id all update that state and then call showSelected,
 * which refreshes the name, the page dot and the buttons. OnUpdate repeats the balance-dependent
 * part for as long as the view is updated. Initialize has to run first, as it supplies the gacha
 * data and the play handler.
 */
#include "Scenes/Gacha/UI/UIGachaMainView.h"

#include <optional>
#include <utility>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/UI/GachaBanner.h"
#include "Scenes/Gacha/UI/GachaBannerScroll.h"
#include "Scenes/Gacha/UI/GachaFooter.h"
#include "Scenes/Gacha/UI/OwnItemHeader.h"
#include "Scenes/Gacha/UI/UICharaGachaPanel.h"
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::UI {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::GachaData;

// Treats a missing type and an empty list alike as nullptr, so callers need a single test. The
// result points into the info's own map and is valid only as long as that list is.
const std::vector<GachaData>* gachasOf(
    const Data::GachaInfo* info, Zavel::Common::Network::Http::Protocol::Data::GachaType type) {
    if (info == nullptr) {
        return nullptr;
    }
    const auto found = info->GachaMap().find(type);
    return found == info->GachaMap().end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace

void UIGachaMainView::Initialize(const Data::GachaInfo& info, GachaType gachaType,
                                 const std::optional<std::string>& gachaId,
                                 PlayHandler pressPlayGachaButton,
                                 std::function<void(const std::string&)> pressOpenGachaDetail,
                                 std::function<void()> pressBack) {
    // Stored first, because the setup below already reaches OnUpdate, which passes this handler to
    // the play buttons.
    pressPlayGachaButtonHandler = std::move(pressPlayGachaButton);
    for (const GachaType type : {GachaType::character, GachaType::scene}) {
        if (auto* scroll = bannerScrollOf(type)) {
            // The parent is the type's whole panel. Both are hidden here, and ChangeGachaType then
            // shows the requested one.
            scroll->Owner().Parent()->SetActive(false);
        }
    }
    SetupGachaPanels(info);
    ChangeGachaType(gachaType);
    // Applied after the type change, so a known id may switch to another type than the one
    // requested, and an unknown one leaves the type's own selection.
    if (gachaId) {
        ChangeGacha(*gachaId);
    }
    engine::Ref<UIGachaMainView> self(this);
    // The footer has switched itself; the view shows the new type's panel.
    gachaFooter->Initialize(
        [self](GachaType type) {
            if (self) {
                self->activateGachaPanel(type);
            }
        },
        std::move(pressBack));
    if (gachaDetailButton) {
        gachaDetailButton->SetOnClickAction([self, openDetail = std::move(pressOpenGachaDetail)] {
            // The gacha is looked up at the press, so the button follows the current selection
            // without being set again.
            const GachaData* gacha = self ? self->ActiveGachaData() : nullptr;
            if (gacha && openDetail) {
                openDetail(gacha->gachaId);
            }
        });
    }
}

void UIGachaMainView::SetupGachaPanels(const Data::GachaInfo& info) {
    // Only the address is kept, so the info must outlive its use by this view or be replaced
    // through another call.
    gachaInfo = &info;
    engine::Ref<UIGachaMainView> self(this);
    for (const GachaType type : {GachaType::character, GachaType::scene}) {
        auto* scroll = bannerScrollOf(type);
        const auto* gachas = gachasOf(gachaInfo, type);
        // A type that lost all its gachas keeps the carousel it showed.
        if (!scroll || !gachas) {
            continue;
        }
        // Assigned before the banners are set up, so that a selection announced during the setup
        // finds the handler in place.
        scroll->OnSelectChange = [self, type](GachaBanner& banner) {
            if (self) {
                self->onSelectGacha(type, banner);
            }
        };
        scroll->SetupGachaBanner(*gachas);
        // Each type opens on its first gacha, whatever banner the loop puts in the centre.
        scroll->Select(0);
        panelOf(type)->SetupPages(static_cast<int>(gachas->size()));
    }
    const auto* gachas = gachasOf(gachaInfo, activeGachaType);
    const auto* scroll = bannerScrollOf(activeGachaType);
    const auto* selected = scroll ? scroll->GetSelectedBanner() : nullptr;
    // Read back from the carousel, since the active type may have been skipped above. An index
    // that no longer fits, such as 4 in a list of 3, falls back to 0; a negative one turns into a
    // huge unsigned value and is caught by the same test.
    selectedIndex = selected ? static_cast<std::size_t>(selected->Index) : 0;
    if (!gachas || selectedIndex >= gachas->size()) {
        selectedIndex = 0;
    }
    showSelected();
}

void UIGachaMainView::ChangeGachaType(GachaType gachaType) {
    activateGachaPanel(gachaType);
    gachaFooter->ActivateGachaType(gachaType);
}

void UIGachaMainView::activateGachaPanel(GachaType gachaType) {
    auto* shown = bannerScrollOf(gachaType);
    // Only the two shown types have a panel; another type changes nothing.
    if (!shown) {
        return;
    }
    // Set before the panel is activated, because onSelectGacha drops what a carousel announces for
    // any type but the active one.
    activeGachaType = gachaType;
    selectedIndex = 0;
    for (const GachaType type : {GachaType::character, GachaType::scene}) {
        if (auto* scroll = bannerScrollOf(type); scroll && scroll != shown) {
            scroll->Owner().Parent()->SetActive(false);
        }
    }
    // Shown, the carousel announces its selection again.
    shown->Owner().Parent()->SetActive(true);
    if (const auto* selected = shown->GetSelectedBanner()) {
        selectedIndex = static_cast<std::size_t>(selected->Index);
    }
    showSelected();
}

void UIGachaMainView::ChangeGacha(const std::string& gachaId) {
    if (gachaInfo == nullptr) {
        return;
    }
    for (const auto& [type, gachas] : gachaInfo->GachaMap()) {
        for (std::size_t i = 0; i < gachas.size(); ++i) {
            // Types without a carousel are passed over, so an id listed only under such a type
            // counts as not found.
            if (gachas[i].gachaId == gachaId && bannerScrollOf(type)) {
                ChangeGachaType(type);
                bannerScrollOf(type)->SelectByGachaId(gachaId);
                // Set from the list position directly, so the result does not depend on the
                // carousel announcing the selection.
                selectedIndex = i;
                showSelected();
                return;
            }
        }
    }
}

void UIGachaMainView::onSelectGacha(GachaType type, const GachaBanner& banner) {
    // Both carousels are set up together, and the hidden one must not move the selection of the
    // shown one. A negative index is refused before the unsigned conversion below.
    if (type != activeGachaType || banner.Index < 0) {
        return;
    }
    selectedIndex = static_cast<std::size_t>(banner.Index);
    showSelected();
}

// A null result is how the other methods recognise a type this view does not show, or one whose
// carousel is not set.
GachaBannerScroll* UIGachaMainView::bannerScrollOf(GachaType type) const {
    switch (type) {
        case GachaType::character:
            return charaBannerScroll.Get();
        case GachaType::scene:
            return sceneBannerScroll.Get();
        default:
            return nullptr;
    }
}

UIGachaPanelBase* UIGachaMainView::panelOf(GachaType type) const {
    switch (type) {
        case GachaType::character:
            return charaPanel.Get();
        case GachaType::scene:
            return scenePanel.Get();
        default:
            return nullptr;
    }
}

// The range test covers an index left over from a longer list, so callers get nullptr and never an
// element past the end.
const GachaData* UIGachaMainView::ActiveGachaData() const {
    const auto* gachas = gachasOf(gachaInfo, activeGachaType);
    return gachas && selectedIndex < gachas->size() ? &(*gachas)[selectedIndex] : nullptr;
}

void UIGachaMainView::showSelected() {
    const GachaData* gacha = ActiveGachaData();
    if (gacha) {
        gachaNameText->SetTextFromMessageMasterId(gacha->name);
    } else {
        gachaNameText->SetText("");
    }
    if (activeGachaType == GachaType::scene) {
        // Has to precede the OnUpdate call below, since it works out the ticket data that the
        // scene panel's button update reads.
        scenePanel->ShowGacha(gacha);
    }
    if (auto* panel = panelOf(activeGachaType)) {
        // Passing -1 leaves every dot unlit when there is no gacha.
        panel->SelectPage(gacha ? static_cast<int>(selectedIndex) : -1);
    }
    // Run at once, so the buttons and the header match the new selection without waiting for the
    // next update.
    OnUpdate();
}

void UIGachaMainView::OnUpdate() {
    if (gachaInfo == nullptr) {
        return;
    }
    const GachaData* gacha = ActiveGachaData();
    // Only the active type's panel is refreshed; the other catches up through showSelected when
    // its type is activated.
    if (activeGachaType == GachaType::character) {
        charaPanel->UpdateGachaPlayButtons(gacha, *gachaInfo, pressPlayGachaButtonHandler);
    } else if (activeGachaType == GachaType::scene) {
        scenePanel->UpdateGachaPlayButtons(gacha, *gachaInfo, pressPlayGachaButtonHandler);
    }
    ownItemHeader->UpdateDisplayedOwnItem(gacha, *gachaInfo);
}

// Remaps the template references only; the gacha data and the play handler are the business of
// Initialize.
void UIGachaMainView::OnCloned(const engine::CloneMap& map) {
    gachaNameText = map.Remap(gachaNameText);
    ownItemHeader = map.Remap(ownItemHeader);
    charaBannerScroll = map.Remap(charaBannerScroll);
    sceneBannerScroll = map.Remap(sceneBannerScroll);
    charaPanel = map.Remap(charaPanel);
    scenePanel = map.Remap(scenePanel);
    gachaFooter = map.Remap(gachaFooter);
    gachaDetailButton = map.Remap(gachaDetailButton);
}

}  // namespace Zavel::Scenes::Gacha::UI
