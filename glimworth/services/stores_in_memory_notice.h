#pragma once
#include <string>
#include <vector>

#include "glimworth/services/questions.h"

namespace glimworth {

// What a program says when the settings and registry keys it would store
// last only until it ends: no home folder was found for the account, or the
// folders that should hold them (unusableFolders; empty entries are left
// out) cannot be created or written.
[[nodiscard]] std::string StoresInMemoryText(const std::string& program,
                                             const std::vector<std::string>& unusableFolders = {});

// The same in a message box with the exclamation icon.
void TellStoresInMemory(Questions& questions, const std::string& program,
                        const std::vector<std::string>& unusableFolders = {});

} // namespace glimworth
