// Reading the locale, the hardware and the network's state.
#include "platform/Device.h"

#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

namespace platform {
namespace {

// Fills a Device from the environment, uname, sysconf and the list of network interfaces. Detect
// leaves the two identifiers at their defaults; LoadIdentifiers replaces them in a separate step,
// because they need a data folder. SetLocale and DetectNetwork can also be called alone, to change
// the locale or refresh the network state.
constexpr size_t IdentifierLength = 36;

std::string_view LanguageName(std::string_view code, std::string_view country) {
    // Only Chinese depends on the country: "zh" with "CN" is simplified, with "TW" traditional,
    // and without a country it falls through to plain "Chinese" in the table.
    if (code == "zh" && !country.empty()) {
        return country == "CN" || country == "SG" ? "ChineseSimplified" : "ChineseTraditional";
    }

    static const std::map<std::string_view, std::string_view> names = {
        {"", "English"},         {"C", "English"},        {"POSIX", "English"}, {"af", "Afrikaans"},
        {"ar", "Arabic"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},  {"bs", "SerboCroatian"},
        {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},        {"hr", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"},
        {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},   {"ko", "Korean"},
        {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},  {"nl", "Dutch"},
        {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"}};
    const auto found = names.find(code);
    return found == names.end() ? "Unknown" : found->second;
}

// LC_ALL wins over LANG, and a variable that is set but empty counts as unset. With neither, the
// empty result ends up as English.
std::string_view EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

/// A version 4 UUID. It does not come from the game's generator, which a seed repeats.
std::string RandomIdentifier() {
    std::random_device random;
    // The literal 4 is the version. Masking with 0x3fff and setting 0x8000 keeps the fourth group
    // between 8000 and bfff, the standard variant. The widths add up to 32 digits and 4 hyphens,
    // the 36 characters that IsIdentifier expects.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff,
                       random() & 0xfff, (random() & 0x3fff) | 0x8000, random() & 0xffff, random());
}

bool IsIdentifier(std::string_view text) {
    return text.size() == IdentifierLength && text.find_first_not_of("0123456789abcdef-") == text.npos;
}

} // namespace

Device Device::Detect() {
    Device device;
    device.SetLocale(EnvironmentLocale());
    device.Network = DetectNetwork();
    if (utsname system; uname(&system) == 0) {
        device.Model = fmt::format("{} computer", system.machine);
        device.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    // Pages times page size, in megabytes: 4194304 pages of 4096 bytes give 16384.
    device.MemoryMegabytes =
        static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
    return device;
}

NetworkReachability Device::DetectNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return NetworkReachability::NotReachable;
    }
    bool isUp = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        // One running interface besides loopback is enough. The kind of link is not looked at, so
        // ViaCarrierData is not reported here.
        isUp |= (interface->ifa_flags & IFF_RUNNING) && !(interface->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return isUp ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

void Device::SetLocale(std::string_view locale) {
    // Cuts off the encoding and modifier first, or they would end up in the country: "de_DE.UTF-8"
    // becomes "de_DE", then "de" and "DE". Without an underscore the whole name is the language
    // and the country is empty.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t separator = locale.find('_');
    Country = separator == locale.npos ? "" : locale.substr(separator + 1);
    Language = LanguageName(locale.substr(0, separator), Country);
}

void Device::LoadIdentifiers(DataFolder& folder) {
    const std::filesystem::path path = folder.File("device.txt");
    // Both identifiers must be read and well formed. If either is not, both are made anew, so the
    // pair in the file comes from one writing.
    if (std::ifstream(path) >> UniqueIdentifier >> AdvertisingId && IsIdentifier(UniqueIdentifier) &&
        IsIdentifier(AdvertisingId)) {
        return;
    }

    UniqueIdentifier = RandomIdentifier();
    AdvertisingId = RandomIdentifier();
    // The flush in std::endl brings a full disk to light while the stream can still be tested.
    // After a failure the new identifiers serve for this run only.
    if (!(std::ofstream(path) << UniqueIdentifier << '\n' << AdvertisingId << std::endl)) {
        folder.ReportUnwritable("device.txt could not be written");
    }
}

} // namespace platform
