/*
 * Generates the functions that read reflected fields and call reflected methods. Register enters a
 * type in the registry and runs its Reflect, where Field picks a Reader by the member's type and
 * Method stores a binder. The results are type-erased: instances travel as void*, and wrappers
 * cast them back to the declaring type and step to the member before a Reader sees it. Readers of
 * references and event bindings queue work that keeps the field's address, so a filled object must
 * not move until the deferred work has run.
 */
#pragma once

// Template parts of Reflection.h: how each kind of field is read.

#include "engine/scene/BuildContext.h"
#include "engine/scene/Object.h"

#include <concepts>

namespace zorvan {

template <typename T>
class TypeBuilder;

// An inherited Reflect that takes the base's builder does not satisfy this, because a TypeBuilder
// of the derived class does not convert to one of the base. Such a class needs a Reflect of its
// own.
template <typename T>
concept Reflectable = requires(TypeBuilder<T>& builder) { T::Reflect(builder); };

// The codec must return exactly std::string, where an empty result means success.
template <typename V>
concept TextField = requires(std::string_view text, V& value, BuildContext& context) {
    { FieldCodec<V>::Parse(text, value, context) } -> std::same_as<std::string>;
};

/// Fills `instance` of `type` from the attributes and child elements of `node`; `skip` names an attribute that is
/// not a field (a component's `style`).
void ReadFields(const TypeInfo& type, void* instance, const pugi::xml_node& node, BuildContext& context,
                const char* skip = nullptr);
/// Creates the data object that `node` names by its element name, filled from it; null after an error.
std::shared_ptr<DataObject> ReadDataObject(const pugi::xml_node& node, BuildContext& context);
/// Finds the object at `path` from `from`: child names separated by '/', ".." for the parent, "" for itself.
Object* ResolveObjectPath(Object& from, std::string_view path);
/// Resolves "Type.Method(args)" or "Method(args)" against the components of `from` and its parents.
std::string BindMethodCall(Object& from, std::string_view call, TypeRegistry& registry, std::function<void()>& out);
/// Splits "a;b;c" into trimmed, non-empty parts.
std::vector<std::string> SplitList(std::string_view text, char separator = ';');

namespace reflection {

// The general case, for single values and records; the specialisations below take over for
// references, events, lists and data objects. The void* is the address of the field itself, not of
// the object around it.
template <typename V>
struct Reader {
    static V& Of(void* field) { return *static_cast<V*>(field); }
    /// A type may be written both ways: as an attribute's text and as a child element with fields of its own.
    static void Add(FieldInfo& field) {
        static_assert(TextField<V> || Reflectable<V>, "this field type cannot be read from a template");
        if constexpr (TextField<V>) {
            field.fromText = [](void* instance, std::string_view text, BuildContext& context) {
                return FieldCodec<V>::Parse(text, Of(instance), context);
            };
        }
        if constexpr (Reflectable<V>) {
            field.fromNode = [](void* instance, const pugi::xml_node& node, BuildContext& context) {
                // Looked up when a template is read, not when the field is declared, so a record
                // type may be registered after the type that contains it.
                const TypeInfo* type = context.registry.Find<V>();
                if (!type) {
                    return std::string("record type is not registered");
                }
                // Problems inside the record go straight to the context, so the empty result below
                // does not mean that its fields were free of errors.
                ReadFields(*type, instance, node, context);
                return std::string();
            };
        }
    }
};

template <typename R>
concept Referenceable = std::same_as<R, Object> || std::derived_from<R, Component>;

/// The object at `path` from `from`, or the first component of type R on it.
template <Referenceable R>
R* ResolveTarget(Object& from, const std::string& path) {
    Object* target = ResolveObjectPath(from, path);
    if constexpr (std::is_same_v<R, Object>) {
        return target;
    } else {
        return target ? target->GetComponent<R>() : nullptr;
    }
}

template <Referenceable R>
std::string MissingTarget(const std::string& path) {
    return std::is_same_v<R, Object> ? "no object at '" + path + "'" : "no such component at '" + path + "'";
}

// A reference is resolved in a deferred step, since its path may lead to an object or component
// that has not been built yet. An empty path means the object being built, or a component on it.
template <Referenceable R>
struct Reader<Ref<R>> {
    static Ref<R>& Of(void* field) { return *static_cast<Ref<R>*>(field); }
    static void Add(FieldInfo& field) {
        field.fromText = [](void* instance, std::string_view text, BuildContext& context) {
            if (!context.object) {
                return std::string("references are only allowed in templates");
            }
            // The object, a copy of the path and the field's address are captured by value,
            // because the context moves on to other objects before the step runs. The weak ref
            // covers the object being destroyed in between.
            Ref<Object> self(context.object);
            std::string path(text);
            context.Defer([self, path, instance]() -> std::string {
                R* target = self ? ResolveTarget<R>(*self, path) : nullptr;
                if (!target) {
                    return MissingTarget<R>(path);
                }
                Of(instance) = Ref<R>(target);
                return {};
            });
            return std::string();
        };
    }
};

template <Referenceable R>
struct Reader<std::vector<Ref<R>>> {
    static std::vector<Ref<R>>& Of(void* field) { return *static_cast<std::vector<Ref<R>>*>(field); }
    static void Add(FieldInfo& field) {
        field.fromText = [](void* instance, std::string_view text, BuildContext& context) {
            if (!context.object) {
                return std::string("references are only allowed in templates");
            }
            Ref<Object> self(context.object);
            auto paths = SplitList(text);
            // Sized up front so that a result lands at its path's index whatever happens to the
            // others. If the second of three paths fails, the list still has three entries and
            // entry 1 stays empty.
            Of(instance).assign(paths.size(), Ref<R>());
            for (size_t i = 0; i < paths.size(); ++i) {
                std::string path = paths[i];
                context.Defer([self, path, instance, i]() -> std::string {
                    R* target = self ? ResolveTarget<R>(*self, path) : nullptr;
                    if (!target) {
                        return MissingTarget<R>(path);
                    }
                    Of(instance)[i] = Ref<R>(target);
                    return {};
                });
            }
            return std::string();
        };
    }
};

// One event may be bound to several calls separated by semicolons, which leaves commas free for
// arguments. The calls are queued one by one, so a bad one does not stop the rest.
template <typename... Args>
struct Reader<Delegate<Args...>> {
    static Delegate<Args...>& Of(void* field) { return *static_cast<Delegate<Args...>*>(field); }
    static void Add(FieldInfo& field) {
        field.fromText = [](void* instance, std::string_view text, BuildContext& context) {
            Object* from = context.object;
            if (!from) {
                return std::string("event bindings are only allowed in templates");
            }
            Ref<Object> self(from);
            // Kept as a pointer in the queued step, so the registry must still exist when deferred
            // work runs.
            TypeRegistry* registry = &context.registry;
            for (const std::string& call : SplitList(text)) {
                context.Defer([self, call, instance, registry]() -> std::string {
                    std::function<void()> bound;
                    if (!self) {
                        return "object went away";
                    }
                    if (auto error = BindMethodCall(*self, call, *registry, bound); !error.empty()) {
                        return error;
                    }
                    // The event's own arguments are ignored; the method runs with the constants
                    // written in the template.
                    Of(instance).AddBinding([bound](Args...) { bound(); });
                    return {};
                });
            }
            return std::string();
        };
    }
};

template <typename V>
struct Reader<std::vector<V>> {
    static std::vector<V>& Of(void* field) { return *static_cast<std::vector<V>*>(field); }
    static void Add(FieldInfo& field) {
        if constexpr (TextField<V>) {
            // "1, 2, 3" as text, or one <Item value="..."/> per element.
            field.fromText = [](void* instance, std::string_view text, BuildContext& context) {
                auto& list = Of(instance);
                // Replaces earlier content, such as a default. A part that fails to parse ends the
                // reading and leaves the values before it in the list.
                list.clear();
                for (const std::string& part : SplitList(text, ',')) {
                    V value{};
                    if (auto error = FieldCodec<V>::Parse(part, value, context); !error.empty()) {
                        return error;
                    }
                    list.push_back(std::move(value));
                }
                return std::string();
            };
        }
        field.fromNode = [](void* instance, const pugi::xml_node& node, BuildContext& context) {
            auto& list = Of(instance);
            // Every item is read where it stays: references inside a record are bound later, to its address.
            size_t count = 0;
            for (pugi::xml_node item : node.children()) {
                // Adds 1 for an element and 0 for another kind of node, so the count matches the
                // items visited by the second loop, which skips the same nodes.
                count += item.type() == pugi::node_element;
            }
            list.clear();
            // The items are freshly default-constructed, so a record field that the element leaves
            // out has its default and not a value from an earlier read.
            list.resize(count);
            size_t index = 0;
            for (pugi::xml_node item : node.children()) {
                if (item.type() != pugi::node_element) {
                    continue;
                }
                context.At(item);
                size_t at = index++;
                // The record form wins when a type can be read both ways. The item's element name
                // is not checked in either form.
                if constexpr (Reflectable<V>) {
                    const TypeInfo* type = context.registry.Find<V>();
                    if (!type) {
                        return std::string("record type is not registered");
                    }
                    ReadFields(*type, &list[at], item, context);
                } else if constexpr (TextField<V>) {
                    V value{};
                    // A missing `value` attribute reads as empty text. Unlike the comma-separated
                    // form, a failed item is reported here and the loop goes on, so later items
                    // keep their places.
                    if (auto error = FieldCodec<V>::Parse(item.attribute("value").value(), value, context);
                        !error.empty()) {
                        context.Error(error);
                    }
                    list[at] = std::move(value);
                } else {
                    static_assert(sizeof(V) == 0, "this list cannot be read from a template");
                }
            }
            return std::string();
        };
    }
};

template <typename B>
    requires std::derived_from<B, DataObject>
struct Reader<std::vector<std::shared_ptr<B>>> {
    static std::vector<std::shared_ptr<B>>& Of(void* field) {
        return *static_cast<std::vector<std::shared_ptr<B>>*>(field);
    }
    static void Add(FieldInfo& field) {
        field.fromNode = [](void* instance, const pugi::xml_node& node, BuildContext& context) {
            auto& list = Of(instance);
            list.clear();
            for (pugi::xml_node item : node.children()) {
                if (item.type() != pugi::node_element) {
                    continue;
                }
                // The element name picks the concrete class, so one list can mix types derived
                // from B. The list may grow while it is read, because the objects live on the heap
                // and only the pointers to them move.
                auto created = ReadDataObject(item, context);
                auto typed = std::dynamic_pointer_cast<B>(created);
                // A null `created` was already reported by ReadDataObject; this catches a known
                // data type that is not a B.
                if (created && !typed) {
                    context.Error(std::string("'") + item.name() + "' does not belong in this list");
                }
                if (typed) {
                    list.push_back(std::move(typed));
                }
            }
            return std::string();
        };
    }
};

template <typename B>
    requires std::derived_from<B, DataObject>
struct Reader<std::shared_ptr<B>> {
    static std::shared_ptr<B>& Of(void* field) { return *static_cast<std::shared_ptr<B>*>(field); }
    static void Add(FieldInfo& field) {
        field.fromNode = [](void* instance, const pugi::xml_node& node, BuildContext& context) {
            // Only the first child element is used. With none, the field becomes null, so an empty
            // element clears a default.
            pugi::xml_node item = node.first_child();
            while (item && item.type() != pugi::node_element) {
                item = item.next_sibling();
            }
            if (!item) {
                Of(instance) = nullptr;
                return std::string();
            }
            auto typed = std::dynamic_pointer_cast<B>(ReadDataObject(item, context));
            // Covers an unknown type as well as one that is not a B; the field keeps its earlier
            // value.
            if (!typed) {
                return std::string("'") + item.name() + "' does not fit this field";
            }
            Of(instance) = std::move(typed);
            return std::string();
        };
    }
};

// Converts one method argument with the same codecs as fields. The scratch context is discarded on
// return, so the value and the returned error are what the caller gets.
template <typename V>
std::string ParseArgument(const std::string& text, V& out) {
    BuildContext scratch(TypeRegistry::Instance(), {});
    return FieldCodec<std::decay_t<V>>::Parse(text, out, scratch);
}

} // namespace reflection

template <typename T>
TypeInfo& TypeRegistry::Register(std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    if constexpr (std::derived_from<T, Component>) {
        // Abstract types and those without a default constructor are registered without a creator;
        // they can still serve as a base or be named in a method call.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->createComponent = [] { return std::unique_ptr<Component>(new T()); };
        }
        // Gives null when the component is not a T, which BindMethodCall relies on to skip it. The
        // void* holds a T* and must be cast back to exactly that: with several bases, the
        // Component part may sit at another address.
        info->fromComponent = [](Component& component) -> void* { return dynamic_cast<T*>(&component); };
    } else if constexpr (std::derived_from<T, DataObject>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->createData = [] { return std::shared_ptr<DataObject>(std::make_shared<T>()); };
        }
        info->fromData = [](DataObject& data) -> void* { return dynamic_cast<T*>(&data); };
    }
    // Moving the unique_ptr into the map leaves the TypeInfo where it is, so this reference and
    // the pointer in `byType` stay valid.
    TypeInfo& result = *info;
    byType[std::type_index(typeid(T))] = info.get();
    byName[name] = std::move(info);
    if constexpr (Reflectable<T>) {
        TypeBuilder<T> builder(result);
        T::Reflect(builder);
    }
    return result;
}

