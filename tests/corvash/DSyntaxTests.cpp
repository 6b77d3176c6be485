/*
 * Tests a dialogue script language in both directions: text is split into commands, commands into
 * parameters or list rows, and writers turn such data back into text. Most tests share a fixture
 * whose helpers read a script and report a failed result, so the bodies can compare plain vectors.
 * The later tests feed writer output to the readers, which ties the two sides together: a change
 * to spacing, braces or names on one side has to suit the other. Malformed text must come back as
 * an error result with a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvash/DSyntax/DSyntaxData.h"
#include "corvash/DSyntax/DSyntaxSettings.h"
#include "corvash/DSyntax/DSyntaxString.h"
#include "corvash/DSyntax/DSyntaxUtility.h"
#include "corvash/StringUtility.h"
#include "engine/core/Debug.h"

namespace corvash::DialogueSyntax {
namespace {

using Strings = std::vector<std::string>;
using U = DSyntaxUtility;
using Data = DSyntaxData;

// Runs the callback while log output is being captured and returns the text of each entry in
// order. Callers use it to count messages or just to keep expected ones out of the test output.
template <class F>
std::vector<std::string> Logged(F f) {
    engine::Debug::StartCapture();
    f();
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : engine::Debug::StopCapture()) lines.push_back(e.text);
    return lines;
}

// The test framework builds a new fixture for each test, so settings renamed in one test are back
// at their defaults in the next.
class DSyntax : public ::testing::Test {
protected:
    DSyntaxSettings s;

    // A failed read is recorded as a test failure but doesn't stop the test; the caller gets an
    // empty list and must check its size before indexing.
    std::vector<U::Command> Read(const std::string& script) {
        auto r = U::ReadCommands(s, script);
        EXPECT_TRUE(r.ok()) << r.error;
        return r.ok() ? *r.value : std::vector<U::Command>{};
    }
    // Expects the text to hold exactly one command. The flag says whether the command line carries
    // parameters of the list itself, such as a title, or the list consists of rows only.
    U::ListCommand List(const std::string& text, bool parent) {
        auto commands = Read(text);
        EXPECT_EQ(commands.size(), 1u);
        if (commands.empty()) return {};
        auto r = U::ConvertToListCommand(commands[0], s, parent);
        EXPECT_TRUE(r.ok()) << r.error;
        return r.ok() ? *r.value : U::ListCommand{};
    }
};

TEST_F(DSyntax, SettingsVocabularyAndModel) {
    EXPECT_EQ(s.GetCommandNames(),
              (Strings{"BRANCH", "CHOICES", "URGENT", "GOTO", "IF", "SET", "ONCE", "START", "PASS"}));
    // The names are gathered from the current fields on each call, so a renamed command shows up
    // at its old position.
    s.COMMAND_GOTO = "JUMP";
    EXPECT_EQ(s.GetCommandNames()[3], "JUMP");
    // The expression codes are the UTF-8 bytes of their emoji.
    EXPECT_EQ(StringUtility::GetString(s.EXPRESSION_LISTENING), "\xF0\x9F\xA4\x94");
    EXPECT_EQ(StringUtility::GetString(s.EXPRESSION_UNTRUST), "\xF0\x9F\xA4\xA8");

    using Key = Data::Condition::CheckKey;
    // The operator has to match exactly: a reversed pair or a leading space leaves the key
    // unassigned.
    const std::pair<const char*, Key> cases[] = {{"!=", Key::NotEqual},       {"==", Key::Equal},
                                                 {">", Key::GreaterThan},     {"<", Key::LessThan},
                                                 {">=", Key::GreaterOrEqual}, {"<=", Key::LessOrEqual},
                                                 {"=>", Key::Unassigned},     {" >=", Key::Unassigned}};
    for (const auto& [text, key] : cases)
        EXPECT_EQ(Data::Condition({}, text, "b", s).checkKey, key) << text;

    Data::Node::Variable plain;
    EXPECT_EQ(plain.varType, "str");
    EXPECT_TRUE(plain.varName.empty() && plain.varValue.empty());

    // Without conditions there is no branch to go to, which is told apart from an empty name. With
    // several, the first entry supplies the branch.
    Data::NodeChoices::Choice none({"t", "1"}, {});
    EXPECT_FALSE(none.toBranchName().has_value());
    Data::NodeUrgent::Choice two({"t", "1"}, {{{}, Key::Equal, "first"}, {{}, Key::Equal, "second"}}, "3", "red");
    EXPECT_EQ(two.toBranchName(), "first");
}

TEST_F(DSyntax, ReadsCommandsWithFreeTextAndBlocks) {
    auto commands = Read("[Guide] Hi there {expression: happy}{duration: 2}\n[GOTO] START");
    ASSERT_EQ(commands.size(), 2u);
    const U::Command& guide = commands[0];
    EXPECT_EQ(guide.name, "Guide");
    // The free text becomes the first parameter and each block follows, trimmed, with its name
    // still in front of the value.
    EXPECT_EQ(guide.parameters, (Strings{"Hi there", "expression: happy", "duration: 2"}));
    EXPECT_EQ(guide.rawText, "[Guide] Hi there {expression: happy}{duration: 2}");
    // Lookup by name ignores case and returns the value without its prefix.
    EXPECT_EQ(guide.GetParameter(s, "Duration", 0, "x"), "2");
    EXPECT_EQ(guide.GetParameter(s, 0, "x"), "Hi there");
    EXPECT_EQ(guide.GetParameter(s, 1, "x"), "x");  // named: never returned by index
    // An index past the end gives the fallback, and the fallback is trimmed as well.
    EXPECT_EQ(guide.GetParameter(s, 7, " d "), "d");
    EXPECT_EQ(commands[1].name, "GOTO");
    EXPECT_EQ(commands[1].parameters, Strings{"START"});

    // The empty block ends the blocks; the later block's text joins the free text and reads as named.
    auto empty = Read("[A] Hi {} {x: 1}");
    ASSERT_EQ(empty.size(), 1u);
    // Two spaces remain, one from each side of the removed empty block. The colon in the joined
    // text makes it count as named, so reading it by index gives the fallback.
    EXPECT_EQ(empty[0].parameters, Strings{"Hi  x: 1"});
    EXPECT_EQ(empty[0].GetParameter(s, 0, "dflt"), "dflt");

    // A title before the first command belongs to no command and is reported once.
    std::vector<U::Command> titled;
    auto lines = Logged([&] { titled = Read("My title\n[A] one\n[B] two"); });
    EXPECT_EQ(lines.size(), 1u);
    ASSERT_EQ(titled.size(), 2u);
    EXPECT_EQ(titled[0].name, "A");
    EXPECT_EQ(titled[1].parameters, Strings{"two"});

    // Inner spaces are trimmed and reading stops at the empty block, so c is not reached.
    EXPECT_EQ(U::ReadParameters(s, "x {a} { b }{}{c}"), (Strings{"a", "b"}));
    EXPECT_EQ(U::ReadParameter(s, "no blocks"), "");
}

TEST_F(DSyntax, ListCommandsReadParentAndRows) {
    // With a parent, the command line gives the list's own parameters and each further line gives
    // one row: its free text first, then its blocks.
    auto choices = List("[CHOICES] {Title here}\nGo to branch_one {branch_one}\nGo to branch_two {branch_two}", true);
    EXPECT_EQ(choices.name, "CHOICES");
    EXPECT_EQ(choices.parameters, Strings{"Title here"});
    ASSERT_EQ(choices.childParameters.size(), 2u);
    EXPECT_EQ(choices.childParameters[0], (Strings{"Go to branch_one", "branch_one"}));
    EXPECT_EQ(choices.childParameters[1], (Strings{"Go to branch_two", "branch_two"}));

    auto urgent = List(
        "[URGENT] Title here{2}\nLet's go to branch_one{branch_one}{speed:3}{color:red}\nDONE{branch_four}", true);
    EXPECT_EQ(urgent.parameters, (Strings{"Title here", "2"}));
    ASSERT_EQ(urgent.childParameters.size(), 2u);
    EXPECT_EQ(urgent.childParameters[0], (Strings{"Let's go to branch_one", "branch_one", "speed:3", "color:red"}));
    EXPECT_EQ(urgent.childParameters[1], (Strings{"DONE", "branch_four"}));
    EXPECT_EQ(urgent.GetChildParameter(0, 1, "d"), "branch_one");
    EXPECT_EQ(urgent.GetChildParameter(0, 2, "d"), "speed:3");  // stored form, no named test
    // Lookup by name works on the rows too, with or without a space after the colon, and ignores
    // case.
    EXPECT_EQ(urgent.GetChildParameter(s, 0, "COLOR", 0, "d"), "red");
    // Slot 2 of this row holds speed:3, which is named, so an unnamed lookup gives the fallback.
    EXPECT_EQ(urgent.GetChildParameter(s, 0, {}, 2, "d"), "d");
    // The valid rows are 0 and 1; these two lie just outside on either side and give the fallback
    // instead of an error.
    for (int row : {-1, 2}) {
        EXPECT_EQ(urgent.GetChildParameter(row, 0, "d"), "d");
        EXPECT_EQ(urgent.GetChildParameter(s, row, "speed", 0, "d"), "d");
    }
    EXPECT_EQ(urgent.GetChildParameter(1, 5, "d"), "d");

    auto bare = List("[LIST]\nfirst{a}{b}\nsecond{c}", false);
    EXPECT_TRUE(bare.parameters.empty());
    ASSERT_EQ(bare.childParameters.size(), 2u);
    EXPECT_EQ(bare.childParameters[0], (Strings{"first", "a", "b"}));
    EXPECT_EQ(bare.childParameters[1], (Strings{"second", "c"}));
}

TEST_F(DSyntax, MalformedTextGivesAnErrorInsteadOfAResult) {
    // A closing brace without an opening one is an error both before the first block and between
    // two blocks.
    for (const char* script : {"[A] } {x}", "[A] {x} } {y}"}) {
        auto r = U::ReadCommands(s, script);
        EXPECT_FALSE(r.ok()) << script;
        EXPECT_FALSE(r.error.empty());
    }
    // One bad command fails the whole grouped read, even though the branch before it is well
    // formed.
    auto grouped = U::ReadCommandsByGroups(s, "[BRANCH] {S}\n[A] } {x}", "BRANCH");
    EXPECT_FALSE(grouped.ok());

    const struct {
        const char* text;
        bool parent;
    } lists[] = {
        {"[CHOICES] no blocks", true},
        {"[CHOICES] {Title} trailing", true},
        {"[CHOICES] {Title}\nrow {a", true},
        {"[LIST] {a}{b}", false},
    };
    for (const auto& c : lists) {
        // The command is built by hand with an empty parameter list, so the conversion has just
        // the raw text to work from.
        U::Command command("X", {}, c.text);
        DSyntaxResult<U::ListCommand> r;
        // The captured lines are dropped on purpose: whether anything is logged is not checked,
        // only the result.
        Logged([&] { r = U::ConvertToListCommand(command, s, c.parent); });
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_FALSE(r.error.empty()) << c.text;
    }
}

TEST_F(DSyntax, WriterOutputReadsBack) {
    EXPECT_EQ(U::WriteParameter(s, U::Parameter{"", "plain"}), "{plain}");
    const std::string speed = U::WriteParameter(s, U::Parameter{"speed", "3"});
    EXPECT_EQ(speed, "{speed: 3}");
    auto read = Read("[Say] hello " + speed);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].GetParameter(s, "speed", 0, "d"), "3");
    // Blocks come out in reverse order and empty entries are skipped, so a, empty, b becomes
    // {b}{a}.
    EXPECT_EQ(U::WriteParameters(s, Strings{"a", "", "b"}), "{b}{a}");
    EXPECT_EQ(U::WriteParameters(s, std::vector<U::Parameter>{{"", "a"}, {"n", "b"}}), "{n: b}{a}");

    EXPECT_EQ(U::WriteCommand(s, "GOTO", "START", false), "[GOTO] START\n");
    EXPECT_EQ(U::WriteCommand(s, "BRANCH", "START", true), "[BRANCH] {START}\n");
    EXPECT_EQ(U::WriteCommand(s, "A", U::Parameter{"k", "v"}, true), "[A] {k: v}\n");
    // Without braces around the first parameter its name is lost: k: v is written as plain v and
    // can't be looked up by name afterwards.
    EXPECT_EQ(U::WriteCommand(s, "A", U::Parameter{"k", "v"}, false), "[A] v\n");
    const Strings texts{"Hello", "x", "y"};
    // The flag affects the first parameter alone; the rest get braces and a line each.
    EXPECT_EQ(U::WriteCommand(s, "Guide", texts, false), "[Guide] Hello\n{x}\n{y}\n");
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(U::WriteCommand(s, "Guide", texts, true), "[Guide] {Hello}\n{x}\n{y}\n");
    EXPECT_EQ(U::WriteCommand(s, "Guide", std::vector<U::Parameter>{{"a", "1"}, {"", "2"}}), "[Guide] {a: 1}\n{2}\n");
    auto guide = Read(U::WriteCommand(s, "Guide", texts, false));
    ASSERT_EQ(guide.size(), 1u);
    // Blocks on lines of their own still belong to the command above them, so the three texts come
    // back in order.
    EXPECT_EQ(guide[0].parameters, texts);

    const Strings parent{"Title here", "2"};
    const std::vector<Strings> rows{{"Go", "b1", "speed:3"}, {"Stop", "b2"}};
    // The parent goes on the command line and each row on its own line, free text first and blocks
    // after it with no space between.
    const std::string urgent = U::WriteListCommand(s, "URGENT", &parent, rows, false);
    EXPECT_EQ(urgent, "[URGENT] Title here{2}\nGo{b1}{speed:3}\nStop{b2}\n");
    auto list = List(urgent, true);
    EXPECT_EQ(list.parameters, parent);
    EXPECT_EQ(list.childParameters, rows);

    const std::vector<U::Parameter> named{{"", "T"}, {"delay", "2"}};
    const std::vector<std::vector<U::Parameter>> namedRows{{{"", "Go"}, {"", "b1"}, {"color", "red"}}};
    const std::string written = U::WriteListCommand(s, "URGENT", &named, namedRows);
    EXPECT_EQ(written, "[URGENT] {T}{delay: 2}\nGo{b1}{color: red}\n");
    auto back = List(written, true);
    // Reading keeps the name inside the stored text; it is split off only when a value is looked
    // up by name, as in the next check.
    EXPECT_EQ(back.parameters, (Strings{"T", "delay: 2"}));
    EXPECT_EQ(back.GetChildParameter(s, 0, "color", 0, "d"), "red");

    // A null parent means a list with no parameters of its own, so it has to be read back with the
    // parent flag off.
    const std::string noParent = U::WriteListCommand(s, "LIST", static_cast<const Strings*>(nullptr), rows, false);
    EXPECT_EQ(List(noParent, false).childParameters, rows);
}

TEST_F(DSyntax, SampleScriptsReadBack) {
    const Strings one{"Ann"};
    EXPECT_EQ(U::GenerateDialogueSimple(s, &one), "[BRANCH] {START}\n[Ann] Hello, World!\n");
    const Strings two{"Ann", "Bo"};
    EXPECT_EQ(U::GenerateDialogueMultiBranches(s, &two),
              "[BRANCH] {START}\n[Ann] Hello, World!\n[Bo] Hello, World!\n[BRANCH] {branch_one}\n"
              "[Ann] We're in branch_one\n[Bo] We're in branch_one\n");

    const std::string choices = U::GenerateDialogueChoices(s, &one);
    // These rows have a space before the block, unlike those of the list writer above; reading
    // trims it away.
    EXPECT_NE(choices.find("[CHOICES] {Title here}\nGo to branch_one {branch_one}\nGo to branch_two {branch_two}\n"),
              std::string::npos);
    EXPECT_EQ(Read(choices).size(), 7u);

    const std::string complex = U::GenerateComplex(s);
    const std::string urgentText =
        "[URGENT] Title here{2}\nLet's go to branch_one{branch_one}{speed:3}{color:red}\n"
        "Let's visit branch_three{branch_three}{int_liar < 2}{speed:1}\nDONE{branch_four}\n";
    EXPECT_NE(complex.find(urgentText), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(complex.rfind("[BRANCH] {START}\n", 0), 0u);

    // Each group begins with its own BRANCH command, which is why index 0 of a group names the
    // branch and the content starts at index 1.
    auto groups = U::ReadCommandsByGroups(s, complex, "BRANCH");
    ASSERT_TRUE(groups.ok()) << groups.error;
    ASSERT_EQ(groups.value->size(), 5u);
    const Strings branches{"START", "branch_one", "branch_two", "branch_three", "branch_four"};
    for (std::size_t i = 0; i < branches.size(); ++i) {
        const auto& group = (*groups.value)[i];
        ASSERT_FALSE(group.empty());
        EXPECT_EQ(group[0].name, "BRANCH");
        EXPECT_EQ(group[0].GetParameter(s, 0, ""), branches[i]);
    }
    const auto& start = (*groups.value)[0];
    ASSERT_EQ(start.size(), 3u);
    const std::string speaker = start[1].name;
    // No speaker names were passed in, so either of the two built-in ones may appear.
    EXPECT_TRUE(speaker == "Mira" || speaker == "Tobin") << speaker;
    auto choicesList = U::ConvertToListCommand(start[2], s, true);
    ASSERT_TRUE(choicesList.ok());
    EXPECT_EQ(choicesList.value->childParameters,
              (std::vector<Strings>{{"Go to branch_one", "branch_one"}, {"Go to branch_two", "branch_two"}}));

    const auto& b1 = (*groups.value)[1];
    ASSERT_EQ(b1.size(), 5u);
    EXPECT_EQ(b1[1].name, "ONCE");
    // The assignment stays one unparsed parameter, and the last command of this branch names START
    // as its target.
    EXPECT_EQ(b1[3].parameters, Strings{"int_liar += 1"});
    EXPECT_EQ(b1[4].parameters, Strings{"START"});
    const auto& b2 = (*groups.value)[2];
    ASSERT_EQ(b2.size(), 3u);
    auto urgent = U::ConvertToListCommand(b2[2], s, true);
    ASSERT_TRUE(urgent.ok());
    EXPECT_EQ(urgent.value->parameters, (Strings{"Title here", "2"}));
    ASSERT_EQ(urgent.value->childParameters.size(), 3u);
    // The condition is kept as raw text in its own slot, between the branch name and the speed.
    EXPECT_EQ(urgent.value->childParameters[1],
              (Strings{"Let's visit branch_three", "branch_three", "int_liar < 2", "speed:1"}));
}

}  // namespace
}  // namespace corvash::DialogueSyntax
