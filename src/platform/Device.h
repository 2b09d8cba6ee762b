// What the game knows about the machine it runs on.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class DataFolder;

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// A plain record, so that a test can describe any device. The defaults are the same on every machine.
struct Device {
    std::string Language = "English"; ///< The language's English name, or "Unknown".
    std::string Country;              ///< Two capitals, or empty when the locale names none.
    NetworkReachability Network = NetworkReachability::ViaLocalNetwork;
    std::string Type = "Desktop";
    std::string Model = "Computer";
    std::string OperatingSystem = "Linux";
    int MemoryMegabytes = 4096;
    std::string UniqueIdentifier = "00000000-0000-4000-8000-000000000001";
    std::string AdvertisingId = "00000000-0000-4000-8000-000000000002";

    /// This machine, with the language and country of LC_ALL or LANG.
    static Device Detect();
    /// Whether any interface but loopback is up.
    static NetworkReachability DetectNetwork();

    /// Takes language and country from a name such as "de_DE.UTF-8".
    void SetLocale(std::string_view locale);
    /// The identifiers are random, say nothing about the machine, and last as long as the data folder.
    void LoadIdentifiers(DataFolder& folder);
};

} // namespace platform
