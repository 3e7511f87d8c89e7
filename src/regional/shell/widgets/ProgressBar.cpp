/*
 * Keeps a bar and its text on the same total and progress, with the text worded by a replaceable
 * function.
 */
#include "regional/shell/widgets/ProgressBar.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "ui/widgets/UIFillBar.h"

namespace QRV {

REGISTER(ProgressBar) {
    FIELD(fillBar);
    FIELD(label);
}

std::string ProgressBar::formaterDefault(float progress, float total) { return Concat(progress, "/", total); }

void ProgressBar::SetTotal(float value) {
    total = value;
    fillBar->SetMaxValue(value);
    // Comes after the new total is stored, because SetProgress limits the value and words the text
    // by it.
    SetProgress(0);
}

// With a total of 10, a value of 12 is stored and written as 10.
void ProgressBar::SetProgress(float value) {
    progress = std::min(value, total);
    label->SetText(formater(progress, total));
    fillBar->SetValue(value);
}

}  // namespace QRV
