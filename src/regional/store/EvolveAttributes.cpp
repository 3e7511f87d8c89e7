/*
 * Colours the segments of the three upgrade bars from a shark's progress and creates the widget
 * from its prefab.
 */
#include "regional/store/EvolveAttributes.h"

#include "app/catalog/SharkRecord.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace {
constexpr int kLevelsPerLap = 5;
}

REGISTER(QRVEvolveAttribute) { FIELD(segments); }

void QRVEvolveAttribute::setProgress(int level) {
    for (int index = 0; index < std::ssize(segments); ++index) {
        // The second lap is tested first, since its segments pass the other test too. With five
        // segments, level 7 gives two in m and three in h; level 3 gives three in h and two in d.
        segments[index]->SetColor(index + kLevelsPerLap < level ? m : index < level ? h : d);
    }
}

REGISTER(EvolveAttributes) {
    FIELD(bite);
    FIELD(speed);
    FIELD(boost);
}

Handle<EvolveAttributes> EvolveAttributes::createOn(const Handle<Transform>& parent) {
    return Instantiate(Resources::Load<EvolveAttributes>("prefabs/EvolveAttributes"), parent);
}

void EvolveAttributes::refreshAttributes(const SharkProgress& progress) {
    bite->setProgress(progress.biteLevel);
    speed->setProgress(progress.speedLevel);
    boost->setProgress(progress.boostLevel);
}
