#include "varoapi/XmlPlattform.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "varoapi/HostException.h"

namespace varo::host {

XmlPlattform::XmlPlattform() {
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException&) {
        throw HostException("Die XML-Bibliothek kann nicht initialisiert werden");
    }
}

XmlPlattform::~XmlPlattform() {
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace varo::host
