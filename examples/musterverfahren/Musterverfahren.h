#pragma once

#include <memory>
#include <vector>

#include "rules/api/metadata/records/GeneratedContainerRecord.h"
#include "rules/api/metadata/records/GeneratedDatenartRecord.h"
#include "rules/api/metadata/records/GeneratedFeldRecord.h"
#include "rules/api/metadata/records/GeneratedRegelRecord.h"
#include "rules/api/metadata/records/TableDescriptor.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"

// A sample procedure, written by hand the way a generator writes one: the records of one
// made-up data type, "Spendenmeldung", in which a club reports the donations it received.
//
//   /Verein                       the club, one form; one field of every format code
//   /Spenden                      one form of up to three sub-areas (USB), numbered by
//                                 /Spenden/Nummer
//     /Spenden/Spender            repeated up to 99 times; index field Name; sorted by Name
//       /Spenden/Spender/Zuwendung    repeated up to 12 times; sorted by Datum, latest first
//
// Every field value has one index per group and one for its row, so a donation's amount is
// /Spenden/Spender/Zuwendung/Betrag[form, donor, donation, row]. Everything here is constant data
// that lives as long as the program; the root built from it borrows it. A procedure's author starts
// from erzeugeMetadaten.

namespace musterverfahren {

using namespace talvekrules_42_0;

/// The data type's own record.
const GeneratedDatenartRecord& datenart();
/// The container records, parents before children, ended by a record without path.
const GeneratedContainerRecord* container();
/// The field records: arrays per group, the list ended by a null pointer.
const GeneratedFeldRecord* const* felder();
/// The rule records, grouped as the fields are.
const GeneratedRegelRecord* const* regeln();
/// The compressed reference tables, ended by a descriptor without data.
const TableDescriptor* tabellen();

/// The local mandatory-field rules, matched with the query object meta.
std::vector<MetaLokalePflichtInfo> lokalePflichtregeln(const IMetaDataValidierung* meta);

/// The procedure's metadata with its allowed characters and local mandatory-field rules, built the
/// way generated code builds it. The cache must hold the procedure's tables and outlive the root.
std::unique_ptr<MetaDatenartVZApp> erzeugeMetadaten(const ITableCache& cache);

}  // namespace musterverfahren
