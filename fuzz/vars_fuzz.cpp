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

    const std::vector<book::VarRecord> copy = *read;
    if (copy != *read) std::abort();

    // What a write stores reads back as the same records.
    if (book::readVars(book::varsText(copy)) != read) std::abort();

    // Indented, a line of at most the deepest indentation and a number for
    // each byte read: the print grows with the file, never with its square.
    nlohmann::json printed = nlohmann::json::array();
    for (const auto& record : copy) printed.push_back({{"name", record.name}, {"value", record.value}});
    const std::size_t deepestLine = 2 * (book::kMaxVarsValueDepth + 3) + 32;
    if (nlohmann::json{{"zrnVar", printed}}.dump(2).size() > deepestLine * (size + 1)) std::abort();
    return 0;
}
