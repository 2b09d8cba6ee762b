// Everything that one run of the game asks of the device.
#pragma once

#include "engine/core/Signal.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/sdk/SdkMode.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>

namespace platform {

class LogFile;

struct PlatformOptions {
    /// Without one, nothing is read from the disk or written to it.
    std::optional<std::filesystem::path> DataDirectory;
    /// What a run without a data folder finds stored.
    PreferenceValues InitialPreferences;
    /// Stands in for this machine.
    std::optional<Device> FixedDevice;
    /// By service name, such as "firebase". A service that is not listed works.
    std::map<std::string, SdkMode, std::less<>> SdkModes;
    /// Whether web addresses really open in the browser. They are recorded either way.
    bool OpensBrowser = false;
    /// Features for developers that the game registers beside its own, by name; no player's game has any.
    std::set<std::string, std::less<>> DeveloperFeatures;
};

/// There is one at a time. Make it before the Engine, so that it is still there for the game's last words.
class Platform {
public:
    /// Throws when another game holds the data folder.
    explicit Platform(PlatformOptions options = {});
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    /// Stores nothing: leaving without Sync is like being killed.
    ~Platform();

    /// Throws when there is none.
    static Platform& Current();

    static Preferences& Prefs() { return *Current()._preferences; }
    static Http& Web() { return Current()._http; }
    static Device& ThisDevice() { return Current()._device; }
    static EventLog& Events() { return *Current()._events; }
    /// A file in the data folder, or nothing when the run has none.
    static std::optional<std::filesystem::path> DataFile(std::string_view name);

    /// Opens a web page or a store page ("market://details?id=..."). Refuses anything else with a warning.
    static bool OpenUrl(std::string_view url);
    /// Raised between frames with the package id of a store page, for whatever stands in for the store.
    static engine::Signal<const std::string&>& StorePageOpened() { return Current()._storePageOpened; }
    /// Likewise for the store's review sheet, with the call to make once the sheet has gone.
    static engine::Signal<const engine::Callback<>&>& ReviewSheetOpened() {
        return Current()._reviewSheetOpened;
    }
    /// Raised after every frame, for a stand-in that watches the clock.
    static engine::Signal<>& FrameEnded() { return Current()._frameEnded; }

    /// The run's implementation of an SDK interface, made on first use.
    template <class Interface>
    static Interface& Sdk() {
        return *static_cast<Interface*>(Current().FindSdk(typeid(Interface)));
    }

    /// Says what implements an interface; sdk/StandIns.cpp does so for all of them. A test may say otherwise
    /// before the first use.
    template <class Interface, class Implementation>
    void Install() {
        _sdks[typeid(Interface)] = {.Make = []() -> std::shared_ptr<void> {
            return std::shared_ptr<Interface>(std::make_shared<Implementation>());
        }};
    }

    SdkMode ModeOf(std::string_view service) const;
    bool HasDeveloperFeature(std::string_view name) const {
        return _options.DeveloperFeatures.contains(name);
    }
    void SetMode(std::string_view service, SdkMode mode);
    /// Makes the call when this frame has ended, if its owner is still there.
    void BetweenFrames(engine::Callback<> call) { _dueCalls.push_back(std::move(call)); }

    /// For the host, after every frame: pumps the web, delivers answers and commits what changed.
    void EndFrame();
    /// For the host, on pause and quit: makes what changed safe from a power cut.
    void Sync();

private:
    struct InstalledSdk {
        std::shared_ptr<void> (*Make)();
        std::shared_ptr<void> Instance;
    };

    void* FindSdk(const std::type_info& interface);
    void WatchNetwork();
    void FlushFiles();

    PlatformOptions _options;
    std::unique_ptr<DataFolder> _folder;
    std::unique_ptr<LogFile> _log;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<EventLog> _events;
    Device _device;
    Http _http;
    std::chrono::steady_clock::time_point _nextNetworkCheck;
    engine::Tracked _lifetime;
    engine::Signal<const std::string&> _storePageOpened;
    engine::Signal<const engine::Callback<>&> _reviewSheetOpened;
    engine::Signal<> _frameEnded;
    std::vector<engine::Callback<>> _dueCalls;
    std::map<std::type_index, InstalledSdk> _sdks;
};

} // namespace platform
