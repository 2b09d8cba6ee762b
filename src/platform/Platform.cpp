// Putting the platform together, and its work between frames.
#include "platform/Platform.h"

#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "platform/DataFolder.h"
#include "platform/LogFile.h"
#include "platform/sdk/StandIn.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

// Builds the services of one run, gives static access to them through the current Platform, and
// does their work between frames. With a data directory, the log, preferences and events are
// stored there; without one they stay in memory. SDK implementations are registered at
// construction and made on first use. The host calls EndFrame after every frame and Sync on pause
// and quit.
constexpr engine::Logger Log("Platform");
constexpr std::chrono::seconds NetworkCheckInterval{5};
constexpr std::string_view StorePagePrefix = "market://details?id=";

Platform* current = nullptr;

bool IsWebAddress(std::string_view url) {
    // The unsigned type matters: as signed chars, the bytes of UTF-8 letters would be negative and
    // count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

} // namespace

Platform::Platform(PlatformOptions options)
    : _options(std::move(options)), _device(_options.FixedDevice ? *_options.FixedDevice : Device::Detect()) {
    if (current)
        throw engine::Error("A Platform is already running");

    if (_options.DataDirectory) {
        // The folder comes first because the log, preferences and events are built on it, and as
        // an earlier member it also outlives them.
        _folder = std::make_unique<DataFolder>(*_options.DataDirectory);
        _log = std::make_unique<LogFile>(*_folder);
        _preferences = std::make_unique<Preferences>(*_folder);
        if (!_options.FixedDevice)
            _device.LoadIdentifiers(*_folder);
    } else {
        _preferences = std::make_unique<Preferences>(std::move(_options.InitialPreferences));
    }
    _events = std::make_unique<EventLog>(_folder.get());
    InstallStandIns(*this);
    current = this;
}

Platform::~Platform() {
    // The SDKs go while Current() still works, since their destructors may call it.
    _sdks.clear();
    current = nullptr;
}

Platform& Platform::Current() {
    if (!current)
        throw engine::Error("No Platform is running");
    return *current;
}

std::optional<std::filesystem::path> Platform::DataFile(std::string_view name) {
    const std::unique_ptr<DataFolder>& folder = Current()._folder;
    return folder ? std::optional(folder->File(name)) : std::nullopt;
}

bool Platform::OpenUrl(std::string_view url) {
    const bool isStorePage = url.starts_with(StorePagePrefix);
    if (!isStorePage && !IsWebAddress(url)) {
        Log.Warn("'{}' is neither a web address nor a store page, and was not opened", url);
        return false;
    }
    Platform& platform = Current();
    Events().Add({"device", "open_url", {{"url", std::string(url)}}});
    if (isStorePage) {
        const std::string package(url.substr(StorePagePrefix.size()));
        platform.BetweenFrames({platform._lifetime, [package] { StorePageOpened()(package); }});
    } else if (platform._options.OpensBrowser && SDL_OpenURL(std::string(url).c_str()) != 0) {
        // SDL hands the address to the desktop as one argument, with no shell in between.
        Log.Warn("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

SdkMode Platform::ModeOf(std::string_view service) const {
    const auto found = _options.SdkModes.find(service);
    return found == _options.SdkModes.end() ? SdkMode::Works : found->second;
}

void Platform::SetMode(std::string_view service, SdkMode mode) {
    _options.SdkModes[std::string(service)] = mode;
}

void Platform::EndFrame() {
    _http.Pump();
    WatchNetwork();
    // What an answer asks for in its turn waits for the next frame.
    for (const engine::Callback<>& call : std::exchange(_dueCalls, {}))
        engine::Guarded(call);
    engine::Guarded(_frameEnded);
    // Commits after the calls and signal above, so that what they changed is included.
    _preferences->Commit();
    FlushFiles();
}

void Platform::Sync() {
    _preferences->Sync();
    FlushFiles();
}

void* Platform::FindSdk(const std::type_info& interface) {
    const auto found = _sdks.find(interface);
    if (found == _sdks.end())
        throw engine::Error("Nothing is installed for {}", engine::TypeName(interface));
    InstalledSdk& sdk = found->second;
    // Made once and then kept, so a later Install is the way to replace it. Make converts to the
    // interface before the type is erased, so this pointer can be cast straight back in Sdk.
    if (!sdk.Instance)
        sdk.Instance = sdk.Make();
    return sdk.Instance.get();
}

void Platform::WatchNetwork() {
    if (_options.FixedDevice)
        return;
    // The next check starts at the clock's epoch, so the first frame checks at once. After that,
    // at 60 frames a second, about one frame in 300 does.
    if (const auto now = std::chrono::steady_clock::now(); now >= _nextNetworkCheck) {
        _device.Network = Device::DetectNetwork();
        _nextNetworkCheck = now + NetworkCheckInterval;
    }
}

void Platform::FlushFiles() {
    _events->Flush();
    if (_log)
        _log->Flush();
}

} // namespace platform
