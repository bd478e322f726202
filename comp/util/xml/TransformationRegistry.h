#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/TransformationFunction.h"

namespace varo::util::xml {

/// The value transformations of one transforming read: per entry a path, taken from the
/// document element down, and the function that gives the new content of every element the
/// path matches fully; and per entry the replacements the reader wrote. One thread at a time.
class TransformationRegistry {
public:
    /// Position in the output text and length of one written replacement.
    using Replacement = std::pair<std::size_t, std::size_t>;
    /// A path text and the function for it.
    using Entry = std::pair<std::string, ITransformationFunction*>;

    TransformationRegistry() = default;
    TransformationRegistry(const TransformationRegistry&) = delete;
    TransformationRegistry& operator=(const TransformationRegistry&) = delete;

    /// Replaces the content by text; returns the entry's index.
    std::size_t add(const std::string& path, const std::string& text);
    /// Uses the caller's function, which must outlive the registry's use; it is not deleted.
    /// A null function throws std::invalid_argument.
    std::size_t add(const std::string& path, ITransformationFunction* function);

    void recordReplacement(std::size_t index, Replacement replacement);
    /// Empty for an index past the end.
    std::vector<Replacement> getReplacements(std::size_t index) const;
    /// Of the first entry with exactly this path; empty when there is none.
    std::vector<Replacement> getReplacements(const std::string& path) const;

    /// Valid until the next add.
    const std::vector<Entry>& getEntries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
    std::vector<std::vector<Replacement>> replacements_;
};

}  // namespace varo::util::xml
