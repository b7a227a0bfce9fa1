#pragma once

#include <string>
#include <vector>

namespace zorvan {

class Object;
class World;

/// A named set of root objects, loaded and unloaded as one. The world also keeps one persistent scene for objects
/// that survive scene loads.
class Scene {
public:
    Scene(World& world, std::string name, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    bool IsPersistent() const { return persistent; }
    const std::vector<Object*>& Roots() const { return roots; }

    /// The root with this name, or null.
    Object* FindRoot(const std::string& rootName) const;

private:
    friend class Object;
    friend class World;

    World& world;
    std::string name;
    bool persistent;
    std::vector<Object*> roots; // owned
};

} // namespace zorvan
