#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class World;
class Scene;

/// A thing in a scene: a name, a transform, an ordered list of children and a list of components. Parents own
/// their children; scenes own the roots. Everyone else holds a `Ref<Object>`.
class Object : public Referable {
public:
    Object(World& world, std::string name);
    ~Object() override;

    std::string name;
    std::string tag;
    /// Bit index of the camera layer this object draws on.
    int layer = 0;
    Transform transform{*this};

    World& GetWorld() const { return world; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    bool IsDestroying() const { return destroying; }

    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    Object* Child(size_t index) const { return index < children.size() ? children[index] : nullptr; }
    size_t ChildCount() const { return children.size(); }
    /// Moves this object under `newParent` (null: to the root of its scene). With `keepWorld` the world position,
    /// rotation and scale stay as they were.
    void SetParent(Object* newParent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    /// Creates an empty child object at the end of the children.
    Object& CreateChild(std::string childName);

    /// Follows a path of child names separated by '/', as "Panel/Button/Label"; inactive children count.
    Object* Find(std::string_view path) const;
    /// The first descendant with this name, depth first in hierarchy order.
    Object* FindDescendant(std::string_view childName, bool includeInactive = true) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    /// Adds a component made elsewhere, such as by a template.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T& GetOrAddComponent();
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Path from the scene root, as "/Units/PlayerUnit".
    std::string Path() const;

private:
    friend class World;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> component);
    void ActivationChanged(bool nowActive);
    std::vector<Object*>& Siblings();

    World& world;
    Scene* scene = nullptr;
    Object* parent = nullptr;
    std::vector<Object*> children; // owned: deleted with this object
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool destroying = false;
};

template <typename T, typename... Args>
T& Object::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    AttachComponent(std::move(component));
    return result;
}

template <typename T>
T* Object::GetComponent() const {
    for (const auto& component : components) {
        if (!component->destroying) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <typename T>
T& Object::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) {
        return *existing;
    }
    return AddComponent<T>();
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (Object* child : children) {
        if (includeInactive || child->activeSelf) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) {
        return found;
    }
    auto visit = [&](auto& self, const Object& node) -> void {
        for (const auto& component : node.components) {
            if (!component->destroying) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    found.push_back(typed);
                }
            }
        }
        for (Object* child : node.children) {
            if (includeInactive || child->activeSelf) {
                self(self, *child);
            }
        }
    };
    visit(visit, *this);
    return found;
}

template <typename T>
T* Object::GetComponentInParent() const {
    for (const Object* node = this; node; node = node->parent) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

} // namespace zorvan
