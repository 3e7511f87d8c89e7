#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
}

/// The one transparent material with which all pieces of an event fade. It is dropped when the last piece lets go.
class SharedFade : public Object {
public:
    /// These count pieces, apart from the references that keep the record's memory.
    void RetainPiece();
    void ReleasePiece();
    bool Released() const { return m_released; }

    /// Makes `FadeMaterial` from a piece's material, unless it exists or the record has been released.
    void PrepareFadeMaterial(const Ref<Material>& source);

    Ref<Material> FadeMaterial;

private:
    bool m_released = false;
    int m_retainStack = 0;
};
