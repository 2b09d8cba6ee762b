// The stand-ins for remote configuration, push messages, links, installations and crash reports.
#include "platform/sdk/FirebaseStandIns.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "platform/sdk/Firebase.h"
#include "platform/sdk/StandIn.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

using engine::Task;
using nlohmann::json;
using Texts = std::map<std::string, std::string>;

constexpr engine::Logger Log("Firebase");

// Reads the whole file into memory. A file that cannot be opened gives nullopt, while an empty one
// that opens gives an empty string, so callers can tell the two apart.
std::optional<std::string> ReadDataFile(std::string_view name) {
    const std::ifstream file(Platform::DataFile(name).value_or(""));
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The members of a JSON object, each as text. The error quotes nothing, since a value may be a secret.
Texts ReadObject(const std::string& text, std::string_view fileName) {
    // The last argument turns parse exceptions off: malformed text yields a discarded value, which
    // is not an object, so it ends in the same error as a valid array or number would.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) {
        throw engine::Error("{} is not a JSON object", fileName);
    }
    Texts texts;
    for (const auto& [key, value] : object.items()) {
        // Only flat objects pass. {"a": {"b": 1}} is refused whole, and no partial map reaches the
        // caller.
        if (!value.is_primitive()) {
            throw engine::Error("{}: {} is not a single value", fileName, key);
        }
        // Strings are taken with get, because dump would keep their JSON quotes. Numbers and
        // booleans do go through dump, so 5 becomes the text 5 and true the text true.
        texts[key] = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
    }
    return texts;
}

class AppStandIn : public IFirebaseApp, StandIn {
public:
    AppStandIn() : StandIn("firebase-app") {}

    // A failing service still completes this task normally, with UnavailableOther as its result.
    // AnswerTask would raise an exception instead, which is why the task is built by hand here.
    // The status is settled at the time of the call, not when the answer goes out.
    Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
        const engine::TaskCompletionSource<DependencyStatus> checked;
        const auto status = Fails() ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
        Answer(engine::Callback<>(this, [checked, status] { checked.TrySetResult(status); }));
        return checked.GetTask();
    }

    void CreateDefaultInstance() override { RecordProperty("started", "true"); }
};

class InstallationsStandIn : public IFirebaseInstallations, StandIn {
public:
    InstallationsStandIn() : StandIn("installations") {}

    // The id is derived from the device's identifier and not stored, so repeated calls give the
    // same id for as long as that identifier stays the same.
    Task<std::string> GetIdAsync() override {
        return AnswerTask<std::string>("installation-" + Platform::ThisDevice().UniqueIdentifier);
    }
};

/// Reports the exceptions that reach the frame loop.
class CrashlyticsStandIn : public IFirebaseCrashlytics, StandIn {
public:
    CrashlyticsStandIn() : StandIn("crashlytics") {
        // The listener is added at construction, but Report drops what arrives until collection
        // has been enabled.
        engine::UnhandledErrors().Add({this, [this](const std::string& message) { Report(message); }});
    }

    void SetIsCrashlyticsCollectionEnabled(bool enabled) override {
        // This call has no task to carry an error, so a failing service throws straight at the
        // caller. The throw comes before the assignment, so the earlier setting stays in force.
        if (Fails()) {
            throw Failure();
        }
        _isCollecting = enabled;
        RecordProperty("collection_enabled", enabled ? "true" : "false");
    }

    void SetUserId(const std::string& id) override { RecordProperty("user_id", id); }

private:
    void Report(const std::string& message) const {
        if (_isCollecting) {
            Record("exception", {{"message", message}});
        }
    }

    bool _isCollecting = false;
};

/// Takes a file out of the data folder whenever one of that name appears there.
class InboxStandIn : public StandIn {
protected:
    // An empty path leaves the inbox unsubscribed from the frame end, so Deliver is then never
    // called.
    InboxStandIn(std::string service, std::string_view fileName)
        : StandIn(std::move(service)), _fileName(fileName), _path(Platform::DataFile(fileName).value_or("")) {
        if (!_path.empty()) {
            Platform::FrameEnded().Add({this, &InboxStandIn::Watch});
        }
    }

    // Called from Watch once the file is gone from the folder, so a text that the override rejects
    // is not offered again.
    virtual void Deliver(const std::string& text) = 0;

    // A view, not a copy: the text passed to the constructor must outlive this object. The derived
    // classes pass string literals, which do.
    const std::string_view _fileName;

private:
    static constexpr int FramesBetweenLooks = 30;

    void Watch() {
        // The counter starts at 0, so the first frame looks at once, and after that a look comes
        // every 30th frame. The countdown goes on while the service is failing or silent, but
        // files stay where they are; once the service works again and the count has run out, the
        // next frame picks them up.
        if (--_framesToNextLook > 0 || Mode() != SdkMode::Works) {
            return;
        }
        _framesToNextLook = FramesBetweenLooks;
        // An empty file is still being written, and one that cannot be removed would arrive for ever.
        std::error_code failure;
        // A missing file is the usual case: file_size then sets the error code instead of
        // throwing, and the look ends here.
        if (std::filesystem::file_size(_path, failure) == 0 || failure) {
            return;
        }
        const std::optional<std::string> text = ReadDataFile(_fileName);
        // The text is read before the file is removed and delivered only if the removal succeeded,
        // so each file is handed over at most once.
        if (text && std::filesystem::remove(_path, failure)) {
            Deliver(*text);
        }
    }

