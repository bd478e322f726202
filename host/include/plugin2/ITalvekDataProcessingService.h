#pragma once

#include <string>

#include "plugin2/HostApi.h"
#include "print2/PrintDeclarations.h"

namespace varo::plugin2::iface {

class ILandResolver;
class IPluginContext;
class IVorgang;

/// Service 2 of a procedure: prepares a data set for transmission and prints its protocol. Made
/// by the module's getter, owned and deleted by the host. Transactions and other host objects
/// are borrowed for one call. Not for concurrent calls.
class VARO_HOST_API ITalvekDataProcessingService {
public:
    static constexpr int kServiceId = 2;

    virtual ~ITalvekDataProcessingService();

    /// Reads what the transmission needs from the data set and attaches it to the transaction.
    /// Returns 0 or a result code.
    virtual int prepare(IVorgang& vorgang) = 0;
    /// A check of the data set; returns 0 or a result code, and on 0 replaces `ergebnis` with
    /// the result document.
    virtual int check(IVorgang& vorgang, std::string& ergebnis) = 0;
    /// A check of the data set with options of the host; as `check`.
    virtual int checkExtended(IVorgang& vorgang, const std::string& optionen,
                              std::string& ergebnis) = 0;
    /// Completes the transmission that `prepare` started on the same transaction: sets the
    /// transfer header's recipient and, on 0, replaces `ergebnis` with the result document.
    /// `landResolver` may be null; `flags` are the host's and unused by this interface's
    /// contract.
    virtual int process(IVorgang& vorgang, const ILandResolver* landResolver, unsigned int flags,
                        std::string& ergebnis) = 0;
    /// Has `engine` print the transaction's protocol. `druckparameter` is handed on to the
    /// engine unread and may be null.
    virtual int print(IVorgang& vorgang, print2::Druckparameter* druckparameter,
                      print2::IPrintEngine* engine) = 0;
    /// The context the service was created with; owned by the service.
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContext() const = 0;
};

}  // namespace varo::plugin2::iface
