/*
 * Construction and destruction both go through assign, where nullopt unsets the variable and an
 * empty string still sets it.
 */
#include "environment_override.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

void assign(const std::string& name, const std::optional<std::string>& value) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
}

}  // namespace

EnvironmentOverride::EnvironmentOverride(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    // Copied before assign runs, because setenv may invalidate the pointer getenv returned.
    if (const char* current = std::getenv(name_.c_str())) before_ = current;
    assign(name_, value);
}

EnvironmentOverride::~EnvironmentOverride() { assign(name_, before_); }

}  // namespace engine
