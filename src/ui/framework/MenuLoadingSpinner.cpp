#include "ui/framework/MenuLoadingSpinner.h"

#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tweening/TweenExtensions.h"
#include "ui/tweening/TweenOperations.h"

namespace Tarvo {

namespace {

constexpr float kSpinnerFadeSeconds = 0.2f;

}  // namespace

REGISTER(MenuLoadingSpinner) {
    FIELD(UiGroup);
    FIELD(SplashImage);
    FIELD(Spinner);
    FIELD(FadeDurationSeconds);
    FIELD(ScaleConfiguration);
    FIELD(FadeConfiguration);
}

// Nothing is cleared at destruction: the handle expires by itself, and may by then belong to a newer spinner.
void MenuLoadingSpinner::Awake() {
    s_instance = this;
    SplashImage->SetActive(false);
}

void MenuLoadingSpinner::ShowSplash() { SplashImage->SetActive(true); }

// The screen below takes clicks as soon as this begins to leave, rather than once it has faded.
Task<> MenuLoadingSpinner::HideAndDestroyAsync() {
    if (s_instance == this) s_instance = nullptr;
    UiGroup->SetBlocksRaycasts(false);
    const Handle<GameObject> object = GetGameObject();
    if (SplashImage->ActiveInHierarchy()) {
        co_await HideWithSplashAndDestroyAsync();
    } else {
        co_await TweenExtensions::AwaitCompletitionOrKill(
            Tweens::Fade(UiGroup, 0, FadeDurationSeconds)->SetUnscaledTime(), {});
    }
    Destroy(object);
}

Task<> MenuLoadingSpinner::HideWithSplashAndDestroyAsync() {
    const Ref<TweenSequence> exit = Tweens::Sequence();
    exit->Append(ObjectTweenExtensions::DOFade(Spinner, 0, kSpinnerFadeSeconds));
    exit->Append(TransformTweenExtensions::DOScale(SplashImage->GetTransform(), ScaleConfiguration));
    exit->Join(ObjectTweenExtensions::DOFade(UiGroup->GetGameObject(), FadeConfiguration));
    return TweenExtensions::AwaitCompletitionOrKill(exit->SetUnscaledTime(), {});
}

}  // namespace Tarvo
