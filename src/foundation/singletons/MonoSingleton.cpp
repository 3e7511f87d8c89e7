#include "foundation/singletons/MonoSingleton.h"

#include "engine/core/Log.h"
#include "engine/resources/References.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/TextForm.h"

namespace Rutabo {

void InstantiateSingleton(const TypeInfo& type) {
    const std::string name(type.name);
    const std::string path = "Prefabs/Singletons/" + name;
    Log::Info("Instance path: " + path);
    const Handle<GameObject> root = Resources::Load<GameObject>(path);
    const Handle<Component> source = root ? NthComponent(*root, type, 1) : nullptr;
    if (!source) Log::Error("Unable to load prefab for MonoSingleton<" + name + ">");
    Instantiate(source, kZero3, kIdentity);
}

void WarnOfSecondSingleton(const std::type_info& type) {
    Debug::LogWarning("THERE CAN BE ONLY ONE " + Tarvo::QualifiedTypeName(type) + "!!!!!");
}

}  // namespace Rutabo
