#pragma once

#include <array>

namespace varo::talvekqdm {

/// The facts of the procedure that the module announces to the host.
inline constexpr const char* kVerfahren = "TalvekQDM";
inline constexpr const char* kProduktVersion = "35, 4, 6, 0";
inline constexpr const char* kDateiVersion = "2022, 2, 20, 1";
/// The plug-in type the module provides.
inline constexpr int kPluginTyp = 2;

inline constexpr const char* kRootSchema = "talvek11_bisNH_extern.xsd";
inline constexpr const char* kInterfaceVersion = "TalvekXML-Schnittstelle_2022.1.0.0";

/// The fixed recipient of every transmission.
inline constexpr const char* kEmpfaenger = "CS";
inline constexpr const char* kEmpfaengerId = "L";

/// A service the module registers, by id and the name of its getter export.
struct Dienst {
    int id;
    const char* getterName;
};

/// The services in the order of their registration.
inline constexpr std::array<Dienst, 4> kDienste{{
    {4, "varo_plugin_get_processing_info_service_qdm"},
    {7, "varo_plugin_get_schema_resolver_service_qdm"},
    {2, "varo_plugin_get_talvekdataprocessing_service"},
    {1, "varo_plugin_get_select_listservice_qdm"},
}};

}  // namespace varo::talvekqdm
