/*
 * Switches the splash canvas between its two screens, changing the background with them; creation
 * already needs all three references set.
 */
#include "Scenes/Splash/SplashContainer.h"

namespace Zavel::Scenes::Splash {

void SplashContainer::OnCreate() {
    splashFirst->SetActive(true);
    splashSecond->SetActive(false);
    bgImage->SetColor(engine::Color::Black());
}

void SplashContainer::ShowSplashSecond() {
    splashFirst->SetActive(false);
    splashSecond->SetActive(true);
    bgImage->SetColor(engine::Color::White());
}

}  // namespace Zavel::Scenes::Splash
