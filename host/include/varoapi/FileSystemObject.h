#pragma once

#include <string>

#include "plugin2/IFileSystemObject.h"

namespace varo::host {

/// A file of the local file system, named in backslash or slash form. One thread at a time.
class VARO_HOST_API FileSystemObject final : public plugin2::iface::IFileSystemObject {
public:
    FileSystemObject() = default;
    ~FileSystemObject() override;

    const std::string& getPath() const override { return pfad; }
    void setPath(const std::string& neuerPfad) override { pfad = neuerPfad; }
    bool readFile(std::string& inhalt) const override;

private:
    std::string pfad;
};

}  // namespace varo::host
