#include "ui/framework/GUIRoot.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"

REGISTER(GUIRoot) { FIELD(m_uiCamera); }

void GUIRoot::Awake() {
    PENDING();
    s_instance = this;
}

void GUIRoot::Start() { PENDING(); }
