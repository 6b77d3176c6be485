/*
 * Turns dialogue commands into text and cuts such text back into commands, with the delimiters
 * taken from the settings passed in. The writers build on one head, "[name] ", and append free
 * text, blocks and rows to it. Reading goes from script to pieces to ReadCommand, and a caller who
 * needs rows passes the resulting command on to ConvertToListCommand, which cuts its raw text
 * again. The first failure ends a read and hands its error up in place of partial results. The
 * sample generators use the same writers, so their output follows the same form.
 */
#include "corvash/DSyntax/DSyntaxUtility.h"

#include <cctype>

#include "corvash/ListUtility.h"
#include "corvash/StringUtility.h"
#include "engine/math/Random.h"

namespace corvash::DialogueSyntax {

namespace {

using S = StringUtility;
constexpr auto npos = std::string::npos;

// Compares byte by byte, so a letter stored as several bytes is not folded as one character. The
// size check comes first because the loop indexes b by a's length, and the casts are needed since
// tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The trailing space is written even when nothing follows the head.
std::string Head(const DSyntaxSettings& s, std::string_view commandName) {
    std::string out = s.TOKEN_COMMAND_OPENING;
    out.append(commandName).append(s.TOKEN_COMMAND_CLOSING).append(" ");
    return out;
}

std::string RemoveAll(std::string text, std::string_view token) {
    // An empty token would be found again at the same place after each erase of nothing, and the
    // loop would not end.
    if (token.empty()) return text;
    // The search goes on from the cut, not from the start, so a token formed across the cut stays:
    // removing "ab" from "aabb" leaves "ab".
    for (std::size_t at = text.find(token); at != npos; at = text.find(token, at)) text.erase(at, token.size());
    return text;
}

// Returns a reference to the caller's list or to the static one, so the caller's list must outlive
// its use. The result holds at least one name, which SpeakerLine needs for its index.
const std::vector<std::string>& SampleSpeakers(const std::vector<std::string>* speakers) {
    static const std::vector<std::string> kBuiltIn{"Mira", "Tobin"};
    return speakers != nullptr && !speakers->empty() ? *speakers : kBuiltIn;
}

// Draws anew at each call, so the lines of one sample can have different speakers. The speaker's
// name stands in the command's place, as in "[Mira] Hello, World!".
std::string SpeakerLine(const DSyntaxSettings& s, const std::vector<std::string>& speakers, std::string_view text) {
    const auto& who = speakers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(speakers.size())))];
    return DSyntaxUtility::WriteCommand(s, who, text, false);
}

std::string BranchLine(const DSyntaxSettings& s, std::string_view branch) {
    return DSyntaxUtility::WriteCommand(s, s.COMMAND_BRANCH, branch, true);
}

// The rows point at branches that the callers must write themselves with BranchLine. The space
// that ends each row text is written as it stands, and ConvertToListCommand trims it off again.
std::string ChoicesCommand(const DSyntaxSettings& s) {
    const std::vector<std::string> parent{"Title here"};
    return DSyntaxUtility::WriteListCommand(
        s, s.COMMAND_CHOICES, &parent, {{"Go to branch_one ", "branch_one"}, {"Go to branch_two ", "branch_two"}},
        true);
}

}  // namespace

// ---- writing

std::string DSyntaxUtility::WriteParameter(const DSyntaxSettings& s, std::string_view p) {
    std::string out = s.TOKEN_PARAMETER_OPENING;
    out.append(p).append(s.TOKEN_PARAMETER_CLOSING);
    return out;
}

std::string DSyntaxUtility::WriteParameter(const DSyntaxSettings& s, const Parameter& p) {
    // Without a name the name token is left out too: a lone value "3" gives "{3}", while the name
    // "speed" with "3" gives "{speed: 3}" if the name token is ":".
    if (p.name.empty()) return WriteParameter(s, p.value);
    return s.TOKEN_PARAMETER_OPENING + p.name + s.TOKEN_PARAMETER_NAME + " " + p.value + s.TOKEN_PARAMETER_CLOSING;
}

