#include "engine/render/ShaderCollection.h"

#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/render/Display.h"
#include "engine/render/Shader.h"

namespace engine {

REGISTER(ShaderCollection) {
    FIELD(shaders);
    FIELD(targets);
}

void ShaderCollection::OnFieldsRead() {
    for (const std::string& name : shaders) {
        if (!Shader::Find(name)) throw ArgumentError("there is no shader \"" + name + "\"");
    }
}

void ShaderCollection::WarmUp() {
    for (DrawTarget target : targets) {
        for (const std::string& name : shaders) Display::WarmUp(*Shader::Find(name), target);
    }
}

}  // namespace engine
