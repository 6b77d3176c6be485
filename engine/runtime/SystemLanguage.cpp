/*
 * Converts between SystemLanguage values and their names through one table whose order must match
 * the enumeration.
 */
#include "engine/runtime/SystemLanguage.h"

#include <array>

#include "engine/runtime/Application.h"

namespace engine {
namespace {

// Indexed by the enumeration's number.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German",
    "Greek", "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean",
    "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown",
};
// Ties the table to Unknown being number 43, the last of 44 entries; shifting Unknown without
// resizing the table stops the build.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto i = static_cast<std::size_t>(language);
    // A number outside the table, such as 60, yields "Unknown".
    return i < kNames.size() ? kNames[i] : kNames.back();
}

// The match is exact, so "english" fails. On failure `language` is left untouched, which
// CurrentSystemLanguage relies on for its Unknown default.
bool TryParseSystemLanguage(std::string_view name, SystemLanguage& language) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            language = static_cast<SystemLanguage>(i);
            return true;
        }
    return false;
}

SystemLanguage CurrentSystemLanguage() {
    SystemLanguage language = SystemLanguage::Unknown;
    TryParseSystemLanguage(Application::systemLanguage(), language);
    return language;
}

}  // namespace engine