// As long as p is not blank and holds no token, ReadCommand gives it back as the first parameter,
// whether it was wrapped or not.
std::string DSyntaxUtility::WriteCommand(const DSyntaxSettings& s, std::string_view commandName, std::string_view p,
                                         bool wrap) {
    std::string out = Head(s, commandName);
    if (wrap)
        out += WriteParameter(s, p);
    else
        out.append(p);
    return out + "\n";
}

// Unwrapped, only the value is written and the name is lost, so a named parameter needs wrap to be
// found by name later.
std::string DSyntaxUtility::WriteCommand(const DSyntaxSettings& s, std::string_view commandName, const Parameter& p,
                                         bool wrap) {
    return Head(s, commandName) + (wrap ? WriteParameter(s, p) : p.value) + "\n";
}

// Blocks go one to a line. For the entries "a" and "b", wrapFirst gives "[x] {a}" with "{b}" on
// the next line; without it the first line is "[x] a".
std::string DSyntaxUtility::WriteCommand(const DSyntaxSettings& s, std::string_view commandName,
                                         const std::vector<std::string>& parameters, bool wrapFirst) {
    std::string out = Head(s, commandName);
    std::size_t i = 0;
    if (!wrapFirst) {
        // Taking the entry with i++ keeps the loop below from writing it a second time as a block.
        if (!parameters.empty()) out += parameters[i++];
        out += "\n";
    }
    for (; i < parameters.size(); ++i) out += WriteParameter(s, parameters[i]) + "\n";
    return out;
}

std::string DSyntaxUtility::WriteCommand(const DSyntaxSettings& s, std::string_view commandName,
                                         const std::vector<Parameter>& parameters) {
    std::string out = Head(s, commandName);
    for (const Parameter& p : parameters) out += WriteParameter(s, p) + "\n";
    return out;
}

std::string DSyntaxUtility::WriteListCommand(const DSyntaxSettings& s, std::string_view commandName,
                                             const std::vector<std::string>* parentParameters,
                                             const std::vector<std::vector<std::string>>& rows,
                                             bool wrapParentFirst) {
    std::string out = Head(s, commandName);
    if (parentParameters != nullptr) {
        std::size_t i = 0;
        // A lone entry is wrapped whatever wrapParentFirst says. Written free, it would run into
        // the first row's text, since ConvertToListCommand reads free text up to the first open
        // token.
        if (parentParameters->size() > 1 && !wrapParentFirst) out += (*parentParameters)[i++];
        for (; i < parentParameters->size(); ++i) out += WriteParameter(s, (*parentParameters)[i]);
    }
    out += "\n";
    for (const auto& row : rows) {
        // The row's first entry is its free text and the others are its blocks, so "Go" and "one"
        // give "Go{one}". That free text is what lets ConvertToListCommand see where a new row
        // begins.
        for (std::size_t i = 0; i < row.size(); ++i) out += i == 0 ? row[i] : WriteParameter(s, row[i]);
        out += "\n";
    }
    return out;
}

std::string DSyntaxUtility::WriteListCommand(const DSyntaxSettings& s, std::string_view commandName,
                                             const std::vector<Parameter>* parentParameters,
                                             const std::vector<std::vector<Parameter>>& rows) {
    std::string out = Head(s, commandName);
    if (parentParameters != nullptr)
        for (const Parameter& p : *parentParameters) out += WriteParameter(s, p);
    out += "\n";
    for (const auto& row : rows) {
        // Only the value of a row's first entry is written; a name given to it is dropped.
        for (std::size_t i = 0; i < row.size(); ++i) out += i == 0 ? row[i].value : WriteParameter(s, row[i]);
        out += "\n";
    }
    return out;
}

