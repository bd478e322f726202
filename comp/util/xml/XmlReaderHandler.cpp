/*
 * Turns the parser's events into matches and, when an output is given, into the transformed copy.
 * startElement opens a level in each of the context's stacks (path, sibling counters, open
 * elements, namespaces) and endElement closes it, so the four must stay in step, also across
 * calls. Ranges are cut from the caller's document with the parser's offsets, not from its decoded
 * text. Copying is lazy: copyPosition_ marks how far the document has been dealt with, and bytes
 * are written only when a replaced element opens or closes.
 */
#include "util/xml/XmlReaderHandler.h"

#include <algorithm>
#include <string>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/xml/XmlTagScanner.h"

namespace varo::util::xml {

XmlReaderHandler::XmlReaderHandler(const char* data, std::size_t length, const XPathQuery& root,
                                   const std::string& stopPath, XmlReaderContext& context,
                                   TransformationRegistry& registry, std::string* output)
    : document_(data, length),
      context_(context),
      entityGuard_(document_, context.transcoder),
      rootState_(buildRequestStates(root, rootRecord_, earlyStopAllowed_)),
      stopSteps_(parseXPath(stopPath)),
      registry_(registry),
      output_(output) {
    rootRecord_.requestPath = std::make_shared<const std::string>(root.getPath());
    linkRequestStates(rootState_);
    attributesMatter_ = mayMatchAttributes(rootState_);
    // Index i here is entry i of the registry, and writeReplacement relies on that, so the entries
    // must not change during the parse.
    for (const auto& entry : registry_.getEntries()) {
        transformationSteps_.push_back(parseXPath(entry.first));
    }
}

std::uint64_t XmlReaderHandler::offsetNow() const {
    // With a skipped mark of 3 bytes, parser offset 7 is document offset 10. The upper limit keeps
    // later substr calls from starting past the end, which would throw.
    const auto offset = context_.parser->getSrcOffset() + context_.inputOffset;
    return std::min<std::uint64_t>(offset, document_.size());
}

XmlNamespaceMap& XmlReaderHandler::topNamespaces() {
    return context_.namespaceDeclarations.back();
}

bool XmlReaderHandler::recordAndCheck(const XmlMatch& match) {
    // recordMatch stands first so that it runs for every candidate; the walk over all requests
    // follows only when it returns true and an early stop is allowed.
    return recordMatch(rootState_, match) && earlyStopAllowed_ && allRequestsSatisfied(rootState_);
}

void XmlReaderHandler::startElement(const XMLCh* const, const XMLCh* const localName,
                                    const XMLCh* const, const xercesc::Attributes& attributes) {
    if (context_.openElements.size() >= kMaxDepth) {
        throw XmlReaderHandlerException("Die XML-Daten sind tiefer als " +
                                        std::to_string(kMaxDepth) + " Ebenen verschachtelt");
    }
    transcodeInto(localName, context_.transcoder, name_);
    // The counter is read at the parent's level, before push() opens the level for this element's
    // children; swapped, siblings would not be counted together.
    context_.currentPath.push(name_, context_.siblingCounters.count(name_), XPathStepKind::Element);
    context_.siblingCounters.push();
    const auto tagEnd = offsetNow();
    const auto tagStart = findTagStart(document_, tagEnd);
    context_.openElements.push_back({tagEnd, tagStart});
    if (entityGuard_.defaultsDeclared()) {
        countReceivedDefaults(attributes, tagStart, tagEnd);
    }

    const bool stopHere =
        !stopSteps_.empty() && isFullXPathMatch(stopSteps_, context_.currentPath.steps());
    // Runs before the children's map is added, so topNamespaces() is still the map that
    // startPrefixMapping filled with this element's own declarations. A stop path match skips the
    // attributes.
    stop_ = stopHere || (attributesMatter_ && matchAttributes(attributes, tagStart, tagEnd));
    // The map for the declarations of the children goes on even when the parse stops here, so
    // that a later call over the same context finds the levels in step with the open elements.
    context_.namespaceDeclarations.emplace_back();
    if (!stop_ && output_ != nullptr) {
        copyStartTags(tagEnd);
    }
}

void XmlReaderHandler::countReceivedDefaults(const xercesc::Attributes& attributes,
                                             std::uint64_t tagStart, std::uint64_t tagEnd) {
    // The parser lists the attributes of the tag first; what follows came from the defaults.
    XmlTagScanner scanner(document_.substr(tagStart, tagEnd - tagStart));
    XmlRange value;
    // For a tag with x="1" and a declared default y="abc" the list has two attributes and the tag
    // one value: inTag becomes 1 and received becomes 3.
    XMLSize_t inTag = 0;
    while (inTag < attributes.getLength() && scanner.nextValue(value)) {
        ++inTag;
    }
    std::size_t received = 0;
    for (auto i = inTag; i < attributes.getLength(); ++i) {
        received += xercesc::XMLString::stringLen(attributes.getValue(i));
    }
    entityGuard_.countReceivedDefaults(received);
}

bool XmlReaderHandler::matchAttributes(const xercesc::Attributes& attributes,
                                       std::uint64_t tagStart, std::uint64_t tagEnd) {
    XmlTagScanner scanner(document_.substr(tagStart, tagEnd - tagStart));
    const XmlRange noElement{document_.data(), 0};
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        XmlRange value;
        if (!scanner.nextValue(value)) {
            // Defaults of a document type declaration are not in the tag; they stay unmatched.
            return false;
        }
        transcodeInto(attributes.getLocalName(i), context_.transcoder, name_);
        context_.currentPath.push(name_, -1, XPathStepKind::Attribute);
        // Kept in a variable so that the attribute step is popped before either way out; otherwise
        // the path would keep it for the elements that follow.
        const bool satisfied =
            recordAndCheck({context_.currentPath.steps(), &topNamespaces(), value, noElement});
        context_.currentPath.pop();
        if (satisfied) {
            return true;
        }
    }
    return false;
}

