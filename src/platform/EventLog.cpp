// Writing events.jsonl.
#include "platform/EventLog.h"

#include "platform/RotatingFile.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Turns each record into one line of JSON for a rotating file, if there is a folder, and keeps the
// latest 2000 in memory either way. The file buffers until Flush.
constexpr size_t MostRecentRecords = 2000;

} // namespace

std::string EventRecord::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json line{{"service", Service}};
    if (PropertyValue) {
        line["property"] = Name;
        line["value"] = IsCleared ? Json() : Json(*PropertyValue);
    } else {
        line["event"] = Name;
        // This reference points into the line, whose ordered storage may move when a key is added,
        // so no key may follow "params".
        Json& params = line["params"] = Json::object();
        for (const auto& param : Params) {
            std::visit([&](const auto& value) { params[param.first] = value; }, param.second);
        }
    }
    // An indent of -1 keeps the record on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

EventLog::EventLog(DataFolder* folder)
    : _file(folder ? std::make_unique<RotatingFile>(*folder, "events.jsonl") : nullptr) {}

EventLog::~EventLog() = default;

void EventLog::Add(EventRecord record) {
    if (_file) {
        _file->WriteLine(record.ToJson());
    }
    if (_recent.size() == MostRecentRecords) {
        _recent.pop_front();
    }
    _recent.push_back(std::move(record));
}

void EventLog::Flush() {
    if (_file) {
        _file->Flush();
    }
}

} // namespace platform