// Empty entries are left out because ReadParameters stops at an empty block. The entries "a", ""
// and "b" give "{b}{a}", so reading the text back yields them in reverse order.
std::string DSyntaxUtility::WriteParameters(const DSyntaxSettings& s, const std::vector<std::string>& parameters) {
    std::string out;
    for (auto it = parameters.rbegin(); it != parameters.rend(); ++it)
        if (!it->empty()) out += WriteParameter(s, *it);
    return out;
}

// Unlike the string overload, this one writes empty entries too: an unnamed parameter without a
// value becomes "{}".
std::string DSyntaxUtility::WriteParameters(const DSyntaxSettings& s, const std::vector<Parameter>& parameters) {
    std::string out;
    for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) out += WriteParameter(s, *it);
    return out;
}

// ---- reading

DSyntaxResult<std::vector<DSyntaxUtility::Command>> DSyntaxUtility::ReadCommands(const DSyntaxSettings& s,
                                                                                std::string_view script) {
    std::vector<Command> commands;
    // Each piece must still hold its opening token, since ReadCommand looks for the name between
    // the command tokens.
    for (const std::string& piece : S::SplitAfterToken(script, s.TOKEN_COMMAND_OPENING, false, true)) {
        auto command = ReadCommand(s, piece);
        // One command that cannot be cut fails the whole script, and the commands read before it
        // are dropped.
        if (!command.ok()) return DSyntaxResult<std::vector<Command>>::Fail(std::move(command.error));
        commands.push_back(std::move(*command.value));
    }
    return {std::move(commands), {}};
}

DSyntaxResult<std::vector<std::vector<DSyntaxUtility::Command>>> DSyntaxUtility::ReadCommandsByGroups(
    const DSyntaxSettings& s, std::string_view script, std::string_view separator) {
    using Result = DSyntaxResult<std::vector<std::vector<Command>>>;
    // The closing token is part of the match, so with "[" and "]" the separator "branch" does not
    // start a group at "[branch_x]".
    const std::string token = s.TOKEN_COMMAND_OPENING + std::string(separator) + s.TOKEN_COMMAND_CLOSING;
    std::vector<std::vector<Command>> groups;
    for (const std::string& piece : S::SplitAfterToken(script, token, false, true)) {
        auto group = ReadCommands(s, piece);
        if (!group.ok()) return Result::Fail(std::move(group.error));
        groups.push_back(std::move(*group.value));
    }
    return {std::move(groups), {}};
}

// Parameters come out as the free text first, then the blocks in order. "[say] Hello {a}{b}" gives
// the name "say" and the parameters "Hello", "a" and "b"; without "Hello" the blocks move up to
// indexes 0 and 1. Reads by index depend on this order.
DSyntaxResult<DSyntaxUtility::Command> DSyntaxUtility::ReadCommand(const DSyntaxSettings& s, std::string_view piece) {
    const std::string& open = s.TOKEN_PARAMETER_OPENING;
    const std::string& close = s.TOKEN_PARAMETER_CLOSING;
    std::string name = S::Extract(piece, s.TOKEN_COMMAND_OPENING, s.TOKEN_COMMAND_CLOSING);
    // The name is taken out because the free text below is whatever remains of this string, and
    // the name would show up in it.
    const std::string rest = S::ReplaceFirst(piece, name, "");

    // Each pass takes the first block's content and cuts from the first open token to the first
    // close token; a close token standing before the open one cannot be cut.
    std::vector<std::string> blocks;
    std::string working = rest;
    for (;;) {
        std::string item = S::Extract(working, open, close, {}, true);
        // A missing block and an empty one both end the loop, so blocks after an empty one are not
        // collected.
        if (item.empty()) break;
        const std::size_t at = working.find(open);
        const std::size_t end = working.find(close);
        // For "}{a}" end is 0 and at is 1, so the length erased below would be 0, the text would
        // stay the same and the loop would not end.
        if (end < at)
            return DSyntaxResult<Command>::Fail("a '" + close + "' stands before the block '" + item +
                                                "' in this command:\n" + std::string(piece));
        blocks.push_back(std::move(item));
        working.erase(at, end + close.size() - at);
        working = S::Trim(working);
        if (working.empty()) break;
    }

    std::string free = rest;
    // Removing the contents leaves empty shells for the next loop: "[] Hello {a}{b}" becomes "[]
    // Hello {}{}" here and "Hello" after the tokens are gone.
    for (const std::string& block : blocks) free = S::ReplaceFirst(free, block, "");
    // Tokens are removed wherever they stand, so free text cannot keep one of them.
    for (const std::string* token : {&s.TOKEN_COMMAND_OPENING, &s.TOKEN_COMMAND_CLOSING, &open, &close})
        free = RemoveAll(std::move(free), *token);
    free = S::Trim(free);

    std::vector<std::string> parameters;
    parameters.reserve(blocks.size() + 1);
    if (!free.empty()) parameters.push_back(std::move(free));
    for (std::string& block : blocks) parameters.push_back(std::move(block));
    // The uncut piece goes along as rawText, because ConvertToListCommand needs the order of texts
    // and blocks, which the parameter list no longer shows.
    return {Command(std::move(name), std::move(parameters), std::string(piece)), {}};
}

