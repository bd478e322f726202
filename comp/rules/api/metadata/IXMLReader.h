#pragma once

namespace talvekrules_42_0 {

/// A data-set reader of generated code. The metadata root keeps one under "XMLReader" and
/// deletes it with itself; the runtime calls nothing else on it.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;

protected:
    IXMLReader() = default;
    IXMLReader(const IXMLReader&) = default;
    IXMLReader& operator=(const IXMLReader&) = default;
};

}  // namespace talvekrules_42_0
