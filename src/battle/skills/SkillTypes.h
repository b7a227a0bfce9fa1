#pragma once

#include "engine/scene/Reflection.h"

#include <memory>
#include <string>

namespace zorvan {

/// Registers a skill class under its name; a new asset of it starts from the class's authoring defaults (`Reset`),
/// so the fields an asset leaves out keep them.
template <typename T>
TypeInfo& RegisterSkill(TypeRegistry& registry, std::string name) {
    TypeInfo& info = registry.Register<T>(std::move(name));
    info.createData = [] {
        auto skill = std::make_shared<T>();
        skill->Reset();
        return std::shared_ptr<DataObject>(skill);
    };
    return info;
}

/// Registers the skill bases and the players' active skills for data assets by their names. Once per process.
void RegisterSkillTypes();

} // namespace zorvan