// Works on rawText and ignores command.parameters. When rows follow, either branch leaves t
// starting with a close token, and the row loop measures row text from there to the next open
// token. Rows are told apart by their blocks, not by line breaks, so a line without a block joins
// the row text after it. With parentHasParameters false, the text and blocks after the head all
// count as rows.
DSyntaxResult<DSyntaxUtility::ListCommand> DSyntaxUtility::ConvertToListCommand(const Command& command,
                                                                               const DSyntaxSettings& s,
                                                                               bool parentHasParameters) {
    using Result = DSyntaxResult<ListCommand>;
    const std::string& open = s.TOKEN_PARAMETER_OPENING;
    const std::string& close = s.TOKEN_PARAMETER_CLOSING;
    ListCommand list(Command(command.name, {}, command.rawText), {});
    std::string t = S::Trim(command.rawText);
    auto fail = [&](std::string why) { return Result::Fail(why + " in this list command:\n" + command.rawText); };

    if (parentHasParameters) {
        std::string first = S::Extract(t, s.TOKEN_COMMAND_CLOSING, open);
        if (!first.empty()) list.parameters.push_back(std::move(first));
        std::size_t at = t.find(open);
        if (at == npos) return fail("no parameter block");
        t.erase(0, at);
        while (!t.empty()) {
            list.parameters.push_back(S::Extract(t, open, close));
            std::size_t end = t.find(close);
            if (end == npos) return fail("an unclosed parameter block");
            t.erase(0, end);
            // Text between this block and the next is the first row's text, so the parent's blocks
            // end here. The close token is erased only after this check, because the row loop
            // needs it at the front of t.
            if (!S::Extract(t, close, open).empty()) break;
            t.erase(0, close.size());
        }
    } else {
        for (;;) {
            std::size_t from = t.find(s.TOKEN_COMMAND_OPENING);
            if (from == npos) break;
            std::size_t to = t.find(s.TOKEN_COMMAND_CLOSING, from);
            if (to == npos) break;
            t.erase(from, to + s.TOKEN_COMMAND_CLOSING.size() - from);
        }
        // The added close token makes the first row look as if it followed a block: "[x] Go{one}"
        // becomes "}Go{one}", which the loop below cuts like any later row.
        t = close + S::Trim(t);
    }

    // Traced with "}Go{one}{x}": the first pass stores the row text "Go", adds "one" and leaves
    // "}{x}". The second finds no text between the tokens, adds "x" to the same row and leaves
    // "}", which ends the loop.
    while (!t.empty() && t.find(open) != npos && t.find(close) != npos) {
        const std::size_t end = t.find(close);
        const std::size_t next = t.find(open, end);
        if (next == npos) break;
        std::string rowText = S::Trim(std::string_view(t).substr(end + close.size(), next - end - close.size()));
        if (!rowText.empty()) list.childParameters.push_back({std::move(rowText)});
        t.erase(0, next);
        const std::size_t blockEnd = t.find(close);
        if (blockEnd == npos) return fail("an unclosed last block");
        // The push below calls back(), which needs a row; the list is still empty when a block
        // comes first with no text before it.
        if (list.childParameters.empty()) return fail("a block without a row text before it");
        // t starts with the open token here, so for "{one}" the cut starts at 1 and is 4 - 1 = 3
        // characters long.
        list.childParameters.back().push_back(S::Trim(std::string_view(t).substr(open.size(), blockEnd - open.size())));
        t.erase(0, blockEnd);
    }
    // Text left in t after the last block is not stored, as a row needs at least one block.
    return {std::move(list), {}};
}

