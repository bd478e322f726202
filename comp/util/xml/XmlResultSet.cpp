/*
 * Answers queries about the matches of one parse by looking up a record and handing out its
 * ranges, decoded text or nested sets. Path overloads first turn the path into an index with
 * getIndex, and findRecord or hasResult then guards the access, so an unknown path and an index
 * past the end take the same way out. The set owns its records, but their ranges point into the
 * parsed buffer, and decoding happens anew on each call. Nested sets are built on request from
 * copies of a record's groups.
 */
#include "util/xml/XmlResultSet.h"

#include <utility>

#include <xercesc/util/PlatformUtils.hpp>

#include "util/xml/XmlEntityDecoding.h"

namespace varo::util::xml {

namespace {

// The largest std::size_t is never below records_.size(), so the bounds check in findRecord
// rejects it like any other bad index.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Needs an initialized Xerces platform, since the transcoding service and the memory manager are
// its globals. An encoding without a transcoder gives an empty handle, not an exception.
XmlTranscoderHandle makeTranscoderFor(const std::string& encoding) {
    using xercesc::XMLPlatformUtils;
    auto code = xercesc::XMLTransService::Ok;
    XmlTranscoderHandle transcoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        encoding.c_str(), code, 128, XMLPlatformUtils::fgMemoryManager));
    return code == xercesc::XMLTransService::Ok ? transcoder : XmlTranscoderHandle();
}

std::string decode(const XmlRange& range) {
    return decodeXmlText(range.data, range.length);
}

}  // namespace

XmlResultSet::ParseException::ParseException(const std::string& message)
    : std::runtime_error(message) {}

XmlResultSet::XmlResultSet() = default;

XmlResultSet::XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encoding,
                           bool encodingDeclared)
    : records_(std::move(records)),
      transcoder_(makeTranscoderFor(encoding)),
      encodingDeclared_(encodingDeclared) {
    // The matches stay usable beside the error, so callers can see hasError and hasResult both
    // true.
    if (!transcoder_) {
        errorKind_ = XmlErrorKind::EncodingError;
        errorText_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
}

// Takes over a handle that already exists and does not check it, so no transcoder is created per
// nested set and no error is set.
XmlResultSet::XmlResultSet(std::vector<XmlResultRecord> records, XmlTranscoderHandle transcoder,
                           bool encodingDeclared)
    : records_(std::move(records)),
      transcoder_(std::move(transcoder)),
      encodingDeclared_(encodingDeclared) {}

// A missing transcoder is not reported here, so the error passed in, which ended the parse, is not
// replaced by an EncodingError.
XmlResultSet::XmlResultSet(XmlErrorKind kind, std::string text,
                           std::vector<XmlResultRecord> records, const std::string& encoding,
                           bool encodingDeclared)
    : records_(std::move(records)),
      errorText_(std::move(text)),
      errorKind_(kind),
      transcoder_(makeTranscoderFor(encoding)),
      encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(XmlErrorKind kind, std::string text, bool encodingDeclared)
    : errorText_(std::move(text)), errorKind_(kind), encodingDeclared_(encodingDeclared) {}

std::size_t XmlResultSet::getIndex(const std::string& path) const {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // The path is set only when a record is bound during the parse, so a request that never
        // matched cannot be found by its path, only by its index. Of two requests with the same
        // path, the first bound one is returned.
        if (records_[i].requestPath && *records_[i].requestPath == path) {
            return i;
        }
    }
    return kNotFound;
}

const XmlResultRecord* XmlResultSet::findRecord(std::size_t index) const {
    return index < records_.size() ? &records_[index] : nullptr;
}

// True guarantees both a valid index and at least one range, which is what lets the callers below
// use records_[index] and front() without further checks.
bool XmlResultSet::hasResult(std::size_t index) const {
    return getMatchCount(index) > 0;
}

bool XmlResultSet::hasResult(const std::string& path) const {
    return hasResult(getIndex(path));
}

std::size_t XmlResultSet::getMatchCount(std::size_t index) const {
    const auto* record = findRecord(index);
    return record == nullptr ? 0 : record->ranges.size();
}

std::size_t XmlResultSet::getMatchCount(const std::string& path) const {
    return getMatchCount(getIndex(path));
}

bool XmlResultSet::getFirstRange(std::size_t index, const char*& data, std::size_t& length) const {
    if (!hasResult(index)) {
        return false;
    }
    const auto& range = records_[index].ranges.front();
    // The bytes are not null-terminated at the end of the match; data is only meaningful together
    // with length.
    data = range.data;
    length = range.length;
    return true;
}

