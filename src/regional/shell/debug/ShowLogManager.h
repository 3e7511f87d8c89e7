#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

/// The on-screen log. It is switched off in this edition, so its console stays empty.
class ShowLogManager : public Component {
public:
    static void AddTextLog(std::string_view /*message*/) {}

private:
    void Awake() override;

    static inline Handle<Label> s_console;

    REGISTERED(ShowLogManager, Component);
};
