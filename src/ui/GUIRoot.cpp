/*
 * Registers the camera field and finds the root by component search.
 */
#include "ui/GUIRoot.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"

REGISTER(GUIRoot) { FIELD(m_uiCamera); }

Handle<GUIRoot> GUIRoot::Instance() {
    PENDING();
    return FindComponent<GUIRoot>();
}
