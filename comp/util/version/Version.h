#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace varo::util {

/// A version of four components, read from free text ("35, 4, 6, 0", "35.4.6.0" and "v35-4-6-0"
/// read alike) and written in the text form of the module's version records. Components are
/// signed 16-bit values. A value; not shared between threads.
class Version {
public:
    /// Four components 0; not valid.
    Version();
    /// Not valid: only parse sets that.
    Version(short major, short minor, short release, short build);
    explicit Version(const std::string& text);
    /// A null pointer counts as empty.
    explicit Version(const char* text);
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;
    virtual ~Version();

    /// Replaces the components by the runs of digits in the text. A run above 32767 ends the
    /// reading; fewer than four components are padded with zeros. True, and valid, when at
    /// least four were read. Components beyond the fourth are kept but never used.
    bool parse(const std::string& text);
    bool isValid() const { return valid; }
    /// The components as read; at least four.
    const std::vector<short>& getComponents() const { return components; }

    /// "35, 4, 6, 0"; the empty text when the first four components are all 0.
    std::string toString() const;

    /// -1, 0 or 1 by the first of the four component pairs that differ.
    static int compare(const Version& a, const Version& b);

    void setMajor(short value) { components[0] = value; }
    void setMinor(short value) { components[1] = value; }
    void setRelease(short value) { components[2] = value; }
    void setBuild(short value) { components[3] = value; }

private:
    bool valid;
    std::vector<short> components;
};

std::ostream& operator<<(std::ostream& out, const Version& version);
bool operator==(const Version& a, const Version& b);
bool operator!=(const Version& a, const Version& b);
bool operator<(const Version& a, const Version& b);
bool operator<=(const Version& a, const Version& b);
bool operator>(const Version& a, const Version& b);
bool operator>=(const Version& a, const Version& b);

/// -1, 0 or 1.
int compareValues(short a, short b);
int compareValues(int a, int b);

/// The host version the module needs: "34.0.0.0".
std::string getRequiredHostVersion();
/// The module's file version, 2022, 2, 20, 1.
std::unique_ptr<Version> getFileVersion();
/// The module's product version, 35, 4, 6, 0.
std::unique_ptr<Version> getProductVersion();

}  // namespace varo::util
