#include "engine/io/Json.h"

#include <algorithm>
#include <exception>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::ordered_json;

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

std::string Dump(const ordered_json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        // Only allocation can fail with the replacing handler.
        return {};
    }
}

// Finds the first array or object nested deeper than `maxDepth` without building anything, so
// that the parser never sees it. Strings are skipped with their escapes; the text need not be
// valid JSON (the parser reports that). On failure describes the place as a JSON path.
bool CheckDepth(std::string_view text, int maxDepth, std::string* error) {
    struct Frame {
        bool array;
        bool expectKey;
        std::size_t index;
        std::string_view key;
    };
    std::vector<Frame> stack;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            const std::size_t start = i + 1;
            std::size_t end = start;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end, text.size());
            if (!stack.empty() && !stack.back().array && stack.back().expectKey) {
                stack.back().key = text.substr(start, end - start);
                stack.back().expectKey = false;
            }
            i = end;
        } else if (ch == '[' || ch == '{') {
            if (static_cast<int>(stack.size()) < maxDepth) {
                stack.push_back({ch == '[', ch == '{', 0, {}});
                continue;
            }
            if (error != nullptr) {
                std::string path = "$";
                for (const Frame& f : stack) {
                    if (path.size() > 200) {
                        path += "...";
                        break;
                    }
                    path += f.array ? fmt::format("[{}]", f.index) : "." + std::string(f.key);
                }
                const auto before = text.substr(0, i);
                const auto line = 1 + std::count(before.begin(), before.end(), '\n');
                const auto lineStart = before.rfind('\n');
                const auto column = lineStart == std::string_view::npos ? i + 1 : i - lineStart;
                *error = fmt::format("{}: arrays and objects nested deeper than {} levels (line {}, column {})", path,
                                     maxDepth, line, column);
            }
            return false;
        } else if (ch == ']' || ch == '}') {
            if (!stack.empty()) stack.pop_back();
        } else if (ch == ',' && !stack.empty()) {
            if (stack.back().array)
                ++stack.back().index;
            else
                stack.back().expectKey = true;
        }
    }
    return true;
}

void AppendScalar(std::string& out, const ordered_json& value) {
    if (value.is_string() && value.get_ref<const std::string&>().size() > 200) {
        // Only the start of a long text is shown; no need to escape all of it.
        ordered_json head = value.get_ref<const std::string&>().substr(0, 200);
        out += Dump(head, -1);
        return;
    }
    out += Dump(value, -1);
}

}  // namespace

bool JsonParse(std::string_view text, ordered_json& out, std::string* error, int maxDepth) {
    if (!CheckDepth(text, maxDepth, error)) return false;
    try {
        out = ordered_json::parse(text.begin(), text.end());
        return true;
    } catch (const ordered_json::parse_error& e) {
        if (error != nullptr) *error = fmt::format("{} (byte {})", WithoutExceptionTag(e.what()), e.byte);
    } catch (const std::exception& e) {
        // Also numbers out of range ("1e999"), which the library reports as out_of_range.
        if (error != nullptr) *error = WithoutExceptionTag(e.what());
    }
    return false;
}

std::string JsonDumpCompact(const ordered_json& value) { return Dump(value, -1); }

std::string JsonDumpPretty(const ordered_json& value) { return Dump(value, 4); }

std::string JsonPreview(const ordered_json& value, std::size_t maxChars) {
    struct Frame {
        const ordered_json* node;
        std::size_t next;
    };
    std::string out;
    std::vector<Frame> stack;
    auto visit = [&](const ordered_json& v) {
        if (v.is_array() || v.is_object()) {
            out += v.is_array() ? '[' : '{';
            stack.push_back({&v, 0});
        } else {
            AppendScalar(out, v);
        }
    };
    visit(value);
    while (!stack.empty() && out.size() <= maxChars) {
        Frame& f = stack.back();
        const std::size_t size = f.node->size();
        if (f.next == size) {
            out += f.node->is_array() ? ']' : '}';
            stack.pop_back();
            continue;
        }
        if (f.next > 0) out += ',';
        const std::size_t i = f.next++;
        if (f.node->is_array()) {
            visit((*f.node)[i]);
        } else {
            const auto& member = *(f.node->get_ref<const ordered_json::object_t&>().begin() + static_cast<std::ptrdiff_t>(i));
            AppendScalar(out, ordered_json(member.first));
            out += ':';
            visit(member.second);
        }
    }
    if (out.size() > maxChars) {
        std::size_t cut = maxChars > 3 ? maxChars - 3 : 0;
        // Not inside a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        out += "...";
    }
    return out;
}

}  // namespace engine
