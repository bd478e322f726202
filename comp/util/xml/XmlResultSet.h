#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/xml/XmlTranscoding.h"

namespace varo::util::xml {

/// Why a selective read ended early, or NoError.
enum class XmlErrorKind : std::uint32_t {
    NoError = 0,
    EncodingError = 1,
    ParserError = 2,
    SyntaxError = 3,
    HandlerError = 4,
    NoResults = 5,
};

/// Bytes of the buffer that was handed to the parse call.
struct XmlRange {
    const char* data = nullptr;
    std::size_t length = 0;
};

/// Namespace prefix to namespace name, as declared on one element.
using XmlNamespaceMap = std::map<std::string, std::string>;

/// The matches of one request at one level of a result.
struct XmlResultRecord {
    /// The request's own path text; absent until the request first matched at this level.
    std::shared_ptr<const std::string> requestPath;
    /// Per match: an element's content (markup included) or an attribute's quoted value.
    std::vector<XmlRange> ranges;
    /// Per match: the declarations made on the matched element (for an attribute, its element).
    std::vector<XmlNamespaceMap> namespaceDeclarations;
    /// Path texts of the child requests, shared by the records of the sub-result groups.
    std::vector<std::shared_ptr<const std::string>> childRequestPaths;
    /// One group per match of a request with child requests, one record per child request.
    /// A deque, so that records stay where they are while groups are appended during a parse.
    std::deque<std::vector<XmlResultRecord>> subResults;
    /// Per match: the whole element; for an attribute a range of length 0 at the buffer start.
    std::vector<XmlRange> elementRanges;
};

/// What one selective read of an XML document returns: per request of one level of the
/// request tree the ranges where it matched, the sub-results of the next level, and the error
/// that ended the parse, if any. Values are decoded on demand from the caller's buffer, which
/// must stay alive and unchanged as long as this set, a copy or a sub-result set is queried.
///
/// A value; copies share the transcoder and the path texts. Queries change nothing, so threads
/// may query one set at the same time.
class XmlResultSet {
public:
    /// Raised by getValue and getValues for a character reference without digits.
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message);
        /// The request path text; filled in by getValue.
        std::string xpath;
    };

    XmlResultSet();
    /// Sets EncodingError, keeping the records, when no transcoder exists for encoding.
    XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encoding,
                 bool encodingDeclared);
    /// For sub-result sets.
    XmlResultSet(std::vector<XmlResultRecord> records, XmlTranscoderHandle transcoder,
                 bool encodingDeclared);
    XmlResultSet(XmlErrorKind kind, std::string text, std::vector<XmlResultRecord> records,
                 const std::string& encoding, bool encodingDeclared);
    XmlResultSet(XmlErrorKind kind, std::string text, bool encodingDeclared);

    bool hasError() const { return errorKind_ != XmlErrorKind::NoError; }
    XmlErrorKind getErrorKind() const { return errorKind_; }
    std::string getErrorText() const { return errorText_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

    /// The index of the first record whose request path equals path; all bits set for none.
    std::size_t getIndex(const std::string& path) const;

    // Each query has a twin taking the request path; an unknown path acts like an index past
    // the end, which gives the "nothing" answer of the query.
    bool hasResult(std::size_t index) const;
    bool hasResult(const std::string& path) const;
    std::size_t getMatchCount(std::size_t index) const;
    std::size_t getMatchCount(const std::string& path) const;
    /// False, leaving the outputs untouched, when there is no match.
    bool getFirstRange(std::size_t index, const char*& data, std::size_t& length) const;
    bool getFirstRange(const std::string& path, const char*& data, std::size_t& length) const;
    std::vector<XmlRange> getRanges(std::size_t index) const;
    std::vector<XmlRange> getRanges(const std::string& path) const;
    /// The whole element of match number match; false when there is no such match.
    bool getElementRange(std::size_t index, std::size_t match, const char*& data,
                         std::size_t& length) const;
    bool getElementRange(const std::string& path, std::size_t match, const char*& data,
                         std::size_t& length) const;

    /// The decoded first match; empty without a match or for a malformed reference. Throws
    /// ParseException, with the request path filled in.
    std::string getValue(std::size_t index) const;
    std::string getValue(const std::string& path) const;
    /// Every match decoded; throws ParseException with an empty path.
    std::vector<std::string> getValues(std::size_t index) const;
    std::vector<std::string> getValues(const std::string& path) const;

    /// One set per sub-result group of the request.
    std::vector<XmlResultSet> getSubResults(std::size_t index) const;
    std::vector<XmlResultSet> getSubResults(const std::string& path) const;
    /// The first group's set, or a set with NoResults.
    XmlResultSet getSubResult(std::size_t index) const;
    XmlResultSet getSubResult(const std::string& path) const;

    std::vector<XmlNamespaceMap> getNamespaceDeclarations(std::size_t index) const;
    std::vector<XmlNamespaceMap> getNamespaceDeclarations(const std::string& path) const;

    /// The request path of the record; empty before its first match. Throws std::out_of_range
    /// for an index past the end.
    std::string getXPath(std::size_t index) const;

private:
    const XmlResultRecord* findRecord(std::size_t index) const;
    XmlResultSet subResultSet(const std::vector<XmlResultRecord>& group) const;

    std::vector<XmlResultRecord> records_;
    std::string errorText_;
    XmlErrorKind errorKind_ = XmlErrorKind::NoError;
    XmlTranscoderHandle transcoder_;
    bool encodingDeclared_ = false;
};

}  // namespace varo::util::xml
