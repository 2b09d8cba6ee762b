// The calls that the game makes on Firebase, apart from its analytics.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "platform/sdk/FirebaseTypes.h"

namespace platform {

ENGINE_ENUM(DependencyStatus, Available, UnavailableOther);

/// A failure that the service itself reports.
class FirebaseException : public engine::Error {
public:
    FirebaseException(const std::string& message, int errorCode) : Error(message), ErrorCode(errorCode) {}

    int ErrorCode;
};

class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;

    virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void CreateDefaultInstance() = 0;
};

class IFirebaseInstallations {
public:
    virtual ~IFirebaseInstallations() = default;

    virtual engine::Task<std::string> GetIdAsync() = 0;
};

class IFirebaseCrashlytics {
public:
    virtual ~IFirebaseCrashlytics() = default;

    virtual void SetIsCrashlyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

/// The signals may be raised on any thread.
class IFirebaseMessaging {
public:
    virtual ~IFirebaseMessaging() = default;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

    engine::Signal<const std::string&> TokenReceived;
    engine::Signal<const FirebaseMessage&> MessageReceived;
};

class IFirebaseDynamicLinks {
public:
    virtual ~IFirebaseDynamicLinks() = default;

    /// Carries the link's address, and may be raised on any thread.
    engine::Signal<const std::string&> DynamicLinkReceived;
};

class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;

    virtual engine::TimeSpan DefaultCacheExpiration() const = 0;
    /// What is fetched counts only once it is activated.
    virtual engine::Task<> FetchAsync(engine::TimeSpan cacheExpiration) = 0;
    virtual engine::Task<> ActivateAsync() = 0;
    /// The values last activated, in this run or an earlier one.
    virtual ConfigValues AllValues() const = 0;
};

} // namespace platform
