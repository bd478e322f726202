/*
 * Gives tests the sample procedure's metadata in two forms. Musterdaten builds a finished root and
 * hands out const references into it, turning a failed path lookup into an exception.
 * Musterrecords copies the generated record arrays into vectors that a test may change before baue
 * builds a new root from them. The order is therefore copy, change, build.
 */
#pragma once

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "musterverfahren/Musterverfahren.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/metadata/struktur/MetaContainer.h"

namespace talvekrules_42_0::test {

/// The sample procedure's metadata, built as generated code builds it.
class Musterdaten {
public:
    Musterdaten()
        : cache_(musterverfahren::tabellen()), root_(musterverfahren::erzeugeMetadaten(cache_)) {}

    const MetaDatenartVZApp& root() const { return *root_; }
    const IMetaDataValidierung& meta() const { return *root_->getValidierung(); }
    const ITableCache& cache() const { return cache_; }

    /// The field of the path; fails the test's precondition when there is none.
    const MetaFeld& feld(const std::string& pfad) const {
        const MetaFeld* feld = root_->getFeldNachPfad(pfad);
        if (feld == nullptr) {
            throw std::logic_error("no field " + pfad);
        }
        return *feld;
    }

    const IMetaEntity& container(const std::string& pfad) const {
        const MetaContainer* container = root_->getContainer(pfad);
        if (container == nullptr) {
            throw std::logic_error("no container " + pfad);
        }
        return *container;
    }

private:
    // Declared before root_ because members are initialised in this order: root_ is built from the
    // cache, and it is destroyed before the cache.
    ITableCache cache_;
    std::unique_ptr<MetaDatenartVZApp> root_;
};

/// Copies of the sample's records, for tests that change or break them.
class Musterrecords {
public:
    Musterrecords() : datenart(musterverfahren::datenart()) {
        // Two end marks are in play: a null pointer closes the outer list of arrays, and a record
        // with a null pfadName closes each inner array.
        for (auto arrays = musterverfahren::felder(); *arrays != nullptr; ++arrays) {
            felder.push_back(bisEnde(*arrays, [](const auto& r) { return r.pfadName; }));
        }
        for (auto arrays = musterverfahren::regeln(); *arrays != nullptr; ++arrays) {
            regeln.push_back(bisEnde(*arrays, [](const auto& r) { return r.pfadName; }));
        }
        container = bisEnde(musterverfahren::container(), [](const auto& r) { return r.pfadName; });
    }

    /// The record of the field with that path.
    GeneratedFeldRecord& feld(const char* pfad) {
        for (auto& array : felder) {
            for (auto& record : array) {
                // The copied end record has a null pfadName, which strcmp must not receive. A
                // record whose path a test has overwritten is found only under its new path, and
                // of two equal paths the first wins.
                if (record.pfadName != nullptr && std::strcmp(record.pfadName, pfad) == 0) {
                    return record;
                }
            }
        }
        throw std::logic_error(std::string("no field record ") + pfad);
    }

    GeneratedContainerRecord& gruppe(const char* pfad) {
        for (auto& record : container) {
            if (record.pfadName != nullptr && std::strcmp(record.pfadName, pfad) == 0) {
                return record;
            }
        }
        throw std::logic_error(std::string("no container record ") + pfad);
    }

    /// A root over the records as they now stand; cache may be null.
    std::unique_ptr<MetaDatenartVZApp> baue(const ITableCache* cache) {
        // The pointer lists are rebuilt on each call, because a test may have resized or replaced
        // an array since the last one and its old data() pointer would then dangle.
        feldZeiger.clear();
        for (const auto& array : felder) {
            feldZeiger.push_back(array.data());
        }
        feldZeiger.push_back(nullptr);
        regelZeiger.clear();
        for (const auto& array : regeln) {
            regelZeiger.push_back(array.data());
        }
        regelZeiger.push_back(nullptr);
        return std::make_unique<MetaDatenartVZApp>(datenart, feldZeiger.data(), regelZeiger.data(),
                                                   container.data(), cache);
    }

    GeneratedDatenartRecord datenart;
    std::vector<std::vector<GeneratedFeldRecord>> felder;
    std::vector<std::vector<GeneratedRegelRecord>> regeln;
    std::vector<GeneratedContainerRecord> container;

private:
    // The records up to and including the one that ends the array.
    template <class Record, class Pfad>
    static std::vector<Record> bisEnde(const Record* records, Pfad pfad) {
        std::vector<Record> kopie;
        // The end record is copied before it is tested: two records and their end mark give a
        // vector of three, the end mark alone gives one. The copy is therefore never empty, and
        // its data() can be passed on as a terminated array.
        do {
            kopie.push_back(*records);
        } while (pfad(*records++) != nullptr);
        return kopie;
    }

    std::vector<const GeneratedFeldRecord*> feldZeiger;
    std::vector<const GeneratedRegelRecord*> regelZeiger;
};

}  // namespace talvekrules_42_0::test
