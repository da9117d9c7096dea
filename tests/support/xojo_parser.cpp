// Reads the guide's Xojo: first into logical lines of tokens (comments dropped, `_` continuations joined), then into
// statements, line by line.
#include <cctype>
#include <set>

#include "tests/support/xojo_syntax.h"

namespace qlx::test::xojo {
namespace {

// Folds words before they are compared, as keywords match in any case. The cast matters where char
// is signed: tolower is undefined for negative values other than EOF.
std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == text.npos) return "";
    // The carriage return is in this set only, since a CRLF line end leaves it at the end of a
    // line.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// ---- Tokens

struct Token {
    // Keywords are Words like any name; the cursor tells them apart. Text holds a string literal
    // without its quotes, and Number keeps the spelling of the source.
    enum class Kind { Word, Number, Text, Symbol };
    Kind kind;
    std::string text;
};

/// A statement's tokens, which continuations may have gathered from several lines.
struct Line {
    int number;
    std::vector<Token> tokens;
    // What follows "=>" at the start of a comment, trimmed; unset where the statement has no such
    // comment.
    std::optional<std::string> expected;
};

bool isWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isWordPart(char c) {
    return isWordStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Works through the text one physical line at a time. `at_` is the offset of the next unread line,
// and `number_` the number of the line being read, which the errors of the lexer name.
class Lexer {
public:
    Lexer(std::string_view text, int firstLine) : text_(text), number_(firstLine) {}

    std::vector<Line> lines() {
        std::vector<Line> lines;
        Line pending{number_, {}, {}};
        while (at_ < text_.size()) {
            const bool continued = readPhysicalLine(pending);
            ++number_;
            // `pending` is kept, so the next physical line adds its tokens to the same statement.
            if (continued) continue;
            if (!pending.tokens.empty()) {
                lines.push_back(std::move(pending));
            } else if (pending.expected) {
                // A comment with "=>" on a line without a statement would otherwise be dropped
                // without a word.
                throw ScriptError(pending.number, "' => follows no statement");
            }
            pending = {number_, {}, {}};
        }
        // Reached with tokens only when the text ends in a continuation; what was gathered still
        // counts as a statement.
        if (!pending.tokens.empty()) lines.push_back(std::move(pending));
        return lines;
    }

private:
    /// Adds the tokens of one line of text to `line`; returns whether it ends in a continuation.
    bool readPhysicalLine(Line& line) {
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        const std::string_view physical = text_.substr(at_, end - at_);
        // Steps over the newline. After a last line without one, `at_` is one past the size, so
        // the loop in `lines` must compare with < and not with !=.
        at_ = end + 1;
        std::size_t i = 0;
        while (i < physical.size()) {
            const char c = physical[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '\'' || physical.substr(i, 2) == "//" || startsRem(line, physical, i)) {
                // Skips the mark itself: one character for an apostrophe, two for slashes, three
                // for Rem. The comment takes the rest of the line, hence the break.
                readComment(line, physical.substr(c == '\'' ? i + 1 : i + (c == '/' ? 2 : 3)));
                break;
            } else if (c == '"') {
                i = readText(line, physical, i);
            } else if (isDigit(c) || (c == '.' && i + 1 < physical.size() && isDigit(physical[i + 1]))) {
                i = readNumber(line, physical, i);
            } else if (c == '&' && i + 1 < physical.size() &&
                       std::isalpha(static_cast<unsigned char>(physical[i + 1]))) {
                // Takes the letter after & unchecked and then all hex digits, so &hFF is one
                // Number of four characters. An & before anything but a letter goes to readSymbol,
                // which refuses it.
                std::size_t last = i + 2;
                while (last < physical.size() && std::isxdigit(static_cast<unsigned char>(physical[last]))) ++last;
                line.tokens.push_back({Token::Kind::Number, std::string(physical.substr(i, last - i))});
                i = last;
            } else if (isWordStart(c)) {
                std::size_t last = i;
                while (last < physical.size() && isWordPart(physical[last])) ++last;
                line.tokens.push_back({Token::Kind::Word, std::string(physical.substr(i, last - i))});
                i = last;
            } else {
                i = readSymbol(line, physical, i);
            }
        }
        // An underscore may start a word, so a lone one arrives here as a Word. Comments leave no
        // token, so `a + _ ' note` continues too, while `total_` is a name and does not.
        if (!line.tokens.empty() && line.tokens.back().kind == Token::Kind::Word && line.tokens.back().text == "_") {
            line.tokens.pop_back();
            return true;
        }
        return false;
    }

    static bool startsRem(const Line& line, std::string_view physical, std::size_t i) {
        // Rem counts only as a whole word and as the first token of a statement: `Remainder = 1`
        // stays an assignment, because a word character follows the three letters.
        return line.tokens.empty() && lowerCase(std::string(physical.substr(i, 3))) == "rem" &&
               (i + 3 == physical.size() || !isWordPart(physical[i + 3]));
    }

    void readComment(Line& line, std::string_view comment) const {
        const std::string text = trimmed(comment);
        if (!text.starts_with("=>")) return;
        // The physical lines of a continued statement share one Line, so each of them could bring
        // its own expectation.
        if (line.expected) throw ScriptError(number_, "a statement has two ' =>");
        line.expected = trimmed(std::string_view(text).substr(2));
    }

    std::size_t readText(Line& line, std::string_view physical, std::size_t i) const {
        std::string characters;
        // `i` comes in at the opening quote. Inside, a doubled quote stands for one, so "a""b"
        // gives the five source characters as a"b, and a single quote mark ends the text.
        for (++i; i < physical.size(); ++i) {
            if (physical[i] != '"') {
                characters += physical[i];
            } else if (i + 1 < physical.size() && physical[i + 1] == '"') {
                characters += '"';
                ++i;
            } else {
                line.tokens.push_back({Token::Kind::Text, characters});
                return i + 1;
            }
        }
        throw ScriptError(number_, "a string has no closing quote");
    }

    static std::size_t readNumber(Line& line, std::string_view physical, std::size_t i) {
        const std::size_t first = i;
        while (i < physical.size() && isDigit(physical[i])) ++i;
        // A dot belongs to the number even if no digit follows it, so `1.` is one token.
        if (i < physical.size() && physical[i] == '.') {
            for (++i; i < physical.size() && isDigit(physical[i]);) ++i;
        }
        if (i < physical.size() && (physical[i] == 'e' || physical[i] == 'E')) {
            std::size_t exponent = i + 1;
            if (exponent < physical.size() && (physical[exponent] == '+' || physical[exponent] == '-')) ++exponent;
            // The e is taken only if a digit follows it, after an optional sign: 2e-5 is one
            // token, but 2em gives the number 2 and the word em.
            if (exponent < physical.size() && isDigit(physical[exponent])) {
                for (i = exponent; i < physical.size() && isDigit(physical[i]);) ++i;
            }
        }
        line.tokens.push_back({Token::Kind::Number, std::string(physical.substr(first, i - first))});
        return i;
    }

    std::size_t readSymbol(Line& line, std::string_view physical, std::size_t i) const {
        // Tried before the single characters, or `<=` would come out as `<` and `=`.
        for (const std::string_view pair : {"<=", ">=", "<>"}) {
            if (physical.substr(i, 2) == pair) {
                line.tokens.push_back({Token::Kind::Symbol, std::string(pair)});
                return i + 2;
            }
        }
        if (std::string_view("()+-*/\\,.=<>^").find(physical[i]) == std::string_view::npos) {
            throw ScriptError(number_, std::string("unexpected character '") + physical[i] + "'");
        }
        line.tokens.push_back({Token::Kind::Symbol, std::string(1, physical[i])});
        return i + 1;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int number_;
};

// ---- Expressions, within one line

const std::set<std::string> kReserved{"and", "as",   "call", "catch", "dim", "each", "else", "elseif",
                                      "end", "for",  "if",   "in",    "mod", "new",  "next", "not",
                                      "or",  "step", "then", "to",    "try", "var"};

// Reads one line by recursive descent: each level of operators calls the next tighter one, and
// `at_` never goes back, so one token of lookahead must decide. The cursor refers to its line,
// which must outlive it.
class Cursor {
public:
    explicit Cursor(const Line& line) : line_(line) {}

    int number() const { return line_.number; }
    bool atEnd() const { return at_ == line_.tokens.size(); }
    const Token* peek() const { return atEnd() ? nullptr : &line_.tokens[at_]; }

    /// Whether the next token is that word (in any case) or symbol; takes it if so.
    bool accept(std::string_view text) {
        const Token* next = peek();
        // `text` must be in lower case, since only the token is folded. A string literal never
        // matches, so "then" in quotes cannot pass for the keyword.
        if (!next || next->kind == Token::Kind::Text || lowerCase(next->text) != text) return false;
        ++at_;
        return true;
    }

    void expect(std::string_view text) {
        if (!accept(text)) fail("expected '" + std::string(text) + "'");
    }

    std::string name() {
        const Token* next = peek();
        // Refusing keywords here makes a forgotten name fail where it is missing: `For As Integer`
        // stops at As instead of taking it for the variable.
        if (!next || next->kind != Token::Kind::Word || kReserved.contains(lowerCase(next->text))) {
            fail("expected a name");
        }
        ++at_;
        return next->text;
    }

    bool peekWord(std::string_view word) const {
        const Token* next = peek();
        return next && next->kind == Token::Kind::Word && lowerCase(next->text) == word;
    }

    void expectEnd() {
        if (!atEnd()) fail("unexpected '" + peek()->text + "'");
    }

    [[noreturn]] void fail(const std::string& message) const {
        // Names the token that `at_` stands on, which is why the checks above peek first and
        // advance only on success.
        const std::string where = atEnd() ? " at the end of the statement" : " before '" + peek()->text + "'";
        throw ScriptError(line_.number, message + where);
    }

    Expression expression() { return disjunction(); }

    /// What a statement starts with: a name followed by members, calls and indices.
    Expression postfix() {
        // Each round wraps what was read so far in a new node, so the chain nests to the left:
        // a.b(1).c is the member c of a call of the member b of a.
        Expression result = primary();
        for (;;) {
            if (accept(".")) {
                result = {Expression::Kind::Member, line_.number, memberName(), {std::move(result)}};
            } else if (peekSymbol("(")) {
                // The first operand is what is called and the arguments follow: f(1, 2) has the
                // operands f, 1 and 2. An array index is written the same way and becomes a Call
                // as well.
                Expression call{Expression::Kind::Call, line_.number, "", {std::move(result)}};
                for (Expression& argument : arguments()) call.operands.push_back(std::move(argument));
                result = std::move(call);
            } else {
                return result;
            }
        }
    }

private:
    bool peekSymbol(std::string_view symbol) const {
        const Token* next = peek();
        return next && next->kind == Token::Kind::Symbol && next->text == symbol;
    }

    /// After a dot any word will do: members are often named like keywords.
    std::string memberName() {
        const Token* next = peek();
        if (!next || next->kind != Token::Kind::Word) fail("expected a member name");
        ++at_;
        return next->text;
    }

    std::vector<Expression> arguments() {
        expect("(");
        std::vector<Expression> list;
        // Settled before the loop, in which each comma demands another expression: f() is accepted
        // and f(1,) is not.
        if (accept(")")) return list;
        do {
            list.push_back(expression());
        } while (accept(","));
        expect(")");
        return list;
    }

    Expression binary(Expression left, const std::string& op, Expression right) const {
        return {Expression::Kind::Binary, line_.number, op, {std::move(left), std::move(right)}};
    }

    /// One level of left-associative binary operators.
    template <class Next>
    Expression level(std::initializer_list<std::string_view> operators, Next next) {
        // Reads one operand, then folds each further operator of this level into `left`, so 8 - 3
        // - 2 becomes (8 - 3) - 2. An operator of another level is left where it stands, for a
        // caller to take.
        Expression left = (this->*next)();
        for (bool found = true; found;) {
            found = false;
            for (const std::string_view op : operators) {
                if (accept(op)) {
                    left = binary(std::move(left), std::string(op), (this->*next)());
                    found = true;
                    break;
                }
            }
        }
        return left;
    }

    // From here down the operators bind ever tighter: or, and, not, comparisons, + and -, mod and
    // \, * and /, the minus sign, ^. So `a + 2 * 3 = 7 And b` reads as ((a + (2 * 3)) = 7) and b.
    Expression disjunction() { return level({"or"}, &Cursor::conjunction); }
    Expression conjunction() { return level({"and"}, &Cursor::negation); }

    Expression negation() {
        if (!accept("not")) return comparison();
        // Calls itself, so Not Not a is accepted. As it sits above the comparisons, Not a = b
        // negates the whole comparison.
        return {Expression::Kind::Unary, line_.number, "not", {negation()}};
    }

    Expression comparison() { return level({"=", "<>", "<=", ">=", "<", ">"}, &Cursor::sum); }
    Expression sum() { return level({"+", "-"}, &Cursor::modulo); }
    Expression modulo() { return level({"mod", "\\"}, &Cursor::product); }
    Expression product() { return level({"*", "/"}, &Cursor::sign); }

    Expression sign() {
        // Looser than the power, so -2 ^ 2 is -(2 ^ 2).
        if (accept("-")) return {Expression::Kind::Unary, line_.number, "-", {sign()}};
        return power();
    }

    Expression power() {
        Expression base = postfix();
        if (!accept("^")) return base;
        // Going back to `sign` for the exponent permits 2 ^ -1 and groups to the right: 2 ^ 3 ^ 2
        // is 2 ^ (3 ^ 2).
        return binary(std::move(base), "^", sign());
    }

    Expression primary() {
        const Token* next = peek();
        if (!next) fail("expected a value");
        if (next->kind == Token::Kind::Number) {
            ++at_;
            return {Expression::Kind::Literal, line_.number, next->text};
        }
        if (next->kind == Token::Kind::Text) {
            ++at_;
            return {Expression::Kind::Text, line_.number, next->text};
        }
        if (accept("(")) {
            // Parentheses leave no node of their own; the shape of the tree keeps the grouping.
            Expression inner = expression();
            expect(")");
            return inner;
        }
        if (accept("new")) {
            Expression made{Expression::Kind::New, line_.number, name()};
            // The operands are the arguments alone, unlike those of a Call, and the class name is
            // the node's text. Without parentheses there are none.
            if (peekSymbol("(")) made.operands = arguments();
            return made;
        }
        // These words are not in kReserved, so they must be tried before `name`, which would take
        // them for names. The node gets the lower-case spelling, however the source writes it.
        for (const char* word : {"true", "false", "nil"}) {
            if (accept(word)) return {Expression::Kind::Literal, line_.number, word};
        }
        return {Expression::Kind::Name, line_.number, name()};
    }

    const Line& line_;
    std::size_t at_ = 0;
};

// ---- Statements, line by line

class Parser {
public:
    // Each line has at least one token, because the lexer hands on no empty ones; the uses of
    // tokens[0] below rely on that.
    explicit Parser(std::vector<Line> lines) : lines_(std::move(lines)) {}

    Block script() {
        Block statements = block();
        // `block` stops before the end only at a closing or dividing word, and no block is open
        // here, so a stray Next or End If is reported.
        if (at_ < lines_.size()) {
            throw ScriptError(lines_[at_].number, "'" + lines_[at_].tokens[0].text + "' closes nothing");
        }
        return statements;
    }

private:
    /// Statements up to a line that closes or divides a block, which is left for the caller.
    Block block() {
        Block statements;
        while (at_ < lines_.size()) {
            const std::string first = lowerCase(lines_[at_].tokens[0].text);
            // The first word is enough: End stands for both End If and End Try, and whoever opened
            // the block checks the rest.
            if (first == "end" || first == "next" || first == "else" || first == "elseif" || first == "catch") break;
            statements.push_back(statement());
        }
        return statements;
    }

    /// The next line, which must continue or close the block opened on line `opened`.
    Cursor following(int opened, const char* closing) {
        // Reports the line that opened the block, since the end of the script would not tell which
        // block is open.
        if (at_ == lines_.size()) throw ScriptError(opened, std::string("the block has no ") + closing);
        return Cursor(lines_[at_++]);
    }

    static void expectClosing(Cursor& cursor, std::initializer_list<std::string_view> words) {
        for (const std::string_view word : words) cursor.expect(word);
        cursor.expectEnd();
    }

    Statement statement() {
        // Moves past the line before its action is read, since the blocks of an If, For or Try go
        // on from `at_`.
        const Line& line = lines_[at_++];
        Cursor cursor(line);
        // The empty Invoke only fills the place until one of the branches below sets the action.
        Statement result{line.number, line.expected, Invoke{{}, false}};
        if (cursor.accept("if")) {
            result.action = ifBlock(cursor);
        } else if (cursor.accept("for")) {
            result.action = forBlock(cursor);
        } else if (cursor.accept("try")) {
            cursor.expectEnd();
            result.action = tryBlock(line.number);
        } else {
            result.action = simple(cursor);
        }
        return result;
    }

    static Declare declaration(Cursor& cursor) {
        Declare made{.name = cursor.name()};
        if (cursor.accept("(")) {
            made.isArray = true;
            // Empty parentheses leave `size` unset: `list() As String` is an array without a given
            // size, `list(5) As String` one with the size 5.
            if (!cursor.accept(")")) {
                made.size = cursor.expression();
                cursor.expect(")");
            }
        }
        cursor.expect("as");
        if (cursor.peekWord("new")) {  // Var name As New type(arguments)
            made.value = cursor.expression();
            // The expression may run on past the New: in New Shape(1).Width the outermost node is
            // a Member. That is refused, as the type is taken from the node's text.
            if (made.value->kind != Expression::Kind::New) cursor.fail("expected the end of New");
            made.type = made.value->text;
        } else {
            made.type = cursor.name();
            if (cursor.accept("=")) made.value = cursor.expression();
        }
        return made;
    }

    /// A statement that fits on its line: a declaration, an assignment or a call.
    static std::variant<Declare, Assign, Invoke, If, For, ForEach, Try> simple(Cursor& cursor) {
        if (cursor.accept("var") || cursor.accept("dim")) {
            Declare made = declaration(cursor);
            cursor.expectEnd();
            return made;
        }
        const bool explicitCall = cursor.accept("call");
        // Reads no full expression, which would take the = of an assignment for a comparison.
        Expression target = cursor.postfix();
        // After Call an = is not taken, so `expectEnd` refuses it.
        if (!explicitCall && cursor.accept("=")) {
            Assign assign{std::move(target), cursor.expression()};
            cursor.expectEnd();
            return assign;
        }
        cursor.expectEnd();
        // A lone name or value is no statement. A Member passes, so a method can be called without
        // parentheses, as in list.Clear.
        if (target.kind != Expression::Kind::Call && target.kind != Expression::Kind::Member) {
            cursor.fail("expected a call");
        }
        return Invoke{std::move(target), explicitCall};
    }

    If ifBlock(Cursor& cursor) {
        If made;
        Expression condition = cursor.expression();
        cursor.expect("then");
        // Anything after Then makes this the one-line form, which needs no End If. It holds one
        // simple statement: a nested For, or an Else on the same line, is an error.
        if (!cursor.atEnd()) {  // If condition Then statement
            // The inner statement gets no expectation; `statement` has already stored that of the
            // line with the If.
            Statement only{cursor.number(), {}, simple(cursor)};
            made.branches.emplace_back(std::move(condition), Block{});
            made.branches.back().second.push_back(std::move(only));
            return made;
        }
        const int opened = cursor.number();
        made.branches.emplace_back(std::move(condition), block());
        for (;;) {
            Cursor next = following(opened, "End If");
            if (next.accept("elseif")) {
                Expression also = next.expression();
                next.expect("then");
                next.expectEnd();
                made.branches.emplace_back(std::move(also), block());
            } else if (next.accept("else")) {
                next.expectEnd();
                made.otherwise = block();
                // Else must come last: after its block only End If will do, so a further ElseIf
                // fails.
                Cursor close = following(opened, "End If");
                expectClosing(close, {"end", "if"});
                return made;
            } else {
                expectClosing(next, {"end", "if"});
                return made;
            }
        }
    }

    std::variant<Declare, Assign, Invoke, If, For, ForEach, Try> forBlock(Cursor& cursor) {
        const int opened = cursor.number();
        const bool each = cursor.accept("each");
        std::string variable = cursor.name();
        // The type is required, so the loop declares its own variable: `For i As Integer = 1 To
        // 9`.
        cursor.expect("as");
        std::string type = cursor.name();
        if (each) {
            cursor.expect("in");
            ForEach made{std::move(variable), std::move(type), cursor.expression(), {}};
            cursor.expectEnd();
            made.body = block();
            closeFor(opened, made.variable);
            return made;
        }
        cursor.expect("=");
        Expression first = cursor.expression();
        cursor.expect("to");
        For made{std::move(variable), std::move(type), std::move(first), cursor.expression(), {}, {}};
        // `step` stays unset when the source gives none, so the tree keeps the difference from a
        // written Step 1.
        if (cursor.accept("step")) made.step = cursor.expression();
        cursor.expectEnd();
        made.body = block();
        closeFor(opened, made.variable);
        return made;
    }

    void closeFor(int opened, const std::string& variable) {
        Cursor close = following(opened, "Next");
        close.expect("next");
        // Next may stand alone or repeat the variable in any case: `Next I` closes `For i`, while
        // `Next j` fails. This catches loops that are closed in the wrong order.
        if (!close.atEnd() && lowerCase(close.name()) != lowerCase(variable)) close.fail("Next names another variable");
        close.expectEnd();
    }

    Try tryBlock(int opened) {
        // The body is read right here, up to the first Catch or closing word, before the loop
        // looks for handlers.
        Try made{block(), {}};
        for (;;) {
            Cursor next = following(opened, "End Try");
            // Whatever is not a Catch must be End Try, so a Try without handlers is accepted and a
            // stray Else is refused.
            if (!next.accept("catch")) {
                expectClosing(next, {"end", "try"});
                return made;
            }
            Catch handler;
            // Catch may stand alone, name a variable, or name a variable and its type; a type
            // without a variable is refused.
            if (!next.atEnd()) {
                handler.variable = next.name();
                if (next.accept("as")) handler.type = next.name();
            }
            next.expectEnd();
            handler.body = block();
            made.catches.push_back(std::move(handler));
        }
    }

    std::vector<Line> lines_;
    std::size_t at_ = 0;
};

}  // namespace

Block parseScript(std::string_view text, int firstLine) {
    return Parser(Lexer(text, firstLine).lines()).script();
}

}  // namespace qlx::test::xojo