void XmlReaderHandler::copyStartTags(std::uint64_t tagEnd) {
    // Inside a replaced element nothing is copied or matched. Zero can mean "none" because an open
    // element has a depth of at least 1.
    if (replacedDepth_ != 0) {
        return;
    }
    for (const auto& steps : transformationSteps_) {
        if (isFullXPathMatch(steps, context_.currentPath.steps())) {
            // Writes everything up to and including the start tag; the content is held back until
            // the end tag. A second matching entry finds copyPosition_ at tagEnd and adds nothing.
            if (copyPosition_ < tagEnd) {
                output_->append(document_.substr(copyPosition_, tagEnd - copyPosition_));
                copyPosition_ = tagEnd;
            }
            replacedDepth_ = context_.currentPath.size();
        }
    }
}

void XmlReaderHandler::endElement(const XMLCh* const, const XMLCh* const,
                                  const XMLCh* const qualifiedName) {
    if (context_.openElements.empty()) {
        return;
    }
    const auto open = context_.openElements.back();
    const auto tagEnd = offsetNow();
    const auto tagStart = findTagStart(document_, tagEnd);
    // An empty-element tag starts before its own content start: its content is empty.
    const auto contentLength = tagStart > open.contentStart ? tagStart - open.contentStart : 0;
    // Drops the children's map, which brings the element's own declarations back to the top for
    // the match below. The document level is kept, as topNamespaces() needs one map.
    if (context_.namespaceDeclarations.size() > 1) {
        context_.namespaceDeclarations.pop_back();
    }
    const XmlRange content{document_.data() + open.contentStart, contentLength};
    const XmlRange element{document_.data() + open.elementStart,
                           tagEnd - std::min(open.elementStart, tagEnd)};
    if (recordAndCheck({context_.currentPath.steps(), &topNamespaces(), content, element})) {
        stop_ = true;
    }
    context_.openElements.pop_back();
    // Done even when the parse stops here, since the start tag may be written already and its
    // content held back. The path is popped afterwards because the replacement is matched against
    // it.
    if (output_ != nullptr) {
        writeTransformedContent(qualifiedName, tagStart, tagEnd);
    }
    context_.currentPath.pop();
    context_.siblingCounters.pop();
}

