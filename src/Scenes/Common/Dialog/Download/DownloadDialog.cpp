/*
 * Runs the download progress dialog: a file count with a gauge, above a set of character pages
 * that turn by themselves. CreateDialog builds it hidden, Show sets the total and reveals it, and
 * UpdateDownloadCountText is called as files arrive. Paging is a small cycle: OnUpdate times the
 * page at rest, a timeout or button starts a slide and stops the timer, and the scroll view's page
 * change callback starts it again.
 */
#include "Scenes/Common/Dialog/Download/DownloadDialog.h"

#include <array>
#include <vector>

#include "Common/Resource/ResourceLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/Download/DownloadCharacterContents.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Common::Dialog::Download {

using Zavel::Common::Resource::ResourceItem;
using Zavel::Common::Resource::ResourceLoader;
using Zavel::Common::UIComponents::UIPageScrollRect;

namespace {

// What one page needs: two image resources and the message id of the introduction.
struct Page {
    ResourceItem card;
    ResourceItem fubo;
    const char* introduction;
};

// The order here is the page order. The array's size is fixed by ShowCharacterNum, so the two must
// change together: surplus entries do not compile, while missing ones would be zeroed and hand
// Init a null introduction.
const std::array<Page, DownloadDialog::ShowCharacterNum> kPages{{
    {ResourceItem::Scenes__Common__Dialog__Download__UITextures__DownLoadCharacard_vemara02,
     ResourceItem::Scenes__Common__Dialog__Download__UITextures__cha_block_vemara02_v00,
     "G_chara_introduction_vemara"},
    {ResourceItem::Scenes__Common__Dialog__Download__UITextures__DownLoadCharacard_quessa02,
     ResourceItem::Scenes__Common__Dialog__Download__UITextures__cha_block_quessa02_v00,
     "G_chara_introduction_quessa"},
    {ResourceItem::Scenes__Common__Dialog__Download__UITextures__DownLoadCharacard_ebrin02,
     ResourceItem::Scenes__Common__Dialog__Download__UITextures__cha_block_ebrin02_v00,
     "G_chara_introduction_ebrin"},
    {ResourceItem::Scenes__Common__Dialog__Download__UITextures__DownLoadCharacard_tivna02,
     ResourceItem::Scenes__Common__Dialog__Download__UITextures__cha_block_tivna02_v00,
     "G_chara_introduction_tivna"},
    {ResourceItem::Scenes__Common__Dialog__Download__UITextures__DownLoadCharacard_orlea01,
     ResourceItem::Scenes__Common__Dialog__Download__UITextures__cha_block_orlea01_v00,
     "G_chara_introduction_orlea"},
}};

constexpr float kPageWidth = 640;

}  // namespace

DownloadDialog* DownloadDialog::CreateDialog() {
    engine::SceneObject* object = ResourceLoader::LoadInstantiateTemplate(
        ResourceItem::Scenes__Common__Dialog__Download__UITemplates__DownloadDialog);
    // Kept inactive while it is built, so nothing shows before Show is called with the total.
    object->SetActive(false);
    auto* dialog = object->GetComponent<DownloadDialog>();
    dialog->noticeText->SetTextFromMessageMasterId("G_download_message_002");

    std::vector<engine::RectTransform*> pages;
    for (const Page& page : kPages) {
        engine::SceneObject* pageObject = ResourceLoader::LoadInstantiateTemplate(
            ResourceItem::Scenes__Common__Dialog__Download__UITemplates__DownloadCharacterContents);
        // Sprites are loaded here for all the pages at once, not when a page comes into view.
        pageObject->GetComponent<DownloadCharacterContents>()->Init(
            ResourceLoader::Load<const engine::Sprite>(page.card),
            ResourceLoader::Load<const engine::Sprite>(page.fubo), page.introduction);
        pages.push_back(&engine::RectTransform::Of(*pageObject));
    }
    engine::Ref<DownloadDialog> self = dialog;
    // The scroll view receives the pages after they are filled, spaced by the page width.
    dialog->pageScrollRect->SetScrollItemList(pages, kPageWidth, 0);
    // The handlers hold a Ref and test it, so a call that arrives after the dialog is gone is
    // ignored.
    dialog->pageScrollRect->SetOnChangePageAction(
        [self](int page, UIPageScrollRect::ScrollDirection) {
            if (self) {
                self->OnPageChanged(page);
            }
        });
    dialog->previousButton->SetOnClickAction([self] {
        if (self) {
            self->OnPreviousPage();
        }
    });
    dialog->nextButton->SetOnClickAction([self] {
        if (self) {
            self->OnNextPage();
        }
    });
    return dialog;
}

void DownloadDialog::Show(int totalFileNum) {
    // The total must be set before the count text is updated, since both the text and the gauge
    // read it.
    downloadTotalFileNum = totalFileNum;
    UpdateDownloadCountText(0);
    Owner().SetActive(true);
    pageShowSeconds = 0;
    // Starts the timer for the first page, which has not been slid to and so brings no page change
    // of its own.
    isShowAndStopPage = true;
}

void DownloadDialog::UpdateDownloadCountText(int fileCount) {
    downloadCountText->SetTextFromMessageMasterIdFormat("G_download_message_001", fileCount,
                                                        downloadTotalFileNum);
    // With 30 of 120 files the gauge stands at 0.25. A total of 0 gives an empty gauge instead of
    // a division by zero.
    gaugeImage->SetFillAmount(downloadTotalFileNum > 0
                                  ? static_cast<float>(fileCount) /
                                        static_cast<float>(downloadTotalFileNum)
                                  : 0.0f);
    DownloadedFileCount = fileCount;
}

void DownloadDialog::Close() {
    engine::SceneObject::Destroy(&Owner());
}

void DownloadDialog::OnUpdate() {
    if (!isShowAndStopPage) {
        return;
    }
    pageShowSeconds += static_cast<float>(engine::Time::DeltaTime());
    // The timer counts time at rest, so the page stays for slightly more than pageMoveSeconds
    // before it turns.
    if (pageShowSeconds > pageMoveSeconds) {
        OnNextPage();
    }
}

// Shared by the next button and the timer. Clearing the flag holds the timer during the slide, so
// a second turn is not triggered before the page has settled.
void DownloadDialog::OnNextPage() {
    pageShowSeconds = 0;
    isShowAndStopPage = false;
    pageScrollRect->SlidePage(static_cast<int>(UIPageScrollRect::ScrollDirection::Right));
}

void DownloadDialog::OnPreviousPage() {
    pageShowSeconds = 0;
    isShowAndStopPage = false;
    pageScrollRect->SlidePage(static_cast<int>(UIPageScrollRect::ScrollDirection::Left));
}

// The page number is not needed: arriving on a page by whatever means restarts its full display
// time.
void DownloadDialog::OnPageChanged(int) {
    pageShowSeconds = 0;
    isShowAndStopPage = true;
}

// The pages are not remapped here, because CreateDialog adds them after the template has been
// cloned.
void DownloadDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    downloadCountText = map.Remap(downloadCountText);
    gaugeImage = map.Remap(gaugeImage);
    noticeText = map.Remap(noticeText);
    pageScrollRect = map.Remap(pageScrollRect);
    previousButton = map.Remap(previousButton);
    nextButton = map.Remap(nextButton);
}

}  // namespace Zavel::Scenes::Common::Dialog::Download
