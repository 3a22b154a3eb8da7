#include "core/vars_file.h"

#include <string_view>

#include "core/atomic_file.h"
#include "core/small_file.h"
#include "engine/engine.h"

namespace book {
namespace {

std::string varsPath(engine::Engine& engine) { return engine.files().documentsPath(kVarsFileName); }

// Anything larger is no store this book wrote, and is not read.
constexpr std::size_t kMaxVarsFileBytes = 1 << 20;

std::optional<std::string> readWhole(const std::string& path) { return readSmallFile(path, kMaxVarsFileBytes); }

// The list and its records take two levels above the values.
constexpr int kMaxVarsFileDepth = kMaxVarsValueDepth + 2;

// Whether no array or object of text lies more than maxDepth levels deep,
// counting brackets outside strings. Where text is JSON this is its depth
// exactly; where it is not, the parser stops at the first byte that breaks
// it, and up to there the count is exact too. Scanning first means a deep
// value is never built (about half a millisecond for 1 MB).
bool nestsAtMost(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

void showFatalAlert(engine::Engine& engine) {
    engine.alerts().show("EXIT Fatal Error. Please close app", "Exit", {"YES"},
                         [&engine](const engine::AlertAnswer& answer) {
                             if (answer.action == "clicked" && answer.index == 1) engine.system().requestExit();
                         });
}

}  // namespace

std::optional<std::string> readTextFile(engine::Engine& engine, const std::string& fileName) {
    return readWhole(engine.files().documentsPath(fileName));
}

ZrnVar readVars(const std::optional<std::string>& content) {
    if (!content || !nestsAtMost(*content, kMaxVarsFileDepth)) return std::nullopt;
    const nlohmann::json parsed = nlohmann::json::parse(*content, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    std::vector<VarRecord> records;
    for (const auto& item : parsed) {
        if (!item.is_object() || !item.contains("name") || !item.contains("value") || !item["name"].is_string())
            return std::nullopt;  // JSON of another shape counts as nothing
        records.push_back({item["name"].get<std::string>(), item["value"]});
    }
    return records;
}

std::string varsText(const std::vector<VarRecord>& records) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& record : records) array.push_back({{"name", record.name}, {"value", record.value}});
    return array.dump();
}

bool ensureVarsFile(engine::Engine& engine) {
    const std::string path = varsPath(engine);
    if (opensForReading(path)) return true;
    // Emptied only where it may be written: an unreadable file of another user stays.
    if (replaceWritableFile(path, kEmptyStoreMark)) return true;
    engine.console().print("Error to create file:" + path);
    showFatalAlert(engine);
    return false;
}

void readZrnVar(engine::Engine& engine, ZrnVar& zrnVar) { zrnVar = readVars(readTextFile(engine, kVarsFileName)); }

std::optional<nlohmann::json> zrnVarCheck(engine::Engine& engine, ZrnVar& zrnVar, const std::string& name) {
    readZrnVar(engine, zrnVar);
    if (!zrnVar) {
        zrnVar.emplace();
        return std::nullopt;
    }
    for (const auto& record : *zrnVar)
        if (record.name == name) return record.value;
    return std::nullopt;
}

void saveZarnoVars(engine::Engine& engine, ZrnVar& zrnVar, const VarPair& pair) {
    const std::string path = varsPath(engine);
    const std::optional<std::string> content = readWhole(path);
    if (!content) {
        zeroesZarnoVars(engine);
    } else {
        std::string firstLine = content->substr(0, content->find('\n'));
        if (!firstLine.empty() && firstLine.back() == '\r') firstLine.pop_back();
        std::vector<VarRecord> records;
        if (firstLine == kEmptyStoreMark) {
            records.push_back({pair.first, pair.second});
        } else {
            // Built from the copy in memory, not from the file.
            if (zrnVar) records = *zrnVar;
            bool matched = false;
            for (auto& record : records)
                if (record.name == pair.first) {
                    record.value = pair.second;
                    matched = true;
                }
            if (!matched) records.push_back({pair.first, pair.second});
        }
        replaceWritableFile(path, varsText(records));  // a failed write writes nothing
    }
    readZrnVar(engine, zrnVar);
}

void zeroesZarnoVars(engine::Engine& engine) { replaceWritableFile(varsPath(engine), kEmptyStoreMark); }

}  // namespace book