template <typename T>
template <typename B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    // Copies what the base has at this moment, so the base must be registered, with its fields in
    // place, before the derived type.
    const TypeInfo* base = TypeRegistry::Instance().Find<B>();
    if (!base) {
        throw std::logic_error("register the base of " + info.name + " first");
    }
    // Casting T* to B* shifts the address when B is not at the start of T. Passing the void* on
    // unchanged would make the base's wrappers read the wrong memory.
    auto up = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
    for (const FieldInfo& field : base->fields) {
        FieldInfo copy = field;
        // Wrapped only when present: a wrapper around an empty function would itself count as set
        // and pass the checks in ReadFields.
        if (field.fromText) {
            copy.fromText = [up, inner = field.fromText](void* instance, std::string_view text, BuildContext& context) {
                return inner(up(instance), text, context);
            };
        }
        if (field.fromNode) {
            copy.fromNode = [up, inner = field.fromNode](void* instance, const pugi::xml_node& node,
                                                         BuildContext& context) {
                return inner(up(instance), node, context);
            };
        }
        info.fields.push_back(std::move(copy));
    }
    for (const MethodInfo& method : base->methods) {
        MethodInfo copy = method;
        // The conversion to B* happens at binding, so the bound call that comes back already
        // points at the base part.
        copy.bind = [up, inner = method.bind](void* instance, const std::vector<std::string>& args,
                                              std::string& error) { return inner(up(instance), args, error); };
        info.methods.push_back(std::move(copy));
    }
    return *this;
}

