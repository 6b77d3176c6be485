/*
 * Pins how text is cut out, removed, split and replaced around tokens, and what is logged when a
 * token is missing. Tests that care about messages run the call under a log capture and compare
 * the exact lines. Much of the contract lies in the edges: trimming, an unclosed token, an empty
 * piece, and which leftover text is dropped. The helpers differ in these points, so a result from
 * one does not carry over to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "corvash/StringUtility.h"
#include "engine/core/Debug.h"

namespace corvash {
namespace {

using Strings = std::vector<std::string>;
using Mode = StringUtility::SeparateByTokenMode;

// The plain log lines written while `f` runs.
template <class F>
std::vector<std::string> Logged(F f) {
    engine::Debug::StartCapture();
    f();
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : engine::Debug::StopCapture()) {
        // EXPECT is needed here because ASSERT works only in functions returning void. An entry of
        // another log type fails the test but is still returned.
        EXPECT_EQ(e.type, engine::LogType::Log) << e.text;
        lines.push_back(e.text);
    }
    return lines;
}

TEST(StringUtilityExtract, Table) {
    struct Case {
        const char* text;
        const char* open;
        const char* close;
        const char* def;
        const char* expected;
        const char* message;  // nullptr: nothing logged
    };
    // The text between the tokens is trimmed, and if nothing is left the default is returned. In
    // "<<name>>" the content starts at 2, after the whole open token, and ends at 6. In "x[[y" the
    // open token is at 1 and the close is found at 2, but the content would start at 3, so the
    // length is -1 and the call reports it.
    const Case cases[] = {
        {"a [ b ] c", "[", "]", "", "b", nullptr},
        {"a [ ] c", "[", "]", "none", "none", nullptr},
        {"a [ ] c", "[", "]", "", "", nullptr},
        {"a [ b c", "[", "]", "", "", "[StringUtility] ExtractByTokens: cannot find ']' in this text:\na [ b c"},
        {"a b ] c", "[", "]", "", "", "[StringUtility] ExtractByTokens: cannot find '[' in this text:\na b ] c"},
        // The close token is searched from one past the open token's start, so it can overlap it.
        {"x[[y", "[[", "[", "", "", "[StringUtility] ExtractByTokens: Length is less than zero in this text:\nx[[y"},
        {"<<name>>", "<<", ">>", "", "name", nullptr},
    };
    for (const Case& c : cases) {
        std::string got;
        auto lines = Logged([&] { got = StringUtility::Extract(c.text, c.open, c.close, c.def); });
        EXPECT_EQ(got, c.expected) << c.text;
        if (c.message) {
            EXPECT_EQ(lines, Strings{c.message}) << c.text;
        } else {
            EXPECT_TRUE(lines.empty()) << c.text;
        }
        // The last argument silences the log. It is tried on every row, including those that gave
        // a message above.
        auto muted = Logged([&] { StringUtility::Extract(c.text, c.open, c.close, c.def, true); });
        EXPECT_TRUE(muted.empty()) << c.text;
    }
}

TEST(StringUtilityExtract, LastAndAll) {
    EXPECT_EQ(StringUtility::ExtractLast("[a] [b] [c]", "[", "]"), "c");
    // The last open token decides. It has no close, so the result is empty and the earlier
    // complete "[a]" is not used instead.
    EXPECT_EQ(StringUtility::ExtractLast("[a] [b", "[", "]", "", true), "");

    Strings all;
    auto lines = Logged([&] { all = StringUtility::ExtractAll("{a}{b}{c}", "{", "}"); });
    EXPECT_EQ(all, (Strings{"a", "b", "c"}));
    EXPECT_TRUE(lines.empty());
    // With a default, an empty span gets that text and the search goes on to later spans.
    EXPECT_EQ(StringUtility::ExtractAll("{a} {} {c}", "{", "}", "-"), (Strings{"a", "-", "c"}));
    // Without a default an empty span ends the list.
    EXPECT_EQ(StringUtility::ExtractAll("{a} {} {c}", "{", "}"), (Strings{"a"}));
}

TEST(StringUtilityRemoveByTokens, CountAndMissingClose) {
    // -1 removes every span and a positive count stops after that many. The spaces on both sides
    // of a span stay, which leaves two in a row.
    EXPECT_EQ(StringUtility::RemoveByTokens("x [a] y [b] z", "[", "]", -1), "x  y  z");
    EXPECT_EQ(StringUtility::RemoveByTokens("x [a] y [b] z", "[", "]", 1), "x  y [b] z");
    // A count of 0 returns the text untouched, outer spaces included.
    EXPECT_EQ(StringUtility::RemoveByTokens("  x [a] y  ", "[", "]", 0), "  x [a] y  ");
    EXPECT_EQ(StringUtility::RemoveByTokens("", "[", "]", -1), "");

    std::string got;
    // Removing "[a]" leaves " x [b", which is trimmed at the ends. The unclosed part is kept, and
    // the message quotes this remaining text, not the input.
    auto lines = Logged([&] { got = StringUtility::RemoveByTokens("[a] x [b", "[", "]", -1); });
    EXPECT_EQ(got, "x [b");
    EXPECT_EQ(lines, Strings{"[StringUtility] RemoveByTokens: expecting another ']' in this text:\nx [b"});
}

TEST(StringUtilityReplaceFirst, OneAndList) {
    EXPECT_EQ(StringUtility::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringUtility::ReplaceFirst("abc", "x", "+"), "abc");
    // Each entry works on the result of the one before: "a-b-c" becomes "ab-c", then "abc", then
    // "ab".
    EXPECT_EQ(StringUtility::ReplaceFirst("a-b-c", Strings{"-", "-", "c"}, ""), "ab");
}

TEST(StringUtilitySplitAfterToken, PrefixDecidesTheMessage) {
    const std::string message =
        "[StringUtility] SeparateToList: expecting another '['\n in this text: xy\n\nLocated inside this text:\n"
        "xy[a] 1 [b] 2";
    struct Case {
        const char* text;
        Strings expected;
        std::vector<std::string> messages;
    };
    // Each piece starts with the token and is trimmed. Text before the first token is dropped in
    // both later rows, but this overload reports it only when it is longer than one character: "x"
    // passes silently and "xy" does not.
    const Case cases[] = {
        {"[a] 1 [b] 2", {"[a] 1", "[b] 2"}, {}},
        {"x[a] 1 [b] 2", {"[a] 1", "[b] 2"}, {}},
        {"xy[a] 1 [b] 2", {"[a] 1", "[b] 2"}, {message}},
    };
    for (const Case& c : cases) {
        Strings got;
        auto lines = Logged([&] { got = StringUtility::SplitAfterToken(c.text, "["); });
        EXPECT_EQ(got, c.expected) << c.text;
        EXPECT_EQ(lines, c.messages) << c.text;
    }
}

TEST(StringUtilitySplitAfterToken, CaseInsensitiveKeepsTheCaseOfThePieces) {
    EXPECT_EQ(StringUtility::SplitAfterToken("Xa 1 xb 2", "x", false, false), (Strings{"Xa 1", "xb 2"}));
    // With both flags true the capital X is no split point, so "Xa 1 " counts as text before the
    // first token and is missing from the result.
    EXPECT_EQ(StringUtility::SplitAfterToken("Xa 1 xb 2", "x", true, true), (Strings{"xb 2"}));
}

TEST(StringUtilitySplitAfterToken, EscaperSkipsASplitPoint) {
    Strings got;
    auto lines = Logged([&] {
        // An escaper directly after the open token cancels that split, so "[\b] y" stays in the
        // first piece. The backslash is left in the text for the caller to deal with.
        got = StringUtility::SplitAfterToken("[a] x [\\b] y [c] z", "[", "]", Strings{"!", "\\"});
    });
    EXPECT_EQ(got, (Strings{"[a] x [\\b] y", "[c] z"}));
    EXPECT_TRUE(lines.empty());

    // Text left without a split token is reported, even a single character.
    lines = Logged([&] { got = StringUtility::SplitAfterToken("q[a] x", "[", "]", Strings{"\\"}); });
    EXPECT_EQ(got, (Strings{"[a] x"}));
    EXPECT_EQ(lines, Strings{"[StringUtility] SeparateToList: expecting another '['\n in this text: q\n\n"
                             "Located inside this text:\nq[a] x"});
}

TEST(StringUtilitySplitBeforeToken, LeftoverIsReported) {
    Strings got;
    // Here the token closes a piece. The last "c" has no token after it, so it is logged and left
    // out of the list, and the space before "b;" is trimmed.
    auto lines = Logged([&] { got = StringUtility::SplitBeforeToken("a; b;c", ";"); });
    EXPECT_EQ(got, (Strings{"a;", "b;"}));
    EXPECT_EQ(lines, Strings{"[StringUtility] SeparateToList: expecting another ';' in this text:\nc\n\n"
                             "Located inside this text:\na; b;c"});
    lines = Logged([&] { got = StringUtility::SplitBeforeToken("a;B;", ";"); });
    EXPECT_EQ(got, (Strings{"a;", "B;"}));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(StringUtility::SplitBeforeToken("aXbx", "x", true, false), (Strings{"aX", "bx"}));
}

TEST(StringUtilitySplitHalf, Modes) {
    using Pair = std::pair<std::string, std::string>;
    // The halves are not trimmed: the space after the colon stays in the second one whatever the
    // mode.
    EXPECT_EQ(StringUtility::SplitHalf("key: value", ":", 0, Mode::ExcludeToken), (Pair{"key", " value"}));
    EXPECT_EQ(StringUtility::SplitHalf("key: value", ":", 0, Mode::IncludeTokenInItem1), (Pair{"key:", " value"}));
    EXPECT_EQ(StringUtility::SplitHalf("key: value", ":", 0, Mode::IncludeTokenInItem2), (Pair{"key", ": value"}));
    // The index is where the first half begins as well as where the search starts. From 2 the text
    // is "b:c", and the leading "a:" is in neither half.
    EXPECT_EQ(StringUtility::SplitHalf("a:b:c", ":", 2, Mode::ExcludeToken), (Pair{"b", "c"}));
    EXPECT_EQ(StringUtility::SplitHalf("abc", ":", 0, Mode::ExcludeToken), Pair{});
    // A mode value of 3, a missing token and a start past the end all give a pair of empty
    // strings, so callers cannot tell these cases apart by the result.
    EXPECT_EQ(StringUtility::SplitHalf("a:b", ":", 0, static_cast<Mode>(3)), Pair{});
    EXPECT_EQ(StringUtility::SplitHalf("a:b", ":", 9, Mode::ExcludeToken), Pair{});
}

TEST(StringUtilitySplitEsc, SplitsOutsideEscapers) {
    EXPECT_EQ(StringUtility::SplitEsc("a,\"b,c\",d", ",", "\"", "\""), (Strings{"a", "\"b,c\"", "d"}));
    // Nesting is counted: the depth goes to 1, then 2, and is back at 0 after "))", so only the
    // two outer commas split. The escapers stay in the pieces.
    EXPECT_EQ(StringUtility::SplitEsc("a,(b,(c,d)),e", ",", "(", ")"), (Strings{"a", "(b,(c,d))", "e"}));
    // An escaper that is never closed protects everything up to the end, so the rest comes back as
    // one piece.
    EXPECT_EQ(StringUtility::SplitEsc("a,\"b", ",", "\"", "\""), (Strings{"a", "\"b"}));
    EXPECT_TRUE(StringUtility::SplitEsc("", ",", "\"", "\"").empty());
}

TEST(StringUtilityIndexesOf, OverlapsAndCap) {
    // The search moves on by one character, not by the token length, so overlapping matches are
    // found.
    EXPECT_EQ(StringUtility::IndexesOf("aaa", "aa"), (std::vector<int>{0, 1}));
    EXPECT_EQ(StringUtility::IndexesOf("xaxbxa", "xa"), (std::vector<int>{0, 4}));
    EXPECT_TRUE(StringUtility::IndexesOf("abc", "d").empty());
    std::string many;
    for (int i = 0; i < 300; ++i) many += "ab";
    std::vector<int> at = StringUtility::IndexesOf(many, "b");
    // The list stops at 251 entries although 300 matches exist. The match numbered k from 0 lies
    // at 2k + 1, so the last one, k = 250, is at 501.
    ASSERT_EQ(at.size(), 251u);
    EXPECT_EQ(at.front(), 1);
    EXPECT_EQ(at.back(), 501);
}

TEST(StringUtilityReplaceTokens, PairsAndUnpairedTokens) {
    std::string got;
    auto lines = Logged([&] { got = StringUtility::ReplaceTokens("**a** and **b**", "**", "**", "<b>", "</b>"); });
    EXPECT_EQ(got, "<b>a</b> and <b>b</b>");
    EXPECT_TRUE(lines.empty());

    // With equal open and close tokens the matches alternate between the two roles. The third '*'
    // opens a pair that never closes: it is still replaced, and the message quotes the original
    // text.
    lines = Logged([&] { got = StringUtility::ReplaceTokens("*a* *b", "*", "*", "<i>", "</i>"); });
    EXPECT_EQ(got, "<i>a</i> <i>b");
    EXPECT_EQ(lines, Strings{"Expecting another: * in this text: *a* *b"});

    lines = Logged([&] { got = StringUtility::ReplaceTokens("[a] [b", "[", "]", "<", ">"); });
    EXPECT_EQ(got, "<a> <b");
    EXPECT_EQ(lines, Strings{"Expecting another: ] in this text: [a] [b"});

    // A new token holding the old one would be found again for ever.
    EXPECT_EQ(StringUtility::ReplaceTokens("[a]", "[", "]", "[[", ">"), "[a]");
}

TEST(StringUtilityReplace, KeysInOrder) {
    const std::vector<std::pair<std::string, std::string>> counter{{"{currentCount}", "3"}, {"{maxCount}", "10"}};
    EXPECT_EQ(StringUtility::Replace("{currentCount}/{maxCount} ({currentCount})", counter), "3/10 (3)");
    const std::vector<std::pair<std::string, std::string>> chained{{"a", "b"}, {"b", "c"}};
    // Each pair runs over the result of the one before, so "ab" becomes "bb" and then "cc". The
    // order of the list is part of the outcome.
    EXPECT_EQ(StringUtility::Replace("ab", chained), "cc");
    const std::map<std::string, std::string> growing{{"x", "xx"}};
    // Inserted text is not searched again for the same key, so a value that contains its key is
    // allowed here, unlike in ReplaceTokens.
    EXPECT_EQ(StringUtility::Replace("x-x", growing), "xx-xx");
}

TEST(StringUtilityHex, RoundTrip) {
    EXPECT_EQ(StringUtility::GetHex("Hi"), "48-69");
    EXPECT_EQ(StringUtility::GetHex(""), "");
    // The last text contains the separator itself. It survives because its '-' is written as a
    // byte value like any other character.
    for (const char* text : {"Hi", "", "h\xC3\xA9llo \xE2\x9C\x93", "a-b"})
        EXPECT_EQ(StringUtility::GetString(StringUtility::GetHex(text)), text);
    // A single digit at the end is dropped. On the next line reading stops at the first pair that
    // is not hex, so the valid 69 after it is lost too.
    EXPECT_EQ(StringUtility::GetString("486"), "H");
    EXPECT_EQ(StringUtility::GetString("48-zz-69"), "H");
}

}  // namespace
}  // namespace corvash
