#pragma once

#include "platform/DatabaseStatement.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace zorvan {

namespace detail {

template <typename M>
void ReadColumn(const DatabaseStatement& row, int column, M& out) {
    if (row.IsNull(column)) {
        return;
    }
    if constexpr (std::is_same_v<M, std::string>) {
        out = row.Text(column);
    } else if constexpr (std::is_same_v<M, bool>) {
        out = row.Int64(column) != 0;
    } else if constexpr (std::is_floating_point_v<M>) {
        out = static_cast<M>(row.Double(column));
    } else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) {
        out = static_cast<M>(row.Int64(column));
    } else {
        static_assert(sizeof(M) == 0, "a master column holds text, a number, a bool or an enumeration");
    }
}

} // namespace detail

/// What a column holds, as the database stores it: numbers, enumerations and flags as integers.
enum class ColumnKind { Integer, Real, Text };

template <typename M>
constexpr ColumnKind ColumnKindOf() {
    if constexpr (std::is_same_v<M, std::string>) {
        return ColumnKind::Text;
    } else if constexpr (std::is_floating_point_v<M>) {
        return ColumnKind::Real;
    } else {
        return ColumnKind::Integer;
    }
}

/// One column of a master record: its name in the table, what it holds and the member it fills.
template <typename T>
struct RecordColumn {
    template <typename M, typename C>
        requires std::is_base_of_v<C, T>
    RecordColumn(std::string_view name, M C::*member)
        : name(name), kind(ColumnKindOf<M>()), read([member](T& record, const DatabaseStatement& row, int column) {
              detail::ReadColumn(row, column, record.*member);
          }) {}

    std::string_view name;
    ColumnKind kind;
    std::function<void(T&, const DatabaseStatement&, int)> read;
};

/// The columns of a record class, listed once where the record is defined. The mapper fills a record from the
/// result columns of the same names; result columns the record does not list are passed over.
template <typename T>
class RecordColumns {
public:
    RecordColumns(std::initializer_list<RecordColumn<T>> list) : columns(list) {
        for (size_t i = 0; i < columns.size(); ++i) {
            byName.emplace(columns[i].name, i);
        }
    }

    const RecordColumn<T>* Find(std::string_view name) const {
        auto found = byName.find(name);
        return found == byName.end() ? nullptr : &columns[found->second];
    }

    const std::vector<RecordColumn<T>>& All() const { return columns; }

private:
    std::vector<RecordColumn<T>> columns;
    std::unordered_map<std::string_view, size_t> byName;
};

/// Reads the rows of one statement into records of `T`, matching the statement's columns by name once.
template <typename T>
class RecordReader {
public:
    explicit RecordReader(const DatabaseStatement& statement) {
        const RecordColumns<T>& columns = T::Columns();
        for (int i = 0; i < statement.ColumnCount(); ++i) {
            if (const RecordColumn<T>* column = columns.Find(statement.ColumnName(i))) {
                mapped.emplace_back(i, column);
            }
        }
    }

    void Fill(T& record, const DatabaseStatement& row) const {
        for (const auto& [index, column] : mapped) {
            column->read(record, row, index);
        }
    }

private:
    std::vector<std::pair<int, const RecordColumn<T>*>> mapped;
};

} // namespace zorvan
