#pragma once
#include <map>
#include <string>

#include "platform/user_folders.h"

namespace glimworth::test {

// An environment of exactly these variables, and an account whose home in
// the password database is accountHome ("" for none), so that no test
// depends on the real user's home.
inline platform::UserEnvironment FakeUserEnvironment(std::map<std::string, std::string> variables,
                                                     std::string accountHome)
{
    return {[variables = std::move(variables)](const char* name) {
                const auto found = variables.find(name);
                return found == variables.end() ? std::string() : found->second;
            },
            [accountHome = std::move(accountHome)] { return accountHome; }};
}

} // namespace glimworth::test
