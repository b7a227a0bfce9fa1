#pragma once

#include "data/master/RecordColumns.h"
#include "platform/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvan {

/// Gives the connection a query runs on; opened on first use by the owner of the caches.
using DatabaseSource = std::function<Database&()>;

/// A query over the table of record class `T`, narrowed by column, operator and value. Column names must be
/// columns of `T` and operators comparisons; values are always bound, never written into the SQL text.
template <typename T>
class TableQuery {
public:
    explicit TableQuery(DatabaseSource source) : source(std::move(source)) {}

    /// This query narrowed further: rows whose `column` compares with `value` by `op` ("=", "==", "!=", "<>",
    /// "<", "<=", ">", ">="). Throws `std::invalid_argument` for another column or operator.
    TableQuery Where(std::string_view column, std::string_view op, DatabaseValue value) const {
        if (T::Columns().Find(column) == nullptr) {
            throw std::invalid_argument(fmt::format("Table {} has no column {}", T::TableName, column));
        }
        static constexpr std::array<std::string_view, 8> operators{"=", "==", "!=", "<>", "<", "<=", ">", ">="};
        if (std::find(operators.begin(), operators.end(), op) == operators.end()) {
            throw std::invalid_argument(fmt::format("Unsupported operator \"{}\" on {}.{}", op, T::TableName, column));
        }
        TableQuery narrowed = *this;
        narrowed.conditions.push_back({std::string(column), std::string(op), std::move(value)});
        return narrowed;
    }

    /// Calls `fn` with each row, in the database's order. The statement is released when this returns or throws.
    void ForEach(const std::function<void(std::shared_ptr<T>)>& fn) const { Run(fn, false); }

    std::vector<std::shared_ptr<const T>> ToList() const {
        std::vector<std::shared_ptr<const T>> rows;
        Run([&](std::shared_ptr<T> row) { rows.push_back(std::move(row)); }, false);
        return rows;
    }

    /// The first row, or null.
    std::shared_ptr<const T> First() const {
        std::shared_ptr<const T> first;
        Run([&](std::shared_ptr<T> row) { first = std::move(row); }, true);
        return first;
    }

private:
    struct Condition {
        std::string column;
        std::string op;
        DatabaseValue value;
    };

    void Run(const std::function<void(std::shared_ptr<T>)>& fn, bool firstOnly) const {
        std::string sql = fmt::format("SELECT * FROM {}", Database::QuoteName(T::TableName));
        for (size_t i = 0; i < conditions.size(); ++i) {
            sql += fmt::format("{} {} {} ?{}", i == 0 ? " WHERE" : " AND", Database::QuoteName(conditions[i].column),
                               conditions[i].op, i + 1);
        }
        if (firstOnly) {
            sql += " LIMIT 1";
        }
        DatabaseStatement statement = source().Prepare(sql);
        for (size_t i = 0; i < conditions.size(); ++i) {
            statement.Bind(static_cast<int>(i + 1), conditions[i].value);
        }
        RecordReader<T> reader(statement);
        while (statement.Step()) {
            auto row = std::make_shared<T>();
            reader.Fill(*row, statement);
            fn(std::move(row));
        }
    }

    DatabaseSource source;
    std::vector<Condition> conditions;
};

} // namespace zorvan
