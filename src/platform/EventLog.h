// The record of what the SDK stand-ins were handed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

class DataFolder;
class RotatingFile;

/// The first alternative is an absent value, which is not an empty text.
using EventValue = std::variant<std::nullptr_t, std::string, std::int64_t, double, bool>;
using EventParams = std::map<std::string, EventValue>;

struct EventRecord {
    std::string Service;
    std::string Name;
    EventParams Params;
    /// Set when the record is a user property and not an event.
    std::optional<std::string> PropertyValue;
    /// The property was taken away, and its value is written as null.
    bool IsCleared = false;

    /// The record's line in events.jsonl.
    std::string ToJson() const;
};

class EventLog {
public:
    /// Without a folder the records are only kept in memory.
    explicit EventLog(DataFolder* folder);
    ~EventLog();

    void Add(EventRecord record);
    void Flush();

    /// The latest records of this run, oldest first.
    const std::deque<EventRecord>& Recent() const { return _recent; }
    void ClearRecent() { _recent.clear(); }

private:
    std::unique_ptr<RotatingFile> _file;
    std::deque<EventRecord> _recent;
};

} // namespace platform
