#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvash/DSyntax/DSyntaxSettings.h"

namespace corvash::DialogueSyntax {

// A read that either gives a value or says why the text could not be cut. Reading never throws.
template <class T>
struct DSyntaxResult {
    std::optional<T> value;
    std::string error;

    bool ok() const { return value.has_value(); }
    static DSyntaxResult Fail(std::string why) { return DSyntaxResult{std::nullopt, std::move(why)}; }
};

// Text form of dialogue scripts: "[name] free text {block}{block}", one command per line, and
// list commands whose following lines are rows "row text{entry}{entry}". "[", "]", "{" and "}"
// (the settings' tokens) have no escape. Problems that reading can step over are logged
// ("[StringUtility] ..." entries) and read as empty text.
class DSyntaxUtility {
public:
    struct Command {
        std::string name;
        std::vector<std::string> parameters;
        std::string rawText;

        Command() = default;
        Command(std::string n, std::vector<std::string> p, std::string raw)
            : name(std::move(n)), parameters(std::move(p)), rawText(std::move(raw)) {}

        std::string GetParameter(const DSyntaxSettings& settings, std::string_view parameterName, int index,
                                 std::string_view defaultValue) const;
        std::string GetParameter(const DSyntaxSettings& settings, int index, std::string_view defaultValue) const;
    };

    struct ListCommand : Command {
        std::vector<std::vector<std::string>> childParameters;

        ListCommand() = default;
        ListCommand(const Command& command, std::vector<std::vector<std::string>> rows)
            : Command(command), childParameters(std::move(rows)) {}

        // The row's entry as stored (untrimmed, named or not); the default outside the rows.
        std::string GetChildParameter(int rowIndex, int index, std::string_view defaultValue) const;
        std::string GetChildParameter(const DSyntaxSettings& settings, int rowIndex, std::string_view parameterName,
                                      int index, std::string_view defaultValue) const;
    };

    struct Parameter {
        std::string name;  // empty for an unnamed parameter
        std::string value;

        Parameter() = default;
        Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    };

    // Writers. List arguments are not changed. An empty row (or an empty list where the first entry
    // is written unwrapped) contributes no text before its line break.
    static std::string WriteParameter(const DSyntaxSettings& settings, std::string_view p);
    static std::string WriteParameter(const DSyntaxSettings& settings, const Parameter& p);
    static std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName,
                                    std::string_view p, bool wrap);
    static std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName,
                                    const Parameter& p, bool wrap);
    static std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName,
                                    const std::vector<std::string>& parameters, bool wrapFirst);
    static std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName,
                                    const std::vector<Parameter>& parameters);
    static std::string WriteListCommand(const DSyntaxSettings& settings, std::string_view commandName,
                                        const std::vector<std::string>* parentParameters,
                                        const std::vector<std::vector<std::string>>& rows, bool wrapParentFirst);
    static std::string WriteListCommand(const DSyntaxSettings& settings, std::string_view commandName,
                                        const std::vector<Parameter>* parentParameters,
                                        const std::vector<std::vector<Parameter>>& rows);
    // Blocks of the non-empty entries, last entry first.
    static std::string WriteParameters(const DSyntaxSettings& settings, const std::vector<std::string>& parameters);
    static std::string WriteParameters(const DSyntaxSettings& settings, const std::vector<Parameter>& parameters);

    // Readers.
    static DSyntaxResult<std::vector<Command>> ReadCommands(const DSyntaxSettings& settings, std::string_view script);
    // A group begins at each "[separator]" written exactly so.
    static DSyntaxResult<std::vector<std::vector<Command>>> ReadCommandsByGroups(const DSyntaxSettings& settings,
                                                                                 std::string_view script,
                                                                                 std::string_view separator);
    static DSyntaxResult<Command> ReadCommand(const DSyntaxSettings& settings, std::string_view piece);
    static DSyntaxResult<ListCommand> ConvertToListCommand(const Command& command, const DSyntaxSettings& settings,
                                                           bool parentHasParameters);
    // Trimmed block contents in order, up to the first empty block.
    static std::vector<std::string> ReadParameters(const DSyntaxSettings& settings, std::string_view text);
    static std::string ReadParameter(const DSyntaxSettings& settings, std::string_view text);
    // By name (case-insensitive, first match) when the name is not empty, else by index; a positional
    // read never returns a named parameter ("x: 1"), it gives the default instead.
    static std::string GetParameter(std::string_view nameToken, const std::vector<std::string>& parameters,
                                    std::string_view parameterName, int index, std::string_view defaultValue);

    // Sample scripts; speaker lines draw their speaker from the engine's random generator. No list,
    // or an empty one, uses two built-in names.
    static std::string GenerateDialogueSimple(const DSyntaxSettings& settings,
                                              const std::vector<std::string>* speakers = nullptr);
    static std::string GenerateDialogueMultiBranches(const DSyntaxSettings& settings,
                                                     const std::vector<std::string>* speakers = nullptr);
    static std::string GenerateDialogueChoices(const DSyntaxSettings& settings,
                                               const std::vector<std::string>* speakers = nullptr);
    static std::string GenerateComplex(const DSyntaxSettings& settings,
                                       const std::vector<std::string>* speakers = nullptr);
};

}  // namespace corvash::DialogueSyntax
