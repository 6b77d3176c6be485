#include "engine/io/Json.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// nlohmann prefixes every message with "[json.exception.<kind>.<id>] ", which says nothing to a
// reader of a content or save error.
std::string WithoutExceptionTag(const char* what) {
    std::string_view text(what);
    if (text.starts_with("[json.exception.")) {
        auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

std::string Dump(const nlohmann::ordered_json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        // Only allocation can fail with the replacing handler.
        return {};
    }
}

}  // namespace

bool JsonParse(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
    try {
        out = nlohmann::ordered_json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::ordered_json::parse_error& e) {
        if (error != nullptr) *error = fmt::format("{} (byte {})", WithoutExceptionTag(e.what()), e.byte);
    } catch (const std::exception& e) {
        if (error != nullptr) *error = WithoutExceptionTag(e.what());
    }
    return false;
}

std::string JsonDumpCompact(const nlohmann::ordered_json& value) { return Dump(value, -1); }

std::string JsonDumpPretty(const nlohmann::ordered_json& value) { return Dump(value, 4); }

}  // namespace engine
