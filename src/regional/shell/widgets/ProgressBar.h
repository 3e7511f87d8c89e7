#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}
class UIFillBar;

namespace QRV {

/// A fill bar with a text whose wording can be replaced.
class ProgressBar : public Component {
public:
    using Formater = Callback<std::string(float progress, float total)>;

    /// "3/10".
    static std::string formaterDefault(float progress, float total);

    float Total() const { return total; }
    /// Also sets the progress back to 0.
    void SetTotal(float value);
    float Progress() const { return progress; }
    void SetProgress(float value);

    Handle<UIFillBar> fillBar;
    Handle<Label> label;
    Formater formater = &formaterDefault;

private:
    float total = 0;
    float progress = 0;

    REGISTERED(ProgressBar, Component);
};

}  // namespace QRV
