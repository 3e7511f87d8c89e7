#pragma once

#include <optional>
#include <string>

/// Notes for a content editor on how a field is shown and filled. The running game reads none of them.
namespace Tarvo {

struct PropertyAttribute {};

/// The field holds a template chosen from the catalogue.
struct CatalogTemplateSelectorAttribute : PropertyAttribute {};

/// The component is found on the object that another field holds.
struct ComponentOfAttribute : PropertyAttribute {
    explicit ComponentOfAttribute(std::string fieldName) : FieldName(std::move(fieldName)) {}
    const std::string FieldName;
};

/// The component is found among the children of the object that another field holds.
struct ChildComponentOfAttribute : PropertyAttribute {
    explicit ChildComponentOfAttribute(std::string fieldName) : FieldName(std::move(fieldName)) {}
    const std::string FieldName;
};

/// The component is found on the field's own object.
struct SelfAttribute : PropertyAttribute {};

/// The component is found on the field's own object or one of its children.
struct SelfOrChildAttribute : PropertyAttribute {};

/// The field is filled with any object of its type in the loaded scenes.
struct FindObjectOfTypeAttribute : PropertyAttribute {};

/// The field is filled with the first asset of its type that a search finds.
struct FindFirstAssetAttribute : PropertyAttribute {
    explicit FindFirstAssetAttribute(std::string searchString = {}) : SearchString(std::move(searchString)) {}
    const std::string SearchString;
};

struct FindFirstDefaultAssetAttribute : FindFirstAssetAttribute {
    FindFirstDefaultAssetAttribute() : FindFirstAssetAttribute("default") {}
};

struct FindFirstPlaceholderAssetAttribute : FindFirstAssetAttribute {
    FindFirstPlaceholderAssetAttribute() : FindFirstAssetAttribute("placeholder") {}
};

/// A nested field is shown open, with or without its name.
struct NoFoldoutAttribute : PropertyAttribute {
    explicit NoFoldoutAttribute(bool displayName) : DisplayName(displayName) {}
    const bool DisplayName;
};

/// The field is shown but cannot be edited.
struct ReadOnlyAttribute : PropertyAttribute {};

struct ExperimentalAttribute {
    std::optional<std::string> Description;
};

}  // namespace Tarvo
