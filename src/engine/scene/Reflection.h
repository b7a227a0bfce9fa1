#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zorvan {

class BuildContext;
class Object;

/// Base of data classes that templates and data assets create by name and hold through a base pointer, such as
/// the steps of a tween sequence or the actions of a skill.
class DataObject {
public:
    virtual ~DataObject() = default;
    /// A deep copy, with the same concrete type.
    virtual std::shared_ptr<DataObject> CloneData() const = 0;
};

/// Adds `CloneData` to a data class through its copy constructor.
template <typename Derived, typename Base = DataObject>
class CloneableData : public Base {
public:
    using Base::Base;
    std::shared_ptr<DataObject> CloneData() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

/// One field of a reflected type, read from an attribute or from a child element.
struct FieldInfo {
    std::string name;
    bool required = false;
    /// Reads `text` into the field of `instance` (a pointer to the declaring type). Returns an error or "".
    std::function<std::string(void* instance, std::string_view text, BuildContext& context)> fromText;
    /// Reads a child element (lists and nested records); absent for fields that are only text.
    std::function<std::string(void* instance, const pugi::xml_node& node, BuildContext& context)> fromNode;
};

/// A method that a template may bind an event to, with constant arguments given as text.
struct MethodInfo {
    std::string name;
    /// Checks and converts the arguments once, at binding time; the result calls the method on `instance`.
    std::function<std::function<void()>(void* instance, const std::vector<std::string>& args, std::string& error)> bind;
};

struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Components: a new instance, and the instance's address as the declaring type.
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<void*(Component&)> fromComponent;
    /// Data classes derived from DataObject: a new instance, and its address as the declaring type.
    std::function<std::shared_ptr<DataObject>()> createData;
    std::function<void*(DataObject&)> fromData;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

/// Every type that templates and data assets may name, by name.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <typename T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }

    /// Registers T under `name`; T describes itself in `static void Reflect(TypeBuilder<T>&)`.
    template <typename T>
    TypeInfo& Register(std::string name);
    /// Registers T under `name` unless it is registered already, so that registration functions may overlap.
    template <typename T>
    void RegisterOnce(std::string name) {
        if (!Find<T>()) {
            Register<T>(std::move(name));
        }
    }

    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Brings in the fields and methods of a registered base class.
    template <typename B>
    TypeBuilder& Base();

    template <typename V>
    TypeBuilder& Field(std::string name, V T::*member, bool required = false);
    TypeBuilder& Required() {
        info.fields.back().required = true;
        return *this;
    }

    template <typename... Args>
    TypeBuilder& Method(std::string name, void (T::*method)(Args...));

private:
    TypeInfo& info;
};

} // namespace zorvan

#include "engine/scene/ReflectionImpl.h"
