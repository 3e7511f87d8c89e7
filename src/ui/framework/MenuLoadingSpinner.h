#pragma once

#include "foundation/Prelude.h"
#include "ui/tweening/TweenConfigurations.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace Tarvo {

/// The busy screen shown while the front end loads, with or without the splash picture.
class MenuLoadingSpinner : public Component {
public:
    /// The newest one that has not begun to hide.
    static Handle<MenuLoadingSpinner> Instance() { return s_instance; }

    void ShowSplash();
    Task<> HideAndDestroyAsync();
    /// Only plays the splash's exit; it is `HideAndDestroyAsync` that destroys.
    Task<> HideWithSplashAndDestroyAsync();

    Handle<CanvasGroup> UiGroup;
    Handle<GameObject> SplashImage;
    Handle<GameObject> Spinner;
    float FadeDurationSeconds = 0;
    FloatTweenConfiguration ScaleConfiguration;  // of the splash picture, as it leaves
    NormalizedFloatTweenConfiguration FadeConfiguration;

private:
    void Awake() override;

    static inline Handle<MenuLoadingSpinner> s_instance;

    REGISTERED(MenuLoadingSpinner, Component);
};

}  // namespace Tarvo