bool XmlResultSet::getFirstRange(const std::string& path, const char*& data,
                                 std::size_t& length) const {
    return getFirstRange(getIndex(path), data, length);
}

std::vector<XmlRange> XmlResultSet::getRanges(std::size_t index) const {
    const auto* record = findRecord(index);
    // The list is a copy, but its entries still point into the parsed buffer.
    return record == nullptr ? std::vector<XmlRange>() : record->ranges;
}

std::vector<XmlRange> XmlResultSet::getRanges(const std::string& path) const {
    return getRanges(getIndex(path));
}

bool XmlResultSet::getElementRange(std::size_t index, std::size_t match, const char*& data,
                                   std::size_t& length) const {
    // hasResult comes first because it also proves the index valid. For an attribute match the
    // call succeeds with a length of 0, so success alone does not mean there is an element to
    // read.
    if (!hasResult(index) || match >= records_[index].elementRanges.size()) {
        return false;
    }
    const auto& range = records_[index].elementRanges[match];
    data = range.data;
    length = range.length;
    return true;
}

bool XmlResultSet::getElementRange(const std::string& path, std::size_t match, const char*& data,
                                   std::size_t& length) const {
    return getElementRange(getIndex(path), match, data, length);
}

std::string XmlResultSet::getValue(std::size_t index) const {
    try {
        return hasResult(index) ? decode(records_[index].ranges.front()) : std::string();
    } catch (ParseException& error) {
        // Catching by reference and rethrowing with a bare throw passes on the same exception
        // object, so the path set here reaches the caller. getXPath cannot throw for the index,
        // because decoding starts only after hasResult accepted it.
        error.xpath = getXPath(index);
        throw;
    }
}

std::string XmlResultSet::getValue(const std::string& path) const {
    try {
        const auto index = getIndex(path);
        return hasResult(index) ? decode(records_[index].ranges.front()) : std::string();
    } catch (ParseException& error) {
        error.xpath = path;
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(std::size_t index) const {
    std::vector<std::string> values;
    if (const auto* record = findRecord(index)) {
        values.reserve(record->ranges.size());
        for (const auto& range : record->ranges) {
            // An exception from one match abandons the whole list, including the values already
            // decoded.
            values.push_back(decode(range));
        }
    }
    return values;
}

std::vector<std::string> XmlResultSet::getValues(const std::string& path) const {
    return getValues(getIndex(path));
}

XmlResultSet XmlResultSet::subResultSet(const std::vector<XmlResultRecord>& group) const {
    // The group is copied with everything nested in it, so the new set does not depend on this
    // one's lifetime. An error of this set is not passed on: the new one starts with NoError.
    return {group, transcoder_, encodingDeclared_};
}

std::vector<XmlResultSet> XmlResultSet::getSubResults(std::size_t index) const {
    std::vector<XmlResultSet> sets;
    if (const auto* record = findRecord(index)) {
        // Groups come in the order the parse appended them; an unknown request or one without
        // child requests gives an empty list.
        for (const auto& group : record->subResults) {
            sets.push_back(subResultSet(group));
        }
    }
    return sets;
}

std::vector<XmlResultSet> XmlResultSet::getSubResults(const std::string& path) const {
    return getSubResults(getIndex(path));
}

XmlResultSet XmlResultSet::getSubResult(std::size_t index) const {
    const auto* record = findRecord(index);
    // NoResults means that there is no group at all. A match in which no child request matched
    // still has a group, and its set carries no error but answers hasResult with false for every
    // index.
    if (record == nullptr || record->subResults.empty()) {
        return {XmlErrorKind::NoResults, "No results", encodingDeclared_};
    }
    return subResultSet(record->subResults.front());
}

XmlResultSet XmlResultSet::getSubResult(const std::string& path) const {
    return getSubResult(getIndex(path));
}

std::vector<XmlNamespaceMap> XmlResultSet::getNamespaceDeclarations(std::size_t index) const {
    const auto* record = findRecord(index);
    // Entry i belongs to match i of getRanges, and is an empty map when that element declared
    // nothing.
    return record == nullptr ? std::vector<XmlNamespaceMap>() : record->namespaceDeclarations;
}

std::vector<XmlNamespaceMap> XmlResultSet::getNamespaceDeclarations(const std::string& path) const {
    return getNamespaceDeclarations(getIndex(path));
}

std::string XmlResultSet::getXPath(std::size_t index) const {
    // Unlike the other queries, this one uses at(), so kNotFound from getIndex must not be passed
    // on unchecked.
    const auto& path = records_.at(index).requestPath;
    return path ? *path : std::string();
}

}  // namespace varo::util::xml
