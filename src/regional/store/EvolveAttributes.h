#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}
struct SharkProgress;

/// An upgrade level as a bar of segments. Levels above five light them a second time, in another colour.
class QRVEvolveAttribute : public Component {
public:
    static constexpr Color d{29 / 255.f, 54 / 255.f, 79 / 255.f, 1};    // dark
    static constexpr Color h{127 / 255.f, 1, 213 / 255.f, 1};           // lit
    static constexpr Color m{218 / 255.f, 53 / 255.f, 254 / 255.f, 1};  // lit twice

    void setProgress(int level);

    std::vector<Handle<Image>> segments;

    REGISTERED(QRVEvolveAttribute, Component);
};

/// The three upgrade levels of a shark, as the main menu shows them.
class EvolveAttributes : public Component {
public:
    static Handle<EvolveAttributes> createOn(const Handle<Transform>& parent);
    void refreshAttributes(const SharkProgress& progress);

    Handle<QRVEvolveAttribute> bite;
    Handle<QRVEvolveAttribute> speed;
    Handle<QRVEvolveAttribute> boost;

    REGISTERED(EvolveAttributes, Component);
};
