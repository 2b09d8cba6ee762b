// Changes an environment variable for the length of a scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace support {

class ScopedVariable {
public:
    /// A null value removes the variable.
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) {
            _before = before;
        }
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(_before ? _before->c_str() : nullptr); }

private:
    void Set(const char* value) { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _before;
};

} // namespace support
