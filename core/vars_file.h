#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace book {

// The variables file: "zrnVars.json" in the documents folder,
// holding either the empty mark "{{}}" or a JSON array of {"name", "value"}
// objects. Every write replaces the whole file in one step: the new content
// goes to a temporary file in the same folder, which is then renamed over the
// old one, so a crash mid-write never leaves a truncated store. Only a file
// that opens for writing is replaced, and only a regular file of at most 1 MB
// is read: a FIFO, a device or a larger file has no content and stays.
inline constexpr const char* kVarsFileName = "zrnVars.json";
inline constexpr const char* kEmptyStoreMark = "{{}}";

// One record of the variables store.
struct VarRecord {
    std::string name;
    nlohmann::json value;
    bool operator==(const VarRecord&) const = default;
};
// The in-memory copy of the store (BookState::zrnVar): nothing, or the records as last read.
using ZrnVar = std::optional<std::vector<VarRecord>>;

// A name and the value to store under it.
using VarPair = std::pair<std::string, nlohmann::json>;

// The whole content of the documents folder's file of that name, or nothing
// when it cannot be opened for reading or is no regular file of at most 1 MB.
std::optional<std::string> readTextFile(engine::Engine& engine, const std::string& fileName);

// The deepest a stored value may nest arrays and objects. The book writes no
// nested value; this is room to spare for one it might, and keeps copying,
// comparing and printing the store (each recursing once a level) shallow. A
// deeper value is never built: its file counts as nothing.
inline constexpr int kMaxVarsValueDepth = 64;

// The JSON reading of a content: the records when it is a JSON array of
// objects that each have a text "name" and a "value" nested at most
// kMaxVarsValueDepth levels; nothing for no content, the mark, text that is
// no JSON and JSON of any other shape.
ZrnVar readVars(const std::optional<std::string>& content);
// The text a write stores for records: a JSON array of {"name", "value"} objects.
std::string varsText(const std::vector<VarRecord>& records);

// Start-up step 9: makes sure the file exists, creating it with the mark when
// it is missing, or emptying it to the mark when it cannot be read but can be
// written. When it can be neither: the console line
// "Error to create file:" + path, the fatal alert, and false.
bool ensureVarsFile(engine::Engine& engine);
// Start-up step 10, and the re-reads of the operations: the file into zrnVar.
void readZrnVar(engine::Engine& engine, ZrnVar& zrnVar);

// The value stored under name, or nothing.
std::optional<nlohmann::json> zrnVarCheck(engine::Engine& engine, ZrnVar& zrnVar, const std::string& name);
// Stores the pair's value under the pair's name.
void saveZarnoVars(engine::Engine& engine, ZrnVar& zrnVar, const VarPair& pair);
// Empties the store: the file holds the mark again; zrnVar is left as it is.
void zeroesZarnoVars(engine::Engine& engine);

}  // namespace book
