#pragma once

#include <stdexcept>
#include <string>

#include <boost/any.hpp>

// Reading the parameters of the assignment keys. Stateless.
namespace talvekrules_42_0 {

/// The parameter as exactly T, else std::runtime_error with the text.
template <class T>
T parameterAls(const boost::any& parameter, const std::string& meldung) {
    const T* wert = boost::any_cast<T>(&parameter);
    if (wert == nullptr) {
        throw std::runtime_error(meldung);
    }
    return *wert;
}

/// "Der <position> zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ <typ> sein."
inline std::string typText(const char* position, const char* typ) {
    return std::string("Der ") + position +
           " zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ " + typ + " sein.";
}

}  // namespace talvekrules_42_0
