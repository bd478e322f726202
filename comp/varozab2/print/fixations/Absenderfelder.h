#pragma once

#include <string>

namespace varo::print2::businesslogic {

/// The names of the data fields that make up a sender's name, phone and e-mail, for
/// `BaseFixation2::exportAbsenderAusDaten`. Which name fields are read depends on its kind of
/// name; `name3`, `name6` and `name7` are carried for the procedures that fill them but not read.
struct AbsenderNamensfelder {
    std::string name1;
    std::string name2;
    std::string name3;
    std::string name4;
    std::string name5;
    std::string name6;
    std::string name7;
    std::string telefon;
    std::string email;
};

/// The names of the data fields of one form of a sender's address: street line, postcode and
/// town, a part printed before the postcode, and the post-office box. `zusatz` is carried but
/// not read.
struct AbsenderAnschriftfelder {
    std::string strasse;
    std::string hausnummer;
    std::string hausnummerZusatz;
    std::string zusatz;
    std::string plz;
    std::string ort;
    std::string vorPlz;
    std::string postfach;
};

}  // namespace varo::print2::businesslogic
