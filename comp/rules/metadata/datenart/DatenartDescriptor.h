#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/api/data/IIdentifier.h"

namespace talvekrules_42_0 {

/// The description of a source data type, the one values are carried from into a target data
/// type. Generated code fills it and hands it to the source constructor of MetaDatenartVZApp,
/// which copies it into its keys. It owns the identifiers of its source-field set; the root's
/// copy points to them, so the descriptor must outlive the root built from it. Read-only once
/// built; threads may share it.
class DatenartDescriptor {
public:
    /// quellfelder: items separated by ';', each a field path with its indices in square brackets
    /// separated by ',' ("/A/B[1,2];/A/C[1,1]"); the empty text for none. The unnamed 64-bit
    /// value is part of the generated call and not read.
    DatenartDescriptor(std::string datenart, std::string langName, unsigned vz,
                       std::string appVersion, std::string version, std::string branchUrsprung,
                       bool vzBasiert, bool withFkCheck, bool eXMLRootGroupLevelAsRoot,
                       std::string eXMLRootElementName, std::string eXMLSchemaSpecificationVersion,
                       std::string dvlNamespace, std::string anhaengeVersion,
                       std::string anhaengeNamespace, std::uint64_t, char dezimaltrenner,
                       const std::string& quellfelder);
    ~DatenartDescriptor();

    DatenartDescriptor(const DatenartDescriptor&) = delete;
    DatenartDescriptor& operator=(const DatenartDescriptor&) = delete;

    const std::string& getDatenart() const { return datenart_; }
    const std::string& getLangName() const { return langName_; }
    unsigned getVZ() const { return vz_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getBranchUrsprung() const { return branchUrsprung_; }
    bool isVZbasiert() const { return vzBasiert_; }
    bool isWithFkCheck() const { return withFkCheck_; }
    char getDezimaltrenner() const { return dezimaltrenner_; }
    bool iseXMLRootGroupLevelAsRoot() const { return eXMLRootGroupLevelAsRoot_; }
    const std::string& geteXMLRootElementName() const { return eXMLRootElementName_; }
    const std::string& geteXMLSchemaSpecificationVersion() const {
        return eXMLSchemaSpecificationVersion_;
    }
    const std::string& getDVLNamespace() const { return dvlNamespace_; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
    const std::string& getAnhaengeNamespace() const { return anhaengeNamespace_; }
    /// The source fields, ordered by address: two items naming one instance stay two.
    const std::set<const IIdentifier*>& getZuordnungReferenzierteQuellfelder() const {
        return quellfelder_;
    }

private:
    std::string datenart_;
    std::string langName_;
    unsigned vz_;
    std::string appVersion_;
    std::string version_;
    std::string branchUrsprung_;
    bool vzBasiert_;
    bool withFkCheck_;
    char dezimaltrenner_;
    bool eXMLRootGroupLevelAsRoot_;
    std::string eXMLRootElementName_;
    std::string eXMLSchemaSpecificationVersion_;
    std::string dvlNamespace_;
    std::string anhaengeVersion_;
    std::string anhaengeNamespace_;
    std::vector<std::unique_ptr<const IIdentifier>> besitz_;
    std::set<const IIdentifier*> quellfelder_;
};

}  // namespace talvekrules_42_0
