#pragma once

#include <string_view>

#include "engine/core/Type.h"

/// Lets configuration ask `TarvoUtilities::GetInstance` for a class by this name. It goes beside the class's code.
#define CREATABLE_BY_NAME(Type, name)                                                                   \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(kCreatable) = ::Tarvo::TarvoUtilities::AddFactory( \
        name, []() -> ::engine::Ref<::engine::Object> { return ::engine::New<Type>(); })

namespace Tarvo::TarvoUtilities {

/// A new object of the class with that name, or nothing. The names come from downloaded configuration, so only classes
/// that say `CREATABLE_BY_NAME` can be made.
engine::Ref<engine::Object> GetInstance(std::string_view className);

bool AddFactory(const char* className, engine::Ref<engine::Object> (*create)());

}  // namespace Tarvo::TarvoUtilities
