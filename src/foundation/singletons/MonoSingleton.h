#pragma once

#include "engine/core/Register.h"
#include "foundation/Prelude.h"

namespace Rutabo {

void InstantiateSingleton(const TypeInfo& type);
void WarnOfSecondSingleton(const std::type_info& type);

/// A component of which one is wanted. Asking for it makes it from the template "Prefabs/Singletons/<class>". A
/// subclass's `Awake` calls this one first.
template <class T>
class MonoSingleton : public Component {
public:
    static Handle<T> Instance() {
        if (!m_instance) InstantiateSingleton(T::StaticType());
        return m_instance;
    }
    static bool HasInstance() { return static_cast<bool>(m_instance); }

    void Release() { Destroy(GetGameObject()); }

protected:
    void Awake() override {
        if (m_thereCanBeOnlyOne && m_instance) {
            WarnOfSecondSingleton(typeid(T));
            Release();
            return;
        }
        m_instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) KeepAcrossScenes(this);
    }

    bool m_thereCanBeOnlyOne = true;
    bool dontDestroyOnLoad = true;

private:
    static inline Handle<T> m_instance;

    REGISTERED_TEMPLATE(MonoSingleton, Component) {
        FIELD(m_thereCanBeOnlyOne);
        FIELD(dontDestroyOnLoad);
    }
};

}  // namespace Rutabo