std::vector<std::string> DSyntaxUtility::ReadParameters(const DSyntaxSettings& s, std::string_view text) {
    return S::ExtractAll(text, s.TOKEN_PARAMETER_OPENING, s.TOKEN_PARAMETER_CLOSING, {}, true);
}

std::string DSyntaxUtility::ReadParameter(const DSyntaxSettings& s, std::string_view text) {
    return S::Extract(text, s.TOKEN_PARAMETER_OPENING, s.TOKEN_PARAMETER_CLOSING, {}, true);
}

// With ":" as the name token and the parameters "go" and "Speed: 3", the name "speed" gives "3". A
// name that is not found falls through to the index, so "color" with index 0 gives "go". Index 1
// without a name gives the default, because that entry is named.
std::string DSyntaxUtility::GetParameter(std::string_view nameToken, const std::vector<std::string>& parameters,
                                         std::string_view parameterName, int index, std::string_view defaultValue) {
    if (!parameterName.empty()) {
        for (const std::string& p : parameters) {
            auto [before, after] = S::SplitHalf(p, nameToken, 0, StringUtility::SeparateByTokenMode::ExcludeToken);
            if (EqualsIgnoreCase(S::Trim(before), parameterName)) return S::Trim(after);
        }
    }
    std::string v = ListUtility::HasIndex(parameters, index) ? S::Trim(parameters[static_cast<std::size_t>(index)])
                                                              : S::Trim(defaultValue);
    const std::size_t at = nameToken.empty() ? npos : v.find(nameToken);
    // A token at position 0 has no name before it, so ": 1" is returned as it stands. Further in,
    // as in "10:30", it makes the entry count as named, so plain text holding the token gives the
    // default on a read by index.
    if (!v.empty() && at != npos && at > 0) return std::string(defaultValue);
    return v;
}

std::string DSyntaxUtility::Command::GetParameter(const DSyntaxSettings& s, std::string_view parameterName, int index,
                                                  std::string_view defaultValue) const {
    return DSyntaxUtility::GetParameter(s.TOKEN_PARAMETER_NAME, parameters, parameterName, index, defaultValue);
}

// The empty name skips the search by name and leaves only the read by index.
std::string DSyntaxUtility::Command::GetParameter(const DSyntaxSettings& s, int index,
                                                  std::string_view defaultValue) const {
    return DSyntaxUtility::GetParameter(s.TOKEN_PARAMETER_NAME, parameters, {}, index, defaultValue);
}

// Index 0 is the row's text, and its blocks start at 1.
std::string DSyntaxUtility::ListCommand::GetChildParameter(int rowIndex, int index,
                                                           std::string_view defaultValue) const {
    if (!ListUtility::HasIndex(childParameters, rowIndex)) return std::string(defaultValue);
    return ListUtility::GetAt(childParameters[static_cast<std::size_t>(rowIndex)], index, std::string(defaultValue));
}

