#pragma once

#include "data/master/MasterData.h"

#include <algorithm>

namespace zorvan {

/// The cache of a table whose rows can be switched off. Whole-table reads see only rows whose `IsAvailable` is 1;
/// `Get` of one id takes any row whose flag is not 0.
template <typename T>
class MasterDataWithAvailableFlag : public MasterData<T> {
public:
    using Row = typename MasterData<T>::Row;
    using MasterData<T>::MasterData;

    void LoadAllToMemory() override { this->LoadFrom(Table()); }

    Row Get(int id) override {
        if (const Row* cached = this->Find(id)) {
            return *cached;
        }
        Row row = this->ById(id);
        if (row && row->IsAvailable == 0) {
            row = nullptr;
        }
        this->Store(id, row);
        return row;
    }

    /// The cached entries of `ids` from the last id to the first, then the available rows of the other ids in the
    /// cache's order after loading the whole table. `ids` is left as it was.
    std::vector<Row> Get(const std::vector<int>& ids) override {
        std::vector<Row> rows;
        std::vector<int> missing(ids);
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
            if (const Row* cached = this->Find(*it)) {
                rows.push_back(*cached);
                missing.erase(std::find(missing.begin(), missing.end(), *it));
            }
        }
        if (missing.empty()) {
            return rows;
        }
        LoadAllToMemory();
        for (const auto& [id, row] : this->dic) {
            if (row && row->IsAvailable == 1 && std::find(missing.begin(), missing.end(), row->Id) != missing.end()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    /// The rows whose `IsAvailable` is 1.
    TableQuery<T> Table() override { return MasterData<T>::Table().Where("IsAvailable", "=", int64_t{1}); }
};

} // namespace zorvan
