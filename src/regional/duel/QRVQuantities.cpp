/*
 * Animates a number on a label. setQuantities sets the target, and Update moves the shown number
 * towards it each frame until the two are equal.
 */
#include "regional/duel/QRVQuantities.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"

namespace QRV {

REGISTER(QRVQuantities) {}

void QRVQuantities::Awake() {
    quantities = GetComponent<Label>();
    updateQuantities();
}

void QRVQuantities::setQuantities(int amount, bool step) {
    tarAmount = amount;
    if (step) {
        // Starting from the number shown keeps a count that is interrupted halfway from leaping.
        oriAmount = curAmount;
        totalTime = 0;
        return;
    }
    curAmount = amount;
    totalTime = limitTime;
    updateQuantities();
}

void QRVQuantities::updateQuantities() {
    totalTime += Time::Delta();
    const float share = Clamp(totalTime / limitTime, 0.0f, 1.0f);
    // From 100 to 200, 0.4 seconds in, the share is 0.5 and the label shows 150.
    curAmount =
        static_cast<int>(std::floor(static_cast<float>(oriAmount) + static_cast<float>(tarAmount - oriAmount) * share));
    // Float arithmetic can miss a large integer, so the end is set exactly; otherwise Update would
    // never see the two amounts meet.
    if (totalTime > limitTime) curAmount = tarAmount;
    if (quantities) quantities->SetText(ToText(curAmount, "N0"));
}

void QRVQuantities::Update() {
    if (curAmount != tarAmount) updateQuantities();
}

}  // namespace QRV