template <typename T>
template <typename V>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, V T::*member, bool required) {
    FieldInfo reader;
    reflection::Reader<V>::Add(reader);
    // The reader works on the field itself; the wrappers find it inside the instance.
    FieldInfo field;
    field.name = std::move(name);
    field.required = required;
    // An absent form stays empty here too, which is how ReadFields tells that a field cannot be
    // read that way.
    if (reader.fromText) {
        field.fromText = [member, inner = reader.fromText](void* instance, std::string_view text,
                                                           BuildContext& context) {
            // With an instance at address 1000 and the member 16 bytes into T, the reader receives
            // 1016.
            return inner(&(static_cast<T*>(instance)->*member), text, context);
        };
    }
    if (reader.fromNode) {
        field.fromNode = [member, inner = reader.fromNode](void* instance, const pugi::xml_node& node,
                                                           BuildContext& context) {
            return inner(&(static_cast<T*>(instance)->*member), node, context);
        };
    }
    info.fields.push_back(std::move(field));
    return *this;
}

template <typename T>
template <typename... Args>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, void (T::*method)(Args...)) {
    MethodInfo info;
    info.name = name;
    info.bind = [method, name](void* instance, const std::vector<std::string>& args,
                               std::string& error) -> std::function<void()> {
        // Must come before the conversion below, which indexes `args` once per parameter without a
        // bounds check.
        if (args.size() != sizeof...(Args)) {
            error =
                name + " takes " + std::to_string(sizeof...(Args)) + " argument(s), not " + std::to_string(args.size());
            return {};
        }
        // Decayed types give the tuple its own copies, so a parameter declared as const
        // std::string& has something to refer to whenever the binding runs.
        std::tuple<std::decay_t<Args>...> values;
        size_t index = 0;
        // The comma fold runs left to right, so args[index++] pairs arguments with parameters in
        // order, and the first error skips the remaining ones. For a method taking (int, float),
        // "3" goes to the first value and "0.5" to the second.
        std::apply(
            [&](auto&... value) {
                ((error.empty() ? (error = reflection::ParseArgument(args[index++], value), 0) : 0), ...);
            },
            values);
        if (!error.empty()) {
            return {};
        }
        T* target = static_cast<T*>(instance);
        // `auto... value` makes fresh copies, so a method that changes its parameters does not
        // alter the next call. The target is a raw pointer; the check that it is still alive is
        // added by BindMethodCall.
        return [target, method, values] { std::apply([&](auto... value) { (target->*method)(value...); }, values); };
    };
    // `this->` is needed because the local `info` hides the member.
    this->info.methods.push_back(std::move(info));
    return *this;
}

} // namespace zorvan
