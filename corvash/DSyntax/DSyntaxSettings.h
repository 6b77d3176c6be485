#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace corvash::DialogueSyntax {

// Vocabulary of the dialogue-script language. Only the command, parameter and name tokens and the
// command words take part in reading and writing; the rest are values authored with the asset.
class DSyntaxSettings : public engine::Asset {
public:
    // One styling pair: markers in script text and the rich-text tags that stand for them.
    struct StylingFromTo {
        std::string oldOpenToken;
        std::string oldCloseToken;
        std::string newOpenToken;
        std::string newCloseToken;

        StylingFromTo() = default;
        StylingFromTo(std::string oldOpen, std::string oldClose, std::string newOpen, std::string newClose)
            : oldOpenToken(std::move(oldOpen)),
              oldCloseToken(std::move(oldClose)),
              newOpenToken(std::move(newOpen)),
              newCloseToken(std::move(newClose)) {}
    };

    DSyntaxSettings() = default;
    DSyntaxSettings(const DSyntaxSettings&) = default;

    std::string TOKEN_BRANCH_OPENING = "<";
    std::string TOKEN_BRANCH_CLOSING = ">";
    std::string TOKEN_COMMAND_OPENING = "[";
    std::string TOKEN_COMMAND_CLOSING = "]";
    std::string TOKEN_COMMENT_OPENING = "/*";
    std::string TOKEN_COMMENT_CLOSING = "*/";
    std::string TOKEN_PARAMETER_OPENING = "{";
    std::string TOKEN_PARAMETER_CLOSING = "}";
    std::string TOKEN_PARAMETER_NAME = ":";
    std::vector<std::string> invalidTokensInBranchName{"}", "=", "/"};
    std::string TOKEN_IS_EQUAL = "==";
    std::string TOKEN_IS_NOT_EQUAL = "!=";
    std::string TOKEN_IS_GREATER_THAN = ">";
    std::string TOKEN_IS_LESS_THAN = "<";
    std::string TOKEN_IS_GREATER_OR_EQUAL = ">=";
    std::string TOKEN_IS_LESS_OR_EQUAL = "<=";
    std::string TOKEN_EQUAL = "=";
    std::string TOKEN_INCREMENT = "+=";
    std::string TOKEN_DECREMENT = "-=";
    std::string TOKEN_MULTIPLICATION = "*=";
    std::string TOKEN_DIVISION = "/=";
    std::string COMMAND_BRANCH = "BRANCH";
    std::string COMMAND_CHOICES = "CHOICES";
    std::string COMMAND_URGENT = "URGENT";
    std::string COMMAND_GOTO = "GOTO";
    std::string COMMAND_IF = "IF";
    std::string COMMAND_SET = "SET";
    std::string COMMAND_ONCE = "ONCE";
    std::string START = "START";
    std::string PASS = "PASS";
    StylingFromTo italic{"*", "*", "<i>", "</i>"};
    StylingFromTo bold{"**", "**", "<b>", "</b>"};
    StylingFromTo underline{"__", "__", "<u>", "</u>"};
    StylingFromTo strikethrough{"--", "--", "<s>", "</s>"};
    // UTF-8 bytes of an emoji as upper-case hex pairs joined by "-".
    std::string EXPRESSION_LISTENING = "F0-9F-A4-94";
    std::string EXPRESSION_SAD = "F0-9F-99-81";
    std::string EXPRESSION_HAPPY_BIT = "F0-9F-99-82";
    std::string EXPRESSION_HAPPY = "F0-9F-98-81";
    std::string EXPRESSION_CONFUSED = "F0-9F-98-95";
    std::string EXPRESSION_SURPRISED = "F0-9F-98-AE";
    std::string EXPRESSION_ANGRY = "F0-9F-98-A0";
    std::string EXPRESSION_UNTRUST = "F0-9F-A4-A8";
    std::string GESTURE_SPEAKING = "speaking";
    std::string GESTURE_NOD = "nod";
    std::string GESTURE_THINKING = "thinking";
    std::string GESTURE_PONDERING = "pondering";
    std::string GESTURE_THIS = "this";
    std::string GESTURE_NOIDEA = "noIdea";
    std::string GESTURE_LEANBACK = "leanBack";

    // A new list of the current command words, branch first, PASS last.
    std::vector<std::string> GetCommandNames() const {
        return {COMMAND_BRANCH, COMMAND_CHOICES, COMMAND_URGENT, COMMAND_GOTO, COMMAND_IF,
                COMMAND_SET,    COMMAND_ONCE,    START,          PASS};
    }
};

}  // namespace corvash::DialogueSyntax
