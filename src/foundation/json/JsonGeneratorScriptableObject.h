#pragma once

#include "engine/core/Register.h"
#include "foundation/json/JsonExtensions.h"

namespace Tarvo {

class BaseJsonGeneratorScriptableObject : public engine::Asset {
public:
    virtual void GenerateJson() = 0;
    /// The JSON with its quotes escaped, ready to be pasted inside a quoted text.
    virtual std::string GenerateCopyJson(bool indented) const = 0;

    REGISTERED(BaseJsonGeneratorScriptableObject, engine::Asset);
};

/// An asset that turns its authored data into JSON text. When writing fails, the reason takes the text's place.
template <class T>
class JsonGeneratorScriptableObject : public BaseJsonGeneratorScriptableObject {
public:
    void GenerateJson() override {
        _generatedJson = JsonExtensions::Serialize(_data, JsonSettings)
                             .Match([](const std::string& json) { return json; }, MessageOf);
    }

    std::string GenerateCopyJson(bool indented) const override {
        return JsonExtensions::Serialize(_data, indented ? JsonSettings : JsonWithoutIndentationSettings)
            .Match(JsonExtensions::AddEscapeCharacters, MessageOf);
    }

protected:
    T _data{};
    std::string _generatedJson;

private:
    static constexpr auto JsonSettings = engine::Json::Layout::Indented;
    static constexpr auto JsonWithoutIndentationSettings = engine::Json::Layout::Compact;

    static std::string MessageOf(const ErrorMessage& error) { return error.Message(); }

    REGISTERED_TEMPLATE(JsonGeneratorScriptableObject, BaseJsonGeneratorScriptableObject) {
        FIELD(_data);
        FIELD(_generatedJson);
    }
};

}  // namespace Tarvo
