#pragma once

namespace talvekrules_42_0 {

/// A data-set writer of generated code. The metadata root keeps one under "XMLWriter" and
/// deletes it with itself; the runtime calls nothing else on it.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

protected:
    IXMLWriter() = default;
    IXMLWriter(const IXMLWriter&) = default;
    IXMLWriter& operator=(const IXMLWriter&) = default;
};

}  // namespace talvekrules_42_0
