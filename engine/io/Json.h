#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// JSON text as the engine reads and writes it. Documents are nlohmann::ordered_json, so object
// members keep the order in which they were inserted: a writer that inserts fields in declared
// order gets them out in declared order, and a parsed document keeps the order of its text.
// Enumerations have no JSON form of their own; callers store them as their underlying numbers
// (static_cast) and cast back after reading.

// Arrays and objects nested deeper than this are refused by JsonParse: readers, printers and
// comparisons of a document walk it recursively.
inline constexpr int kJsonMaxDepth = 100;

// Parses one JSON document. On success replaces `out`; on failure leaves it unchanged, writes the
// reason (with its line, column and byte offset where the text says) to `error` (when given) and
// returns false. Refuses numbers out of the double range and nesting deeper than `maxDepth`, the
// latter with the JSON path of the first value too deep. Never throws.
bool JsonParse(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr,
               int maxDepth = kJsonMaxDepth);

// A one-line preview of a value for messages: its compact text cut to at most `maxChars` bytes
// (ending in "..." when cut). Written without recursion, so any depth is safe, and only as much of
// the value as the preview shows is visited.
std::string JsonPreview(const nlohmann::ordered_json& value, std::size_t maxChars = 60);

// No spaces or line breaks. Strings are written as UTF-8, not as \u escapes; bytes that are not
// valid UTF-8 become U+FFFD so the output is always valid JSON. NaN and the infinities have no JSON
// form and are written as null, which reads back as null, not as a number: callers that need a
// number back must store finite values.
std::string JsonDumpCompact(const nlohmann::ordered_json& value);

// As JsonDumpCompact, indented by four spaces per level with one member or element per line.
std::string JsonDumpPretty(const nlohmann::ordered_json& value);

}  // namespace engine
