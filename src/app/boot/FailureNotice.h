#pragma once

#include "foundation/Prelude.h"

/// Tells the player that a boot or a launch has failed, and offers to quit. It has a canvas of its own above all
/// others, since the menus and popups may be the very thing that failed. The player reads only the game's own words;
/// what went wrong is in the log.
class FailureNotice : public Component {
public:
    /// Ends as `work` does, and shows the notice when that is in failure. Logging is left to whoever takes the result.
    static Task<> Watch(Task<> work);
    static bool IsShowing() { return static_cast<bool>(s_instance); }

private:
    static void Show();
    void OnButton_Quit();

    static inline Handle<FailureNotice> s_instance;

    REGISTERED(FailureNotice, Component);
};
