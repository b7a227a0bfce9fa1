#pragma once

#include "engine/scene/Reflection.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace zorvan {

/// Asks for an asset of any kind.
struct AnyAsset {};

/// One object loaded from an asset package: a texture, a sprite, a template, a data asset, a clip, a text and so
/// on, under the name it has in its package. It owns the object together with whoever else holds it, so the object
/// stays valid after its package has left memory.
class AssetObject {
public:
    template <typename T>
    static std::shared_ptr<AssetObject> Make(std::string name, std::shared_ptr<T> object) {
        auto made = std::make_shared<AssetObject>(Private{}, std::move(name), std::type_index(typeid(T)));
        if constexpr (std::is_base_of_v<DataObject, std::remove_const_t<T>>) {
            made->data = std::const_pointer_cast<std::remove_const_t<T>>(object);
        }
        made->object = std::const_pointer_cast<std::remove_const_t<T>>(std::move(object));
        return made;
    }

    /// A data asset, typed by its own class.
    static std::shared_ptr<AssetObject> MakeData(std::string name, std::shared_ptr<DataObject> object) {
        const DataObject& instance = *object;
        auto made = std::make_shared<AssetObject>(Private{}, std::move(name), std::type_index(typeid(instance)));
        made->data = object;
        made->object = std::move(object);
        return made;
    }

    const std::string& Name() const { return name; }
    /// The object's own type (for a data asset, its data class).
    std::type_index Type() const { return type; }

    /// The object as T, or null when it is of another type. Data assets are also found as any class they derive
    /// from, `DataObject` included.
    template <typename T>
    std::shared_ptr<T> As() const {
        using Plain = std::remove_const_t<T>;
        if constexpr (std::is_base_of_v<DataObject, Plain>) {
            return std::dynamic_pointer_cast<Plain>(data);
        } else {
            if (type != std::type_index(typeid(Plain))) {
                return nullptr;
            }
            return std::static_pointer_cast<Plain>(object);
        }
    }

    /// Whether a request for `requested` takes this object: the same type, `AnyAsset`, or `DataObject` for a data
    /// asset.
    bool Matches(std::type_index requested) const {
        return requested == std::type_index(typeid(AnyAsset)) || requested == type ||
               (data && requested == std::type_index(typeid(DataObject)));
    }

    struct Private {};
    AssetObject(Private, std::string name, std::type_index type) : name(std::move(name)), type(type) {}

private:
    std::string name;
    std::type_index type;
    std::shared_ptr<void> object;
    std::shared_ptr<DataObject> data;
};

} // namespace zorvan
