/*
 * Pairs an unset, an empty and a filled variable with an unset, an empty and a filled override,
 * and reads the environment inside the override's scope and after it.
 */
#include "engine/environment_override.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> variable(const char* name) {
    // getenv gives null for an unset variable but "" for an empty one; the optional keeps the two
    // apart.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Whatever the variable held, or if it was unset, it is back after the scope.
TEST(EnvironmentOverride, HoldsItsValueForItsScopeOnlyAndGivesTheOldOneBack) {
    const char* name = "BOOK_TEST_OVERRIDDEN";
    const std::optional<std::string> before[] = {std::nullopt, "", "/home/someone/.XCompose"};
    const std::optional<std::string> during[] = {std::nullopt, "", "/dev/null"};
    for (const auto& old : before) {
        for (const auto& value : during) {
            if (old) setenv(name, old->c_str(), 1);
            else unsetenv(name);
            {
                // Lives in a block of its own, so that its destructor has run before the old value
                // is checked.
                engine::EnvironmentOverride override(name, value);
                EXPECT_EQ(variable(name), value);
            }
            EXPECT_EQ(variable(name), old) << "overridden with " << value.value_or("(unset)");
        }
    }
    unsetenv(name);
}

}  // namespace
