#include "ui/framework/MenuLoadingSpinner.h"

#include "engine/core/Register.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarvo {

REGISTER(MenuLoadingSpinner) {
    FIELD(UiGroup);
    FIELD(SplashImage);
    FIELD(Spinner);
    FIELD(FadeDurationSeconds);
}

void MenuLoadingSpinner::Awake() {
    s_instance = this;
    SplashImage->SetActive(false);
}

void MenuLoadingSpinner::ShowSplash() { SplashImage->SetActive(true); }

Task<> MenuLoadingSpinner::HideAndDestroyAsync() {
    PENDING();
    if (s_instance == this) s_instance = nullptr;
    Destroy(GetGameObject());
    co_return;
}

}  // namespace Tarvo
