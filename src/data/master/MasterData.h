#pragma once

#include "core/OrderedMap.h"
#include "data/master/TableQuery.h"

#include <memory>
#include <utility>
#include <vector>

namespace zorvan {

/// The read-through cache of one master table, keyed by `Id`. Rows are read one id at a time and kept, a miss
/// too (as an empty entry), until `UnLoad`; `LoadAllToMemory` reads the whole table once. Of rows with the same
/// `Id` the first one read wins, and entries keep the order in which they were cached. Rows are shared with every
/// caller and outlive the cache.
template <typename T>
class MasterData {
public:
    using Row = std::shared_ptr<const T>;

    explicit MasterData(DatabaseSource source) : source(std::move(source)) {}
    virtual ~MasterData() = default;

    /// Reads every row of `Table()` into the cache, once. Ids already cached keep their entry.
    virtual void LoadAllToMemory() { LoadFrom(Table()); }

    /// The row of `id`, or null; read once, then answered from the cache.
    virtual Row Get(int id) {
        if (const Row* cached = Find(id)) {
            return *cached;
        }
        Row row = ById(id);
        Store(id, row);
        return row;
    }

    /// The rows of `ids` in their order; an id given twice gives its row twice. An id that was never cached and
    /// has no row adds nothing; one whose miss is cached adds an empty entry.
    virtual std::vector<Row> Get(const std::vector<int>& ids) {
        std::vector<Row> rows;
        for (int id : ids) {
            if (const Row* cached = Find(id)) {
                rows.push_back(*cached);
                continue;
            }
            if (Row row = ById(id)) {
                Store(id, row);
                rows.push_back(std::move(row));
            }
        }
        return rows;
    }

    /// All rows of the table.
    virtual TableQuery<T> Table() { return TableQuery<T>(source); }

    virtual void UnLoad() {
        dic.clear();
        isLoaded = false;
    }

    /// Every cached row after `LoadAllToMemory`, in the cache's order. Cached misses are left out.
    std::vector<Row> GetAll() {
        LoadAllToMemory();
        std::vector<Row> rows;
        rows.reserve(dic.size());
        for (const auto& [id, row] : dic) {
            if (row) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    bool IsExist(int id) { return Get(id) != nullptr; }

protected:
    const Row* Find(int id) const {
        auto found = dic.find(id);
        return found == dic.end() ? nullptr : &found->second;
    }

    /// Adds an entry for `id` unless it has one already.
    void Store(int id, Row row) { dic.try_emplace(id, std::move(row)); }

    /// The first row of the whole table with this id, whatever its flag.
    Row ById(int id) { return MasterData::Table().Where("Id", "=", int64_t{id}).First(); }

    void LoadFrom(const TableQuery<T>& query) {
        if (isLoaded) {
            return;
        }
        // Rows added before a failure stay; the next call reads the table again and skips them.
        query.ForEach([&](std::shared_ptr<T> row) {
            int id = row->Id;
            Store(id, std::move(row));
        });
        isLoaded = true;
    }

    DatabaseSource source;
    /// One entry per id asked for or loaded; a null entry records a miss.
    OrderedMap<int, Row> dic;
    /// True once the whole table has been read into `dic`.
    bool isLoaded = false;
};

} // namespace zorvan
