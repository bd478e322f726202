#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

#include "rules/api/metadata/ITableCache.h"
#include "rules/api/metadata/records/TableDescriptor.h"

namespace talvekrules_42_0::test {

/// A table cache built from readable CSV texts, compressed here as generated code would ship
/// them.
class TestTabellen {
public:
    TestTabellen(std::vector<std::pair<std::string, std::string>> tabellen)
        : tabellen_(std::move(tabellen)) {
        for (const auto& [name, csv] : tabellen_) {
            uLongf groesse = compressBound(static_cast<uLong>(csv.size()));
            std::vector<unsigned char> gepackt(groesse);
            if (compress(gepackt.data(), &groesse, reinterpret_cast<const Bytef*>(csv.data()),
                         static_cast<uLong>(csv.size())) != Z_OK) {
                throw std::runtime_error("compress failed");
            }
            gepackt.resize(groesse);
            daten_.push_back(std::move(gepackt));
        }
        for (std::size_t i = 0; i < tabellen_.size(); ++i) {
            deskriptoren_.push_back(
                {tabellen_[i].first.c_str(), static_cast<std::int32_t>(tabellen_[i].second.size()),
                 static_cast<std::int32_t>(daten_[i].size()), daten_[i].data()});
        }
        deskriptoren_.push_back({nullptr, 0, 0, nullptr});
        cache_ = std::make_unique<ITableCache>(deskriptoren_.data());
    }

    const ITableCache& cache() const { return *cache_; }

private:
    std::vector<std::pair<std::string, std::string>> tabellen_;
    std::vector<std::vector<unsigned char>> daten_;
    std::vector<TableDescriptor> deskriptoren_;
    std::unique_ptr<ITableCache> cache_;
};

}  // namespace talvekrules_42_0::test
