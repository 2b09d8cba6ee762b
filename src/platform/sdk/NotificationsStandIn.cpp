// Keeps local notifications in the data folder and records each as it falls due.
#include "platform/sdk/NotificationsStandIn.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace platform {

using engine::Clock;
using engine::DateTime;
using nlohmann::json;

namespace {

constexpr engine::Logger Log("Notifications");
constexpr std::string_view FileName = "notifications.json";

} // namespace

NotificationsStandIn::NotificationsStandIn() : StandIn("notifications") {
    // Loading does not set the save flag, so a run in which nothing is scheduled, cancelled or
    // falls due leaves the file as it was.
    Load();
    Platform::FrameEnded().Add({this, &NotificationsStandIn::OnFrameEnded});
}

void NotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    Record("register_channel", {{"id", channel.Id}, {"name", channel.Name}});
}

void NotificationsStandIn::Schedule(const Notification& notification, const std::string& channelId) {
    // Removing the old entry first keeps at most one pending notification for an id. Those without
    // an id pile up, since nothing identifies them.
    if (notification.Id) {
        Forget(*notification.Id);
    }
    // Without a delivery time the notification is due now, but it still passes through the list
    // and is shown by OnFrameEnded, not inside this call.
    const DateTime due =
        notification.DeliveryTime ? Clock::ToUtc(*notification.DeliveryTime) : Clock::UtcNow();
    const Pending pending{notification.Id, due, notification.Title, notification.Subtitle, notification.Body};
    // The insertion keeps the list sorted, which OnFrameEnded relies on. upper_bound places a
    // newcomer behind entries with the same due time, so these are shown in the order in which
    // they were scheduled.
    _pending.insert(std::ranges::upper_bound(_pending, due, {}, &Pending::DueUtc), pending);
    _isSaveDue = true;

    EventParams params = Describe(pending);
    // The channel is recorded here only. Pending does not hold it, so the later show event cannot
    // name it.
    params["channel"] = channelId;
    Record("schedule", std::move(params));
}

void NotificationsStandIn::Cancel(int id) {
    // An id that is not pending leaves no trace, whereas Dismiss records its event whether or not
    // the notification was showing.
    if (Forget(id)) {
        Record("cancel", {{"id", std::int64_t{id}}});
    }
}

void NotificationsStandIn::CancelAll() {
    _pending.clear();
    _isSaveDue = true;
    Record("cancel_all");
}

void NotificationsStandIn::Dismiss(int id) {
    std::erase(_showing, id);
    Record("dismiss", {{"id", std::int64_t{id}}});
}

void NotificationsStandIn::DismissAll() {
    _showing.clear();
    Record("dismiss_all");
}

EventParams NotificationsStandIn::Describe(const Pending& pending) {
    EventParams params{
        {"title", pending.Title}, {"body", pending.Body}, {"due_utc", pending.DueUtc.ToString()}};
    if (pending.Id) {
        params["id"] = std::int64_t{*pending.Id};
    }
    if (!pending.Subtitle.empty()) {
        params["subtitle"] = pending.Subtitle;
    }
    return params;
}

bool NotificationsStandIn::Forget(int id) {
    const bool wasPending =
        std::erase_if(_pending, [id](const Pending& pending) { return pending.Id == id; }) > 0;
    // The flag is added to with |= so that a miss does not wipe out a save that an earlier change
    // has asked for.
    _isSaveDue |= wasPending;
    return wasPending;
}

void NotificationsStandIn::OnFrameEnded() {
    // Only the front needs checking, since the list is sorted by due time. With entries due at
    // 10:00, 10:05 and 11:00, a frame at 10:06 takes the first two and stops at the third.
    while (!_pending.empty() && _pending.front().DueUtc <= Clock::UtcNow()) {
        if (AreNotificationsEnabled()) {
            Show(_pending.front());
        }
        // The entry goes even when notifications are turned off, so switching them on later does
        // not bring it back.
        _pending.erase(_pending.begin());
        _isSaveDue = true;
    }
    // Changes only set the flag, so any number of them in one frame costs a single write. The
    // exchange clears it in the same step.
    if (std::exchange(_isSaveDue, false)) {
        Save();
    }
}

void NotificationsStandIn::Show(const Pending& pending) {
    // The check matters: two empty ids compare equal, so erasing without it would remove every
    // showing notification that has no id.
    if (pending.Id) {
        std::erase(_showing, pending.Id);
    }
    _showing.push_back(pending.Id);
    EventParams params = Describe(pending);
    // Counted after the push, so the badge includes this notification. Showing id 7 again while it
    // is up leaves the count unchanged.
    params["badge"] = std::int64_t{std::ssize(_showing)};
    Record("show", std::move(params));
}

void NotificationsStandIn::Load() {
    const auto path = Platform::DataFile(FileName);
    std::ifstream file(path.value_or(""));
    if (!file) {
        return;
    }
    try {
        // Entries are added as they are read, so one with a missing or mistyped field loses itself
        // and those after it, but not those before. Text that does not parse at all yields no
        // entries.
        for (const json& entry : json::parse(file)) {
            const auto id = entry.contains("id") ? std::optional(entry.at("id").get<int>()) : std::nullopt;
            _pending.push_back({id, DateTime::FromTicks(entry.at("due")), entry.at("title"),
                                entry.at("subtitle"), entry.at("body")});
        }
    } catch (const std::exception& error) {
        Log.Warn("{} is damaged, and some notifications are lost: {}", path->string(), error.what());
    }
    // The file may have been edited by hand, so the order is restored here instead of trusted. The
    // stable sort keeps entries with equal times in file order.
    std::ranges::stable_sort(_pending, {}, &Pending::DueUtc);
}

void NotificationsStandIn::Save() const {
    const auto path = Platform::DataFile(FileName);
    if (!path) {
        return;
    }
    json entries = json::array();
    for (const Pending& pending : _pending) {
        entries.push_back({{"due", pending.DueUtc.Ticks()},
                           {"title", pending.Title},
                           {"subtitle", pending.Subtitle},
                           {"body", pending.Body}});
        if (pending.Id) {
            entries.back()["id"] = *pending.Id;
        }
    }
    // Written beside the file and then renamed, so that being killed leaves the old list or the new one.
    const std::filesystem::path draft = path->string() + ".new";
    std::ofstream file(draft);
    // The replace handler substitutes bytes that are not valid UTF-8. With the default handler,
    // dump would throw on them and nothing would be written.
    file << entries.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    // Closing flushes the buffer, so a late write error shows in the stream's state before the
    // rename is tried.
    file.close();
    std::error_code failure;
    if (file) {
        std::filesystem::rename(draft, *path, failure);
    }
    if (!file || failure) {
        Log.Warn("Cannot write {}", path->string());
    }
}

} // namespace platform
