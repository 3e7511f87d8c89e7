#pragma once

#include "engine/core/Register.h"
#include "foundation/Prelude.h"

namespace QRV {

/// Copies the template "singleton/<class>", or without one makes an empty object with that component.
void CreateSingletonObject(const TypeInfo& type);

/// A regional manager: a component that is made when it is first asked for and outlives every scene. A later copy
/// destroys its own object. A subclass's `Awake` calls this one first.
template <class T>
class QRVMonoSingleton : public Component {
public:
    static Handle<T> Instance() {
        if (!instance) createOne();
        return instance;
    }

    static void SetInstance(const Handle<T>& value) {
        if (!value) return;
        if (!instance) instance = value;
        KeepAcrossScenes(value);
        if (instance != value) Destroy(value->GetGameObject());
    }

    static void createOne() { CreateSingletonObject(T::StaticType()); }

protected:
    void Awake() override { SetInstance(static_cast<T*>(this)); }

private:
    static inline Handle<T> instance;

    REGISTERED_TEMPLATE(QRVMonoSingleton, Component) {}
};

}  // namespace QRV
