#pragma once

#include <map>
#include <string>

#include "plugin2/IEinstellungen.h"

namespace varo::host {

/// The host's settings: texts by key, read as text, number or flag. A number is a decimal int
/// with an optional sign; a flag is "true", "false", "1" or "0". Const access may be shared by
/// threads; `set` may not run beside any other call.
class VARO_HOST_API Einstellungen final : public plugin2::iface::IEinstellungen {
public:
    /// The results of the getters besides 0 (found and written).
    static constexpr int kNichtVorhanden = 1;
    static constexpr int kNichtLesbar = 2;

    Einstellungen() = default;
    ~Einstellungen() override;

    /// Sets or replaces the text of `key`.
    void set(const std::string& key, const std::string& value);

    int getString(const std::string& key, std::string& value) const override;
    int getInt(const std::string& key, int& value) const override;
    int getBool(const std::string& key, bool& value) const override;

private:
    const std::string* find(const std::string& key) const;

    std::map<std::string, std::string> werte;
};

}  // namespace varo::host
