#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "plugin2/ISteuerfall.h"
#include "print2/Druckparameter.h"
#include "print2/IPrintDaten.h"
#include "rules/api/display/DarstellungsInformation.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "varozab2/daten/ZABDaten.h"
#include "varozab2/print/IMetaDatenQuelle.h"

namespace varo::zab2 {

struct IndexFeldInfo;

/// What the print engine sees of one data block during one engine call: the block's values, field
/// metadata from the data type (when a metadata source is given), the case object, the print
/// parameters and the block's place in the run. Borrows the block, the source, the case object
/// and the print parameters, which must outlive it. Without a metadata source every metadata
/// question gets its neutral answer (empty text, 0, false, the value unchanged) and nothing is
/// logged. One thread at a time.
class PrintDaten final : public print2::IPrintDaten {
public:
    /// With a metadata source, the block is prepared for printing first: missing index-field
    /// values get their defaults and every value is renumbered by its index-field values, which
    /// are read in the value's own sub-area. A value keeps its sub-area unless its field maps an
    /// index level to one. The metadata's errors (bad casts, numbers that are no numbers, too
    /// short index lists) leave the constructor.
    PrintDaten(ZABDaten* block, std::uint32_t index, std::uint32_t anzahl,
               const IMetaDatenQuelle* metaQuelle, plugin2::iface::ISteuerfall* steuerfall,
               std::string ausgabeDatei, print2::Druckparameter* druckparameter);
    ~PrintDaten() override;

    PrintDaten(const PrintDaten&) = delete;
    PrintDaten& operator=(const PrintDaten&) = delete;

    std::string getWert(const print2::IPrintIdentifier* feld) const override;
    print2::IPrintDatenIterator* getIterator() const override;
    std::string getPfadText(const print2::IPrintIdentifier* feld) const override;
    std::string getSbKz(const print2::IPrintIdentifier* feld) const override;
    std::string getFeldtyp(const print2::IPrintIdentifier* feld) const override;
    std::string getSbKzEintrag(const print2::IPrintIdentifier* feld) const override;
    /// For an enumeration field its display text; exceptions of the conversion (a value that is
    /// not valid) pass to the caller.
    std::string getOberflaechenwert(const std::string& feldname,
                                    const std::string& wert) const override;
    std::string getSonderdruck(const print2::IPrintIdentifier* feld) const override;
    std::string getFormat(const print2::IPrintIdentifier* feld) const override;
    int getNachkommastellen(const print2::IPrintIdentifier* feld) const override;
    bool isErsteSeiteFeld(const print2::IPrintIdentifier* feld) const override;
    bool getOptionFlag() const override { return false; }
    bool isFeldnamenEindeutig() const override;
    plugin2::iface::ISteuerfall* getSteuerfall() const override { return steuerfall; }
    print2::Druckparameter* getDruckParameter() const override { return druckparameter; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return block; }
    bool findeFelder(const std::string& pfad,
                     std::shared_ptr<print2::IPrintDatenIterator>& treffer) const override;
    bool hatFeld(const std::string& pfad) const override;
    bool getFeldMetaInfo(const std::string& feldname, std::string& pfadName) const override;
    unsigned int getNutzdatenblockIndex() const override { return index; }
    unsigned int getNutzdatenblockAnzahl() const override { return anzahl; }
    std::string getAusgabeDatei() const override { return ausgabeDatei; }
    void setOhneSbKz(bool ohne) override { ohneSbKz = ohne; }

    /// The identifier's name. Null throws std::invalid_argument.
    virtual const std::string& getIdentifierName(const print2::IPrintIdentifier* feld) const;

private:
    using IndexFeldInfos = std::map<std::string, IndexFeldInfo>;

    const talvekrules_42_0::IMetaFeld* sucheMetaFeld(const std::string& name) const;
    /// The field's metadata, or null after reporting its absence.
    const talvekrules_42_0::IMetaFeld* metaFeldFuer(const std::string& name) const;
    template <class T>
    T feldEigenschaft(const print2::IPrintIdentifier* feld, const std::string& schluessel) const;
    std::string sbKzIndexWert(const talvekrules_42_0::IMetaFeld& meta,
                              const print2::IPrintIdentifier& feld) const;
    ZABIdentifier suchschluessel(const std::string& pfad) const;

    static void bereiteIndexFelderVor(ZABDaten& block, const IMetaDatenQuelle& quelle);
    static void sammleIndexFeldInfos(const ZABDaten& block,
                                     const talvekrules_42_0::IMetaDatenartVZApp& meta,
                                     IndexFeldInfos& infos);
    static void erfasseContainer(const ZABDaten& block, const std::string& containerPfad,
                                 const talvekrules_42_0::IMetaDatenartVZApp& meta,
                                 IndexFeldInfos& infos);
    static void ergaenzeStandardwerte(ZABDaten& block,
                                      const talvekrules_42_0::IMetaDatenartVZApp& meta,
                                      const IndexFeldInfos& infos);
    static void indiziereUm(const ZABDaten& block, ZABDaten::Felder& neueFelder,
                            IndexFeldInfos& infos, const IMetaDatenQuelle& quelle);

    ZABDaten* block;
    std::uint32_t index;
    std::uint32_t anzahl;
    const IMetaDatenQuelle* metaQuelle;
    plugin2::iface::ISteuerfall* steuerfall;
    print2::Druckparameter* druckparameter;
    std::string ausgabeDatei;
    bool ohneSbKz = false;
    talvekrules_42_0::DarstellungsInformation darstellung;
};

}  // namespace varo::zab2
