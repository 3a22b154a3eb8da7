// The variables file's reader on any bytes, then what the book does with a
// store it read: copy and compare it, write it, and print it indented as the
// driver's state does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/vars_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const book::ZrnVar read = book::readVars(content);
    if (!read) return 0;

    std::vector<book::VarRecord> copy;
    copy = *read;  // as a store builds its records from the copy in memory
    if (copy != *read) std::abort();

    // What a write stores reads back as the same records.
    if (book::readVars(book::varsText(copy)) != read) std::abort();

    // Printed indented, each byte read gives at most a line of the deepest
    // indentation and a number: the print grows with the file, not its square.
    nlohmann::json printed = nlohmann::json::array();
    for (const auto& record : copy) printed.push_back({{"name", record.name}, {"value", record.value}});
    const std::size_t deepestLine = 2 * (book::kMaxVarsValueDepth + 3) + 32;
    if (nlohmann::json{{"zrnVar", printed}}.dump(2).size() > deepestLine * (size + 1)) std::abort();
    return 0;
}
