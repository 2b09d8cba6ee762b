// Reads a record's fields from the remote values.
#pragma once

#include "platform/sdk/FirebaseTypes.h"

namespace engine {
class Field;
}

#include <string>
#include <string_view>

namespace Tolvane {

/// Gives the field `Name` of a record the value of the key "Stem_Name". A value that is absent or does not
/// convert is logged as an error, and the field keeps what it has; one that does not convert is also named
/// with its key.
class RemoteBinding {
public:
    /// The values must outlast this object.
    RemoteBinding(std::string_view stem, const platform::ConfigValues& values);

    /// "true", "yes", "on" and "1", or their opposites, in any case.
    void Read(std::string_view name, bool& field) const;
    /// A 64-bit integer, cut to its low 32 bits.
    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, float& field) const;
    /// A finite number above 0, for a factor that must neither vanish nor overflow what it scales.
    void ReadPositive(std::string_view name, float& field) const;
    /// A whole number above 0, for a count or a period that is divided by.
    void ReadPositive(std::string_view name, int& field) const;
    /// A number not below `least`: 0 for a cost, a price or a reward, 1 for a factor, which would otherwise
    /// pay the player for what they buy or take from what they earn.
    void ReadAtLeast(std::string_view name, int& field, int least) const;
    void ReadAtLeast(std::string_view name, float& field, float least) const;
    void Read(std::string_view name, std::string& field) const;

private:
    /// `kind` says what the value should have been, for the log.
    template <class T, class Parse>
    void Assign(std::string_view name, T& field, Parse parse, std::string_view kind) const;

    std::string _stem;
    const platform::ConfigValues& _values;
};

/// The same bound for the designer's own value of the field `name` in the record file `file`: one below
/// `least` is raised to it, with a warning that names the file and the key.
void KeepAtLeast(const engine::Field& file, std::string_view name, int& field, int least);
void KeepAtLeast(const engine::Field& file, std::string_view name, float& field, float least);

} // namespace Tolvane
