/*
 * Keeps the tree of objects and their components, and tells the world when activation changes. An
 * object is linked twice, by its parent pointer and by its place in the list that Siblings
 * returns, and SetParent changes both together. Whether it is active in the hierarchy is not
 * stored but found by walking up, so SetActive and SetParent compare it before and after a change
 * and call ActivationChanged when it differs.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {

Object::Object(World& world, std::string name) : name(std::move(name)), world(world) {}

// Children go before this object's own components. The object is not taken out of its parent's
// list or its scene's roots here.
Object::~Object() {
    for (Object* child : children) {
        delete child;
    }
}

// SetParent clears the scene pointer of an object that gets a parent, so the root is asked.
Scene* Object::GetScene() const {
    const Object* root = this;
    while (root->parent) {
        root = root->parent;
    }
    return root->scene;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* node = this; node; node = node->parent) {
        if (!node->activeSelf) {
            return false;
        }
    }
    return true;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    bool nowActive = ActiveInHierarchy();
    // Under an inactive parent nothing is reported; the flag takes effect when the parent turns
    // active.
    if (wasActive != nowActive) {
        ActivationChanged(nowActive);
    }
}

void Object::ActivationChanged(bool nowActive) {
    // Copy: hooks may add components or children while we walk.
    std::vector<Component*> own;
    own.reserve(components.size());
    for (const auto& component : components) {
        own.push_back(component.get());
    }
    for (Component* component : own) {
        if (component->destroying) {
            continue;
        }
        if (nowActive) {
            world.ActivateComponent(*component);
        } else {
            world.DeactivateComponent(*component);
        }
    }
    std::vector<Ref<Object>> kids(children.begin(), children.end());
    for (const Ref<Object>& child : kids) {
        // A child that is off by itself saw no change, so its subtree is skipped. The second test
        // skips one whose state a hook has meanwhile changed again.
        if (child && child->activeSelf && child->ActiveInHierarchy() == nowActive) {
            child->ActivationChanged(nowActive);
        }
    }
}

// An object without a parent must have a scene.
std::vector<Object*>& Object::Siblings() {
    return parent ? parent->children : scene->roots;
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == parent) {
        return;
    }
    for (Object* node = newParent; node; node = node->parent) {
        if (node == this) {
            return; // would make a loop
        }
    }
    glm::vec3 position = transform.Position();
    glm::quat rotation = transform.Rotation();
    glm::vec3 scale = transform.LossyScale();
    bool wasActive = ActiveInHierarchy();

    auto& from = Siblings();
    from.erase(std::find(from.begin(), from.end(), this));
    // Looked up while the old parent is still linked, as the scene is reached through it.
    Scene* targetScene = newParent ? nullptr : GetScene();
    parent = newParent;
    if (newParent) {
        scene = nullptr;
        newParent->children.push_back(this);
    } else {
        scene = targetScene;
        scene->roots.push_back(this);
    }
    if (keepWorld) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        glm::vec3 parentScale = newParent ? newParent->transform.LossyScale() : glm::vec3(1);
        // A world scale of 2 under a parent scaled 4 becomes a local scale of 0.5.
        transform.SetLocalScale(scale / parentScale);
    }
    transform.Invalidate();
    // Refs, because one callback may remove a component that is still waiting for its own.
    std::vector<Ref<Component>> own(components.size());
    std::transform(components.begin(), components.end(), own.begin(), [](auto& c) { return Ref<Component>(c.get()); });
    for (auto& component : own) {
        if (component && component->awoken) {
            world.Guard(*component, "OnTransformParentChanged", [&] { component->OnTransformParentChanged(); });
        }
    }
    bool nowActive = ActiveInHierarchy();
    if (activeSelf && wasActive != nowActive) {
        ActivationChanged(nowActive);
    }
}

int Object::SiblingIndex() const {
    auto& list = const_cast<Object*>(this)->Siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// The index counts places after this object is taken out: in A, B, C, moving A to 1 gives B, A, C.
// A negative or too large index means the end, which SetAsLastSibling relies on.
void Object::SetSiblingIndex(int index) {
    auto& list = Siblings();
    list.erase(std::find(list.begin(), list.end(), this));
    if (index < 0 || index > static_cast<int>(list.size())) {
        index = static_cast<int>(list.size());
    }
    list.insert(list.begin() + index, this);
}

Object& Object::CreateChild(std::string childName) {
    return world.CreateObject(std::move(childName), this);
}

// An empty path gives this object, and empty parts are skipped. The first child with a matching
// name is followed, with no return to a later one of the same name.
Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        const Object* next = nullptr;
        for (Object* child : node->children) {
            if (child->name == part && !child->destroying) {
                next = child;
                break;
            }
        }
        node = next;
    }
    return const_cast<Object*>(node);
}

Object* Object::FindDescendant(std::string_view childName, bool includeInactive) const {
    for (Object* child : children) {
        // With `includeInactive` off, an inactive child hides its whole subtree.
        if (child->destroying || (!includeInactive && !child->activeSelf)) {
            continue;
        }
        if (child->name == childName) {
            return child;
        }
        if (Object* found = child->FindDescendant(childName, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// The root's own name comes first, whereas Find starts at the children of the object it is called
// on.
std::string Object::Path() const {
    std::string path;
    for (const Object* node = this; node; node = node->parent) {
        path.insert(0, "/" + node->name);
    }
    return path;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    AttachComponent(std::move(component));
    return added;
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& added = *component;
    components.push_back(std::move(component));
    // Told last, so that whatever the world runs finds the owner set and the component in the
    // list.
    world.ComponentAttached(added);
}

} // namespace zorvan
