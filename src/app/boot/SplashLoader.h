#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class RawImage;
}  // namespace engine

/// The first game code that runs. It shows the splash picture, loads the scene that holds `Rozu`, and hands over to
/// the login, which starts the game.
class SplashLoader : public Component {
public:
    static Handle<SplashLoader> Instance() { return s_instance; }
    static void onLoginDone() { loginDoneOnce = true; }
    static void onUpdatePopupShow() { isNeedUpdateVersion = true; }

    Task<> HideAndDestroyAsync();
    /// Throws when the object that protects minors lacks its component, since nobody could enter then.
    void initBrisakSDKAndStartKidsValidateFlow();
    void doFun() { initBrisakSDKAndStartKidsValidateFlow(); }

    static inline bool loginDoneOnce = false;
    static inline bool isNeedUpdateVersion = false;

    float FadeDurationSeconds = 1;
    Handle<GameObject> kidsPolicyObject;

private:
    void Awake() override;
    void Start() override;
    Task<> LoadGameAsync();

    static inline Handle<SplashLoader> s_instance;

    Handle<RawImage> m_imgBackground;
    Handle<Canvas> m_splashCanvas;

    REGISTERED(SplashLoader, Component);
};
