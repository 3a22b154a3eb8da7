#pragma once

#include <optional>
#include <string>

namespace engine {

// One environment variable set to another value (or unset) while this object
// lives; on leaving, it holds what it held before, or is unset again if it was
// unset, so nothing the program starts later inherits the override.
class EnvironmentOverride {
public:
    EnvironmentOverride(std::string name, const std::optional<std::string>& value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

}  // namespace engine
