#pragma once

#include <string>
#include <utility>

namespace varo::util::xml {

/// Gives the replacement for the content of one element when the reader writes a transformed
/// copy of a document.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    /// content is the element's content as it stands in the document, markup included.
    virtual std::string apply(const std::string& content) = 0;
};

/// Replaces every content by one fixed text.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
    std::string apply(const std::string&) override { return text_; }

private:
    std::string text_;
};

}  // namespace varo::util::xml
