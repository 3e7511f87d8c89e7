/*
 * Makes the object behind a regional manager; the component's own Awake then records it as the
 * instance. A template must already carry the component, since none is added to it.
 */
#include "regional/shell/QRVMonoSingleton.h"

#include "engine/resources/Resources.h"

void QRV::CreateSingletonObject(const TypeInfo& type) {
    const std::string name(type.name);
    if (const Handle<GameObject> source = Resources::Load<GameObject>("singleton/" + name)) {
        Instantiate(source);
    } else {
        GameObject::Create(name)->AddComponent(type);
    }
}
