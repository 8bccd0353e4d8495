#pragma once
// The base of every design table: one lazily made instance per table class, filled once at start-up
// from its label's document. A table class derives from `SingletonTable<T>` (usually through `ListTable`),
// keeps a protected parameterless constructor and befriends `SingletonTable<T>` (`NORVIK_SINGLETON_TABLE`).
#include "core/Singleton.h"
#include "data/ResourceText.h"

#include "engine/json/JsonMapping.h"
#include "engine/routine/Routine.h"

#include <string>
#include <string_view>

namespace Norvik {

// What the start-up sequence drives every table through.
class ISingletonTableLoader {
public:
    virtual ~ISingletonTableLoader() = default;
    virtual std::string GetLabel() const = 0;
    // Loads the table; reports only values within percentMin..percentMax and always ends.
    virtual engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) = 0;
};

namespace singletondetail {
struct TableTag {};
}

template <class T>
class SingletonTable : public singletondetail::LazySingleton<T, singletondetail::TableTag, SingletonTable<T>> {
public:
    static constexpr std::string_view UNKNOWN = "unknown";
    static constexpr std::string_view ERROR_UNKNOWN = "unknown error";

protected:
    SingletonTable() = default;
    ~SingletonTable() = default;

    // How rows are read: missing and null members keep their defaults, unknown members are ignored.
    engine::json::MapOptions jsonWriter{};

private:
    friend class singletondetail::LazySingleton<T, singletondetail::TableTag, SingletonTable>;
    static T* Make() { return new T(); }
};

// The closing members of a table class: the protected parameterless constructor and the friendship
// through which `SingletonTable<Name>` makes the one instance.
#define NORVIK_SINGLETON_TABLE(Name) \
protected:                           \
    Name() = default;                \
    friend class SingletonTable<Name>;

// The closing members of a list table: where its rows stand (document `Label`, object `Root`, list
// `List`) and the protected constructor through which `SingletonTable` makes the one instance.
#define NORVIK_LIST_TABLE(Name, Label, Root, List)   \
public:                                              \
    static constexpr const char* kLabel = Label;     \
    static constexpr const char* kRoot = Root;       \
    static constexpr const char* kList = List;       \
                                                     \
    NORVIK_SINGLETON_TABLE(Name)

} // namespace Norvik
