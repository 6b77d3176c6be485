/*
 * Holds a dialogue as plain data: a Tree has branches, variables and actors, a Branch lists nodes
 * in order, and each node kind adds its own fields to the common Node slots. Branches refer to
 * each other by name: GoTo nodes and conditions carry a toBranchName string, which is stored
 * without checking that such a branch exists. What logic there is lies in KeyOf, which turns a
 * comparison token into a CheckKey, and FirstTarget, which gives the target of a choice.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corvash/DSyntax/DSyntaxSettings.h"

namespace corvash::DialogueSyntax {

// Tree model of a dialogue: branches of nodes that say lines, offer choices, jump, test and set
// variables. Nothing builds a tree from a script yet; the types are the model such code targets.
struct DSyntaxData {
    // Common slots of every node kind.
    struct Node {
        std::string name;
        std::string parameter;
        std::string id;

        Node() = default;
        Node(std::string n, std::string p, std::string i)
            : name(std::move(n)), parameter(std::move(p)), id(std::move(i)) {}
        // Lets any node kind be destroyed, and told apart by dynamic_cast, through a Node pointer.
        virtual ~Node() = default;
        // Declaring the copies leaves Node without move operations: moving a derived node copies
        // these three strings and moves the rest. Copying into a plain Node keeps only the common
        // part, so a mixed list must hold pointers.
        Node(const Node&) = default;
        Node& operator=(const Node&) = default;

        // A variable as nodes and conditions hold it. Inside a node kind the plain name Variable
        // means this struct, while Tree uses the six-field one further down.
        struct Variable {
            std::string varName;
            std::string varType = "str";
            std::string varValue;

            Variable() = default;
            Variable(std::string n, std::string t, std::string v)
                : varName(std::move(n)), varType(std::move(t)), varValue(std::move(v)) {}
        };
    };

    struct Text {
        std::string text;
        std::string id;

        Text() = default;
        Text(std::string t, std::string i) : text(std::move(t)), id(std::move(i)) {}
    };

    struct Condition {
        // The numbers are particular to this enum: -1 is NotEqual here but Invalid in
        // NodeSet::OperationType, so integers of the two must not be mixed.
        enum class CheckKey : std::int32_t {
            Unassigned = -2,
            NotEqual = -1,
            Equal = 0,
            GreaterThan = 1,
            LessThan = 2,
            GreaterOrEqual = 3,
            LessOrEqual = 4
        };
        static constexpr const char* BRANCH_NAME = "branchName";

        Node::Variable variable;
        CheckKey checkKey = CheckKey::Unassigned;
        std::string toBranchName;

        Condition() = default;
        Condition(Node::Variable v, CheckKey key, std::string branch)
            : variable(std::move(v)), checkKey(key), toBranchName(std::move(branch)) {}
        // The comparison text must equal one of the settings' comparison tokens exactly.
        Condition(Node::Variable v, const std::string& comparison, std::string branch,
                  const DSyntaxSettings& settings)
            : variable(std::move(v)), checkKey(KeyOf(comparison, settings)), toBranchName(std::move(branch)) {}

        // Compares the whole text with each token, in this order. With the default tokens ">="
        // gives GreaterOrEqual rather than GreaterThan, and "> " with a trailing space gives
        // Unassigned. If the settings give two comparisons the same token, the earlier test wins.
        static CheckKey KeyOf(const std::string& comparison, const DSyntaxSettings& s) {
            if (comparison == s.TOKEN_IS_NOT_EQUAL) return CheckKey::NotEqual;
            if (comparison == s.TOKEN_IS_EQUAL) return CheckKey::Equal;
            if (comparison == s.TOKEN_IS_GREATER_THAN) return CheckKey::GreaterThan;
            if (comparison == s.TOKEN_IS_LESS_THAN) return CheckKey::LessThan;
            if (comparison == s.TOKEN_IS_GREATER_OR_EQUAL) return CheckKey::GreaterOrEqual;
            if (comparison == s.TOKEN_IS_LESS_OR_EQUAL) return CheckKey::LessOrEqual;
            return CheckKey::Unassigned;
        }
    };

    // The first condition's target, none without conditions.
    static std::optional<std::string> FirstTarget(const std::vector<Condition>& conditions) {
        if (conditions.empty()) return std::nullopt;
        // The comparison is not evaluated and later conditions are ignored; an empty branch name
        // comes back as an engaged optional holding an empty string.
        return conditions.front().toBranchName;
    }

    struct Variable {
        std::string varValue;
        std::string varName;
        std::string varType;
        std::string id;
        std::string type;
        std::string publicKey;

        Variable() = default;
        // The value comes first here, whereas Node::Variable takes the name first. All six
        // arguments are strings, so a swapped pair still compiles.
        Variable(std::string value, std::string n, std::string t, std::string i, std::string ty, std::string key)
            : varValue(std::move(value)),
              varName(std::move(n)),
              varType(std::move(t)),
              id(std::move(i)),
              type(std::move(ty)),
              publicKey(std::move(key)) {}
    };

    struct NodeSay : Node {
        static constexpr const char* STATEMENT = "statement";
        static constexpr const char* EXPRESSION = "expression";
        static constexpr const char* GESTURE = "gesture";
        static constexpr const char* DURATION = "duration";

        Text text;
        std::int32_t expression = 0;
        std::int32_t gesture = 0;
        float duration = 0.0f;

        NodeSay() = default;
        NodeSay(std::string n, std::string p, std::string i, Text t, std::int32_t expr, std::int32_t gest, float d)
            : Node(std::move(n), std::move(p), std::move(i)), text(std::move(t)), expression(expr), gesture(gest),
              duration(d) {}
    };

    struct NodeChoices : Node {
        struct Choice {
            static constexpr const char* CONDITION = "condition";
            Text text;
            std::vector<Condition> conditions;

            Choice() = default;
            Choice(Text t, std::vector<Condition> c) : text(std::move(t)), conditions(std::move(c)) {}
            std::optional<std::string> toBranchName() const { return FirstTarget(conditions); }
        };

        Text title;
        std::vector<Choice> choices;

        NodeChoices() = default;
        NodeChoices(std::string n, std::string p, std::string i, Text t, std::vector<Choice> c)
            : Node(std::move(n), std::move(p), std::move(i)), title(std::move(t)), choices(std::move(c)) {}
    };

    // The speed, color and initialDelay are kept as text, unlike the float duration of NodeSay;
    // code that needs numbers has to convert them.
    struct NodeUrgent : Node {
        struct Choice {
            static constexpr const char* CONDITION = "condition";
            Text text;
            std::string speed;
            std::string color;
            std::vector<Condition> conditions;

            Choice() = default;
            Choice(Text t, std::vector<Condition> c, std::string s, std::string col)
                : text(std::move(t)), speed(std::move(s)), color(std::move(col)), conditions(std::move(c)) {}
            std::optional<std::string> toBranchName() const { return FirstTarget(conditions); }
        };

        std::vector<Choice> choices;
        Text title;
        std::string initialDelay;

        NodeUrgent() = default;
        // The choices come before the title here, the reverse of NodeChoices.
        NodeUrgent(std::string n, std::string p, std::string i, std::vector<Choice> c, Text t, std::string delay)
            : Node(std::move(n), std::move(p), std::move(i)), choices(std::move(c)), title(std::move(t)),
              initialDelay(std::move(delay)) {}
    };

    struct NodeGoTo : Node {
        static constexpr const char* BRANCH_NAME = "branchName";
        std::string toBranchName;

        NodeGoTo() = default;
        NodeGoTo(std::string n, std::string p, std::string i, std::string branch)
            : Node(std::move(n), std::move(p), std::move(i)), toBranchName(std::move(branch)) {}
    };

    // Keeps the whole list in order and, unlike a Choice, offers no single target: picking the
    // condition that holds is left to the code that walks the tree.
    struct NodeConditions : Node {
        static constexpr const char* CONDITION = "condition";
        std::vector<Condition> conditions;

        NodeConditions() = default;
        NodeConditions(std::string n, std::string p, std::string i, std::vector<Condition> c)
            : Node(std::move(n), std::move(p), std::move(i)), conditions(std::move(c)) {}
    };

    struct NodeSet : Node {
        // Invalid is the default, so a NodeSet without an operation can be told from one set to
        // Equal, which is 0.
        enum class OperationType : std::int32_t {
            Invalid = -1,
            Equal = 0,
            Increment = 1,
            Decrement = 2,
            Multiplication = 3,
            Division = 4
        };
        Node::Variable variable;
        OperationType operationType = OperationType::Invalid;

        NodeSet() = default;
        NodeSet(std::string n, std::string p, std::string i, Node::Variable v, OperationType op)
            : Node(std::move(n), std::move(p), std::move(i)), variable(std::move(v)), operationType(op) {}
    };

    struct NodeOnce : Node {
        Node::Variable variable;

        NodeOnce() = default;
        NodeOnce(std::string n, std::string p, std::string i, Node::Variable v)
            : Node(std::move(n), std::move(p), std::move(i)), variable(std::move(v)) {}
    };

    struct Branch {
        static constexpr const char* BRANCH_NAME = "branchName";
        std::string name;
        // The pointers preserve the derived kind of each node, but copying a Branch or Tree copies
        // only the pointers: an edit to a node through one copy shows in the other. The type
        // permits null entries.
        std::vector<std::shared_ptr<Node>> nodes;

        Branch() = default;
        Branch(std::string n, std::vector<std::shared_ptr<Node>> list) : name(std::move(n)), nodes(std::move(list)) {}
    };

    struct Tree {
        // A list, not a map: order is kept, and two branches of the same name can coexist.
        std::vector<Branch> branches;
        std::vector<Variable> variables;
        // One entry per key, iterated in sorted key order rather than in order of insertion.
        std::map<std::string, std::string> actors;

        Tree() = default;
        Tree(std::vector<Branch> b, std::vector<Variable> v, std::map<std::string, std::string> a)
            : branches(std::move(b)), variables(std::move(v)), actors(std::move(a)) {}
    };
};

}  // namespace corvash::DialogueSyntax
