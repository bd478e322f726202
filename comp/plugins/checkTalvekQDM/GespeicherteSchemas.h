#pragma once

namespace varo::zab2 {
class BaseResolverService;
}  // namespace varo::zab2

namespace varo::talvekqdm {

/// Enters the procedure's eight stored XML schema documents into `service`.
void registerGespeicherteSchemas(zab2::BaseResolverService& service);

}  // namespace varo::talvekqdm