// The name search covers the row text as well as the blocks, and an entry found is trimmed, unlike
// in the overload above.
std::string DSyntaxUtility::ListCommand::GetChildParameter(const DSyntaxSettings& s, int rowIndex,
                                                           std::string_view parameterName, int index,
                                                           std::string_view defaultValue) const {
    if (!ListUtility::HasIndex(childParameters, rowIndex)) return std::string(defaultValue);
    return DSyntaxUtility::GetParameter(s.TOKEN_PARAMETER_NAME, childParameters[static_cast<std::size_t>(rowIndex)],
                                        parameterName, index, defaultValue);
}

// ---- sample scripts

std::string DSyntaxUtility::GenerateDialogueSimple(const DSyntaxSettings& s, const std::vector<std::string>* speakers) {
    const auto& names = SampleSpeakers(speakers);
    return BranchLine(s, s.START) + SpeakerLine(s, names, "Hello, World!");
}

// Each speaker gets one line per branch in list order, so this sample does not draw from the
// random generator.
std::string DSyntaxUtility::GenerateDialogueMultiBranches(const DSyntaxSettings& s,
                                                          const std::vector<std::string>* speakers) {
    const auto& names = SampleSpeakers(speakers);
    std::string out = BranchLine(s, s.START);
    for (const std::string& name : names) out += WriteCommand(s, name, "Hello, World!", false);
    out += BranchLine(s, "branch_one");
    for (const std::string& name : names) out += WriteCommand(s, name, "We're in branch_one", false);
    return out;
}

std::string DSyntaxUtility::GenerateDialogueChoices(const DSyntaxSettings& s,
                                                    const std::vector<std::string>* speakers) {
    const auto& names = SampleSpeakers(speakers);
    std::string out = BranchLine(s, s.START);
    out += SpeakerLine(s, names, "Let's choose!");
    // The branches written below must keep the names used in ChoicesCommand, or its rows would
    // point at branches the sample lacks.
    out += ChoicesCommand(s) + "\n";
    out += BranchLine(s, "branch_one");
    out += SpeakerLine(s, names, "We are in branch_one");
    out += "\n";
    out += BranchLine(s, "branch_two");
    out += SpeakerLine(s, names, "We are in branch_two");
    return out;
}

std::string DSyntaxUtility::GenerateComplex(const DSyntaxSettings& s, const std::vector<std::string>* speakers) {
    const auto& names = SampleSpeakers(speakers);
    std::string out = BranchLine(s, s.START);
    out += SpeakerLine(s, names, "Let's choose!");
    out += ChoicesCommand(s) + "\n";
    out += BranchLine(s, "branch_one");
    out += WriteCommand(s, s.COMMAND_ONCE, "branch_two", false);
    out += SpeakerLine(s, names, "We are in branch_one, but only for one time");
    out += WriteCommand(s, s.COMMAND_SET, "int_liar += 1", false);
    out += WriteCommand(s, s.COMMAND_GOTO, s.START, false) + "\n";
    out += BranchLine(s, "branch_two");
    out += SpeakerLine(s, names, "We are in branch_two");
    // Two entries with wrapParentFirst false give a free title and one block, "Title here{2}", a
    // form that the single entry in ChoicesCommand does not show.
    const std::vector<std::string> parent{"Title here", "2"};
    // Rows may differ in length. The speed entry stands at index 2 in the first row and at 3 in
    // the second, so it has to be read by name, not by index.
    out += WriteListCommand(s, s.COMMAND_URGENT, &parent,
                            {{"Let's go to branch_one", "branch_one", "speed:3", "color:red"},
                             {"Let's visit branch_three", "branch_three", "int_liar < 2", "speed:1"},
                             {"DONE", "branch_four"}},
                            false) +
           "\n";
    out += BranchLine(s, "branch_three");
    out += SpeakerLine(s, names, "We are in branch_three, let go to branch_two");
    out += WriteCommand(s, s.COMMAND_GOTO, "branch_two", false) + "\n";
    out += BranchLine(s, "branch_four");
    out += SpeakerLine(s, names, "Finish!");
    return out;
}

}  // namespace corvash::DialogueSyntax
