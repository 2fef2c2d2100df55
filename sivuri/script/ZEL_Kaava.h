#pragma once
// Evaluator of the expressions in report scripts: numbers, quoted strings, named variables, the
// operators + - * / ^ = < > | & with brackets, and a table of functions (SIN, MAX, IF, FTOS, ...).
// The interpreter hands it every condition, every right-hand side and every command argument.
//
// An expression is split into typed tokens, then reduced bracket level by bracket level, deepest
// first, until one token is left. The tokens form a linked list and each level visits only its own
// tokens, so that the time grows with the length of the expression, not with its square: a line
// of a megabyte or of a hundred thousand nested brackets is evaluated in well under a second. Truth values are numbers: comparisons and logic give exactly 1.0
// or 0.0, and only exactly 1 counts as true.
//
// Usage:
//   ZEL_Kaava k;
//   k.DefineVariable("x", "2");          // a value text beginning with '"' is a string
//   int code;
//   double v = k.EvalNumber("x*(1+2)", &code);          // 6, code 1
//   std::vector<std::string> texts;
//   k.EvalNumber("FTOS(3.14159;2)", &code, &texts);     // texts[0] == "\"3.14\""
//   int n = k.EvalInteger("2.5", &code);                 // 3
//
// Result codes: 1 one token is left (its value; a string's is 1.0, an undefined name's 0),
// 3 "name = number" at the outermost level (the number), 4 "name = string" (1.0), 0 failure.
// A result that is not a finite number (a square root of a negative number, an overflow) is a
// failure too, so no NaN or infinity reaches a variable or a drawing command.
//
// Inside a function's brackets the evaluator is lenient: the function takes the numbers and
// strings of its arguments and drops what could not be reduced (a division by zero, an unknown
// name), so "max(8/z;1)" with z = 0 is 8. The value stays so, but what was dropped is kept for
// the caller to name the line (TakeDropped), as a value that is not a finite number handed to a
// function ("FTOS(SQRT(-1);2)") is.

#include "sivuri/script/EnglishReasons.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ZEL_Kaava {
public:
    // Token types.
    enum TokenType {
        kNumber = 0,
        kPlus = 1,
        kMinus = 2,
        kTimes = 3,
        kDivide = 4,
        kPower = 5,
        kEqual = 6,
        kLess = 7,
        kGreater = 8,
        kOr = 9,
        kAnd = 10,
        kOpen = 11,
        kClose = 12,
        kSeparator = 21,
        kString = 31,
        kName = -1,
        kFirstFunction = 101,  // 101 SIN ... 120 FTOS
        kLastFunction = 120,
    };
    // Result codes of Evaluate.
    enum ResultCode { kFailed = 0, kValue = 1, kNameIsNumber = 3, kNameIsString = 4 };

    // Most function arguments taken; further ones are dropped.
    static constexpr int kMaxArguments = 20;
    // Most decimals or digits FTOS writes; a larger request writes this many.
    static constexpr int kMaxFormatDigits = 20;
    // Longest text value a join makes (32 MB, far past any report's text): a join past it stops
    // the run at its line (std::length_error) before doubling texts take all the memory.
    static constexpr std::size_t kMaxTextBytes = std::size_t{32} << 20;

    explicit ZEL_Kaava(const char* text = nullptr);

    // Replaces the expression; nothing happens for a null text.
    void SetText(const char* text);
    void SetText(std::string_view text);

    // Evaluates the expression. tokenTexts (when given and the code is above 0) receives the
    // remaining tokens: a number as "%.12e", a string with its quotes, a name as written.
    int Evaluate(double* value, std::vector<std::string>* tokenTexts = nullptr);
    // SetText, then Evaluate; the value whatever the code.
    double EvalNumber(std::string_view text, int* code = nullptr,
                      std::vector<std::string>* tokenTexts = nullptr);
    // As EvalNumber, rounded half up; 0 when the code is not 1 or the value does not fit an int.
    int EvalInteger(std::string_view text, int* code = nullptr,
                    std::vector<std::string>* tokenTexts = nullptr);
    // A value rounded half up as EvalInteger rounds it; false when it does not fit an int.
    static bool RoundHalfUp(double value, int& rounded);

    // Adds a variable: 1, or 0 when the name exists or the value is not a finite number.
    int DefineVariable(std::string_view name, std::string_view value);
    // Sets or adds a variable: 1, or 0 when the value is not a finite number.
    int SetVariable(std::string_view name, std::string_view value);
    void ClearVariables();

    // Why an evaluation since the last call dropped part of a function's arguments, in words,
    // and forgets it; none when nothing was dropped.
    std::optional<Said> TakeDropped();
    int VariableCount() const { return static_cast<int>(variableNames_.size()); }
    // The value text of a variable, or nullptr.
    const std::string* VariableValue(std::string_view name) const;

    // Angles of SIN, COS, TAN and the results of ASIN, ACOS, ATAN are in degrees.
    int degrees = 1;

    // The number at the start of a text as the evaluator reads value texts: blanks, a sign,
    // decimal digits with '.', an exponent; 0 when the text does not begin with a number, an
    // infinity when it is too large for a double. Never reads "inf", "nan" or hexadecimal.
    static double ReadNumber(std::string_view text);
    // "%.12e", the form in which numbers are handed back as texts.
    static std::string FormatNumber(double value);
    // "%.*f" and "%.*e" without the locale; precision 0 to kMaxFormatDigits.
    static std::string FormatFixed(double value, int precision);
    static std::string FormatScientific(double value, int precision);

private:
    struct Token {
        std::string text;
        int type = kName;
        int depth = 0;
        double value = 0.0;
        int prev = -1;  // neighbours in the list of tokens still there, -1 at its ends
        int next = -1;
        bool alive = true;
    };

    void Tokenize();
    // Reduces the tokens of one depth; `level` holds them in list order (tokens erased since are
    // passed over), and the tokens that leave for the depth above are appended to `raised`.
    void ReduceLevel(int depth, const std::vector<int>& level, std::vector<int>& raised);
    void DeleteToken(int index);
    // The neighbours of a token in the list; -1 at its ends and for -1.
    int Next(int index) const;
    int Prev(int index) const;
    static void MakeNumber(Token& token, double value);
    // One operator of a level applied to its neighbours: false when they do not fit it.
    bool ApplyPower(int index);
    bool ApplyProduct(int index);     // * and /; a division by zero does not fit
    bool ApplySum(int index);         // + and -: signs, sums, x++ and x--, joined strings
    bool ApplyComparison(int index);  // =, < and >, also ==, <= and >=
    bool ApplyLogic(int index);       // | and &, also doubled

    void TypeToken(Token& token, bool beforeBracket) const;
    bool IsNumber(int index) const;
    void ApplyFunction(int index, int depth);
    int FindVariable(std::string_view name) const;

    std::string text_;
    std::string cleaned_;
    std::vector<Token> tokens_;  // every token made, erased ones marked; the list runs from head_
    int head_ = -1;
    int count_ = 0;  // tokens still in the list
    std::vector<std::string> variableNames_;
    std::vector<std::string> variableValues_;
    std::vector<double> variableNumbers_;  // the value texts read once, when they are set
    // Where each name lies in the lists above: a script may declare tens of thousands of
    // variables, and every name in every expression is looked up.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> variableIndex_;
    std::optional<Said> dropped_;
};
