#pragma once

#include <memory>
#include <string>

#include "plugin2/ILandResolver.h"
#include "plugin2/ITalvekDataProcessingService.h"
#include "plugin2/IVorgang.h"
#include "varozab2/service/BasePluginService.h"

namespace varo::zab2 {

/// The data-processing service of a procedure that transmits Talvek XML data sets: `prepare`
/// reads the data headers, `process` sets the transfer header's recipient and writes the result
/// document. A service either has a fixed recipient or reads it from each data set; what it reads
/// belongs to that one transaction. Not for concurrent calls on one object.
class NdhProcessingService
    : public BasePluginService<plugin2::iface::ITalvekDataProcessingService> {
public:
    /// A service with a fixed recipient and no test-marker filter.
    NdhProcessingService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                         const std::string& empfaengerId, const std::string& empfaenger,
                         bool multiBlockAllowed);
    /// A service that reads the recipient from each data set and accepts only the test markers
    /// contained in `testMarkerFilter` (any, when it is empty).
    NdhProcessingService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                         bool multiBlockAllowed, std::string testMarkerFilter);
    ~NdhProcessingService() override;

    /// Attaches to the transaction an EmpfaengerData with the recipient, its id and whether a
    /// second data block exists. Returns 0, 610301006 for XML that cannot be read, 610301001
    /// when the recipient must be read and is missing; nothing is attached on failure.
    int prepare(plugin2::iface::IVorgang& vorgang) override;
    /// Not supported: 610001863.
    int check(plugin2::iface::IVorgang& vorgang, std::string& ergebnis) override;
    /// Not supported: 610001863.
    int checkExtended(plugin2::iface::IVorgang& vorgang, const std::string& optionen,
                      std::string& ergebnis) override;
    /// Checks what `prepare` attached, sets the transfer header's recipient and replaces
    /// `ergebnis` with the result document. Returns 0, 610001032 without recipient data,
    /// 610301110 for a second block the service does not allow, 610001025 for a test marker
    /// the filter refuses, 610001038 when no Land can be found for a federal tax-office
    /// number; on failure the transfer header and `ergebnis` stay as they were.
    int process(plugin2::iface::IVorgang& vorgang,
                const plugin2::iface::ILandResolver* landResolver, unsigned int flags,
                std::string& ergebnis) override;
    /// Not supported here: 610001863.
    int print(plugin2::iface::IVorgang& vorgang, print2::Druckparameter* druckparameter,
              print2::IPrintEngine* engine) override;

    /// Writes recipient and the id "L" into the transaction's transfer header. For the id "F"
    /// the recipient is a federal tax-office number and is replaced by the Land that
    /// `landResolver` gives for its first two digits; 610001038, with nothing written, when
    /// there is none or no resolver.
    static int setTransferHeaderRecipient(plugin2::iface::IVorgang& vorgang, std::string empfaenger,
                                          const std::string& empfaengerId,
                                          const plugin2::iface::ILandResolver* landResolver);

    bool isMultiBlockAllowed() const { return multiBlockAllowed; }
    /// The fixed recipient and its id; empty for a service that reads them from the data set.
    const std::string& getEmpfaenger() const { return empfaenger; }
    const std::string& getEmpfaengerId() const { return empfaengerId; }
    const std::string& getTestMarkerFilter() const { return testMarkerFilter; }

private:
    bool testmerkerZulaessig(plugin2::iface::IVorgang& vorgang) const;

    bool multiBlockAllowed;
    std::string empfaenger;
    std::string empfaengerId;
    std::string testMarkerFilter;
};

}  // namespace varo::zab2
