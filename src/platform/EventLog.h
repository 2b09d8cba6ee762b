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

using EventValue = std::variant<std::string, std::int64_t, double, bool>;
using EventParams = std::map<std::string, EventValue>;

struct EventRecord {
    std::string Service;
    std::string Name;
    EventParams Params;
    /// Set when the record is a user property and not an event.
    std::optional<std::string> PropertyValue;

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
