// The interfaces' destructors live here, and with them their type information and virtual tables:
// a module finds them in the host library instead of carrying copies of its own.

#include "plugin2/IEinstellungen.h"
#include "plugin2/IFileSystemObject.h"
#include "plugin2/IHostLogger.h"
#include "plugin2/ILandResolver.h"
#include "plugin2/INutzdaten.h"
#include "plugin2/IPluginContext.h"
#include "plugin2/IPluginRegistry.h"
#include "plugin2/IProcessingInfoService.h"
#include "plugin2/ISchemaResolverService.h"
#include "plugin2/ISelectListService.h"
#include "plugin2/ISteuerfall.h"
#include "plugin2/ITalvekDataProcessingService.h"
#include "plugin2/IVorgang.h"

namespace varo::plugin2::iface {

IPluginContext::~IPluginContext() = default;
IPluginRegistry::~IPluginRegistry() = default;
IEinstellungen::~IEinstellungen() = default;
IFileSystemObject::~IFileSystemObject() = default;
IHostLogger::~IHostLogger() = default;
INutzdaten::~INutzdaten() = default;
INutzdatenblock::~INutzdatenblock() = default;
ISteuerfall::~ISteuerfall() = default;
IVorgang::~IVorgang() = default;
ILandResolver::~ILandResolver() = default;
ITalvekDataProcessingService::~ITalvekDataProcessingService() = default;
IProcessingInfoService::~IProcessingInfoService() = default;
ISchemaResolverService::~ISchemaResolverService() = default;
ISelectListService::~ISelectListService() = default;

}  // namespace varo::plugin2::iface
