#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// A file that the host reads for a module. Made by the host's file factory and deleted by the
/// module. Paths keep their backslash form; the host turns the separators when it opens the file.
/// One thread at a time.
class VARO_HOST_API IFileSystemObject {
public:
    virtual ~IFileSystemObject();

    /// Valid until the next `setPath` or the object's end.
    virtual const std::string& getPath() const = 0;
    virtual void setPath(const std::string& pfad) = 0;
    /// Replaces `inhalt` with the whole file and returns true; false when the file cannot be read
    /// to its end, with `inhalt` unspecified.
    virtual bool readFile(std::string& inhalt) const = 0;
};

}  // namespace varo::plugin2::iface
