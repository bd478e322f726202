// Small readers the metadata tests share.

#pragma once

#include <exception>
#include <functional>
#include <string>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaEntity.h"

namespace talvekrules_42_0::test {

/// The text of the exception that `aufruf` throws, or "no exception".
inline std::string meldung(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

/// The entity's value for `key`, read with the exact type T.
template <class T>
T wert(const IMetaEntity& entity, const std::string& key) {
    return boost::any_cast<T>(entity.getWert(key));
}

}  // namespace talvekrules_42_0::test