void XmlReaderHandler::writeTransformedContent(const XMLCh* qualifiedName, std::uint64_t tagStart,
                                               std::uint64_t tagEnd) {
    const auto depth = context_.currentPath.size();
    // With an element replaced at depth 2, end tags at depth 3 and below it return here; the one
    // at depth 2 goes on and clears the mark.
    if (replacedDepth_ != 0 && depth != replacedDepth_) {
        return;
    }
    replacedDepth_ = 0;
    // Set once a replacement has turned an empty-element tag into a start and an end tag.
    std::size_t endTagLength = 0;
    for (std::size_t i = 0; i < transformationSteps_.size(); ++i) {
        if (isFullXPathMatch(transformationSteps_[i], context_.currentPath.steps())) {
            writeReplacement(i, qualifiedName, tagStart, tagEnd, endTagLength);
        }
    }
}

void XmlReaderHandler::writeReplacement(std::size_t entry, const XMLCh* qualifiedName,
                                        std::uint64_t tagStart, std::uint64_t tagEnd,
                                        std::size_t& endTagLength) {
    // The first entry gets the raw bytes between the tags. It moves copyPosition_ to tagStart, so
    // a further entry for the same element gets an empty string.
    const auto content =
        copyPosition_ < tagStart
            ? std::string(document_.substr(copyPosition_, tagStart - copyPosition_))
            : std::string();
    const auto replacement = registry_.getEntries()[entry].second->apply(content);
    auto& output = *output_;
    TransformationRegistry::Replacement written{output.size(), replacement.size()};
    // Equality covers an element with both tags and nothing between them. The end tag is left to
    // the next copy.
    if (tagStart >= copyPosition_) {
        output += replacement;
        copyPosition_ = tagStart;
    } else if (endTagLength > 0) {
        // A later entry for the same opened tag: its text follows the earlier ones, as it does
        // for an element written with both tags.
        written.first = output.size() - endTagLength;
        output.insert(written.first, replacement);
    } else if (const auto slash = findEmptyTagSlash(output);
               !replacement.empty() && slash != std::string::npos) {
        // An empty-element tag, which its start has copied already, opens up around the text.
        transcodeInto(qualifiedName, context_.transcoder, name_);
        // With "T" for an empty-element tag named a, the slash is at 2 in an output holding just
        // that tag: the output is cut there and "T" starts at 3. endTagLength is 1 + 3 = 4, so a
        // further "U" goes in at 8 - 4 = 4, right behind "T".
        output.resize(slash);
        output += '>' + replacement + "</" + name_ + '>';
        endTagLength = name_.size() + 3;
        copyPosition_ = tagEnd;
        written.first = slash + 1;
    } else {
        // An empty replacement leaves the tag as it is and endTagLength at 0, so a later entry can
        // still open it.
        written.second = 0;
    }
    registry_.recordReplacement(entry, written);
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    // Arrives before startElement of the same element, so the entry lands in the map opened by the
    // parent; endPrefixMapping removes it after endElement.
    topNamespaces()[transcodeToString(prefix, context_.transcoder, TranscodeMode::Lenient)] =
        transcodeToString(uri, context_.transcoder, TranscodeMode::Lenient);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
    topNamespaces().erase(transcodeToString(prefix, context_.transcoder, TranscodeMode::Lenient));
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error) {
    // Throwing carries the error out of the parser's step to runXmlReader, which makes the
    // SyntaxError result.
    throw error;
}

void XmlReaderHandler::internalEntityDecl(const XMLCh* const name, const XMLCh* const value) {
    entityGuard_.checkInternalEntity(name, value);
}

void XmlReaderHandler::attributeDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                     const XMLCh* const, const XMLCh* const value) {
    entityGuard_.noteAttributeDeclaration(value);
}

}  // namespace varo::util::xml