    std::filesystem::path _path;
    int _framesToNextLook = 0;
};

class MessagingStandIn : public IFirebaseMessaging, InboxStandIn {
public:
    MessagingStandIn() : InboxStandIn("messaging", "message.json") {}

    void SetTokenRegistrationOnInitEnabled(bool enabled) override {
        // Disabling does nothing, and a failing service simply sends no token. Otherwise the token
        // comes through Answer between frames, so a listener that subscribes right after this call
        // still receives it.
        if (enabled && !Fails()) {
            Answer(engine::Callback<>(
                this, [this] { TokenReceived("token-" + Platform::ThisDevice().UniqueIdentifier); }));
        }
    }

private:
    void Deliver(const std::string& text) override {
        FirebaseMessage message;
        try {
            message.Data = ReadObject(text, _fileName);
        } catch (const engine::Error& error) {
            Log.Warn("A push message was dropped: {}", error.what());
            return;
        }
        MessageReceived(message);
    }
};

class DynamicLinksStandIn : public IFirebaseDynamicLinks, InboxStandIn {
public:
    DynamicLinksStandIn() : InboxStandIn("links", "link.txt") {}

private:
    // Whatever text arrives is passed on as the link. Unlike a push message it is not parsed, so
    // nothing is rejected here.
    void Deliver(const std::string& text) override { DynamicLinkReceived(std::string(engine::Trim(text))); }
};

/// Every fetch reads the served file afresh, so that an edit shows at the next start.
class RemoteConfigStandIn : public IFirebaseRemoteConfig, StandIn {
public:
    RemoteConfigStandIn() : StandIn("remote-config") {
        try {
            // A first run has no active file and starts from the empty object. A damaged file also
            // leaves the map empty, but with a warning, and construction carries on.
            _active = ReadObject(ReadDataFile(ActiveFile).value_or("{}"), ActiveFile);
        } catch (const engine::Error& error) {
            Log.Warn("The last run's remote values are lost: {}", error.what());
        }
    }

    // FetchAsync ignores the expiration it is given, so this value does not influence when the
    // served file is read.
    engine::TimeSpan DefaultCacheExpiration() const override { return {}; }

    Task<> FetchAsync(engine::TimeSpan /*cacheExpiration*/) override {
        const Task<> answer = AnswerTask();
        // Awaiting the answer first lets the service's mode decide: a failing service throws here,
        // before the file is touched, and a silent one never gets past this line.
        co_await answer;
        const std::optional<std::string> served = ReadDataFile(ServedFile);
        if (!served) {
            throw FirebaseException(fmt::format("There is no {}", ServedFile), NotFound);
        }
        // ReadObject may throw, and the assignment then does not happen, so the result of an
        // earlier fetch stays available to ActivateAsync.
        _fetched = ReadObject(*served, ServedFile);
    }

    Task<> ActivateAsync() override {
        const Task<> answer = AnswerTask();
        co_await answer;
        // Without a fetch, or when the fetch brought the same values, neither the map nor the file
        // is touched.
        if (_fetched && *_fetched != _active) {
            // The fetched map replaces the active one whole. If a and b are active and the fetch
            // held only a, b is gone afterwards.
            _active = *_fetched;
            // Losing this file only makes the values count as new once more.
            std::ofstream(Platform::DataFile(ActiveFile).value_or("")) << json(_active).dump(2) << '\n';
        }
    }

    // Shows activated values only; fetched ones stay out until ActivateAsync has run. Values
    // restored from the previous run's file are marked as remote too.
    ConfigValues AllValues() const override {
        ConfigValues values;
        for (const auto& [key, text] : _active) {
            values[key] = {text, ValueSource::RemoteValue};
        }
        return values;
    }

private:
    static constexpr std::string_view ServedFile = "remote-config.json";
    static constexpr std::string_view ActiveFile = "remote-config.active.json";
    static constexpr int NotFound = 404;

    std::optional<Texts> _fetched;
    Texts _active;
};

} // namespace

void InstallFirebaseStandIns(Platform& platform) {
    platform.Install<IFirebaseApp, AppStandIn>();
    platform.Install<IFirebaseInstallations, InstallationsStandIn>();
    platform.Install<IFirebaseCrashlytics, CrashlyticsStandIn>();
    platform.Install<IFirebaseMessaging, MessagingStandIn>();
    platform.Install<IFirebaseDynamicLinks, DynamicLinksStandIn>();
    platform.Install<IFirebaseRemoteConfig, RemoteConfigStandIn>();
}

} // namespace platform
