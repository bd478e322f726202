#include "rules/api/check/ValidierungsModus.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace talvekrules_42_0 {

ValidierungsModus::ValidierungsModus()
    : referenzzeit(boost::posix_time::second_clock::local_time()) {}

const ValidierungsModus& ValidierungsModus::getDefault() {
    static const ValidierungsModus standard;
    return standard;
}

}  // namespace talvekrules_42_0
