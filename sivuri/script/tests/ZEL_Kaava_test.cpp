// The formula evaluator against values computed here with C++ arithmetic.

#include "sivuri/script/ZEL_Kaava.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Trigonometric functions take and give degrees, so expected values go through Deg, and ATAN/ASIN
// are turned back by 180/pi.
constexpr double kPi = 3.141592653589793;
double Deg(double x) { return x * kPi / 180.0; }

// code is the evaluator's result kind: 1 for a value (a bare unknown name too), 0 for failure, and
// 3 and 4 for assignments of a number or a string. value is what EvalNumber returns.
struct Case {
    const char* formula;
    int code;
    double value;
};

// Each value is written as the C++ expression that computes it.
const Case kCases[] = {
    // precedence, associativity, signs
    {"2+3*4", 1, 2 + 3 * 4},
    {"(2+3)*4", 1, (2 + 3) * 4},
    {"2^3^2", 1, std::pow(std::pow(2, 3), 2)},
    {"7/2", 1, 7.0 / 2.0},
    {"-5+3", 1, -5 + 3},
    {"10-4-3", 1, 10 - 4 - 3},
    {"2*3+4*5-6/3", 1, 2 * 3 + 4 * 5 - 6.0 / 3},
    {"5*(-3)", 1, 5 * -3},
    {"1,5*2", 1, 1.5 * 2},
    {"6:2", 1, 6.0 / 2},
    {"1.5e2+1", 1, 1.5e2 + 1},
    {"2.5E-1*4", 1, 2.5e-1 * 4},
    {" 1 + 2 ", 1, 1 + 2},
    {"((1+2)*(3+4))", 1, (1 + 2) * (3 + 4)},
    {"[2+1]*{3}", 1, 9},
    {"1+2//comment", 1, 3},
    {"PII", 1, kPi},
    {"pii*2", 1, kPi * 2},
    // comparisons and logic
    {"2<3", 1, 1},
    {"3<2", 1, 0},
    {"2<=1", 1, 0},
    {"2>=2", 1, 1},
    {"1|0", 1, 1},
    {"1&0", 1, 0},
    {"0||1", 1, 1},
    {"1&&1", 1, 1},
    {"(1<2)&(3>2)", 1, 1},
    {"IF(3==3;1;2)", 1, 1},
    {"(2+2=4)", 1, 1},
    // functions
    {"SIN(30)", 1, std::sin(Deg(30))},
    {"cos(60)", 1, std::cos(Deg(60))},
    {"TAN(45)", 1, std::tan(Deg(45))},
    {"ATAN(1)", 1, std::atan(1.0) * 180.0 / kPi},
    {"asin(0.5)", 1, std::asin(0.5) * 180.0 / kPi},
    {"SQRT(16)+1", 1, std::sqrt(16.0) + 1},
    {"MAX(1;5;3)", 1, 5},
    {"MIN(4;2;8)", 1, 2},
    {"MEAN(1;2;6)", 1, (1 + 2 + 6) / 3.0},
    {"SUM(1;2;3;4)", 1, 10},
    {"POW(2;10)", 1, std::pow(2, 10)},
    {"POW(2)", 1, 0},
    {"LOG(0)", 1, 0},
    {"LOG(10)", 1, std::log(10.0)},
    {"log10(1000)", 1, std::log10(1000.0)},
    {"EXP(1)", 1, std::exp(1.0)},
    {"FLOOR(-2.5)", 1, std::floor(-2.5)},
    {"ROUNDUPP(2.1)", 1, std::ceil(2.1)},
    {"ABS(-3)*2", 1, 6},
    {"IF(1;10;20)", 1, 10},
    {"IF(0.5;10;20)", 1, 20},
    {"IF(1;10)", 1, 0},
    {"JOS(7)", 1, 7},
    {"MAX(1;SIN(30)*4;MIN(9;8))", 1, std::max({1.0, std::sin(Deg(30)) * 4, 8.0})},
    {"2*MAX(1;2)+MIN(3;4)", 1, 2 * 2 + 3},
    // failures
    {"1/0", 0, 0},
    {"5*-3", 0, 0},
    {"Sin(30)", 0, 0},
    {"3==3", 0, 0},
    {"\"a\"-\"b\"", 0, 0},
    {"\"a\"<\"b\"", 0, 0},
    {"(1+2", 0, 0},
    {"1+2)", 0, 0},
    {"1(2)", 0, 0},  // two operands without an operator
    {"", 0, 0},
    {"undefined+1", 0, 0},
    {"SQRT(-1)", 0, 0},
    {"10^400", 0, 0},
    {".5", 1, 0},  // a name, not a number
    {"abc", 1, 0},
    {"a=5", 3, 5},
    {"a=\"x\"", 4, 1},
};

TEST(ZEL_Kaava, FormulaTable) {
    ZEL_Kaava k;
    for (const Case& c : kCases) {
        // -9 matches no case, so a call that never writes the code fails the check.
        int code = -9;
        const double v = k.EvalNumber(c.formula, &code);
        EXPECT_EQ(code, c.code) << c.formula;
        // The tolerance is relative with a floor of 1e-12. For POW(2;10) = 1024 it is 1.024e-9.
        EXPECT_NEAR(v, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << c.formula;
    }
}

// The third argument receives the result as token texts. Strings come quoted, numbers as
// scientific text with twelve decimals.
TEST(ZEL_Kaava, StringsAndTokenTexts) {
    ZEL_Kaava k;
    std::vector<std::string> t;
    int code = 0;
    // FTOS(value;precision): a positive precision gives fixed decimals, a negative one scientific
    // form, as FormatParam does.
    k.EvalNumber("FTOS(3.14159;2)", &code, &t);
    ASSERT_EQ(code, 1);
    EXPECT_EQ(t, std::vector<std::string>{"\"3.14\""});
    k.EvalNumber("FTOS(1234.5;-2)", &code, &t);
    EXPECT_EQ(t[0], "\"1.23e+03\"");
    // A precision beyond the bound writes the bounded number of decimals, not an endless text.
    k.EvalNumber("FTOS(1;1e9)", &code, &t);
    EXPECT_EQ(t[0], "\"1.00000000000000000000\"");
    // '+' between strings joins them, and the Windows-1252 'ä' passes through unchanged.
    k.EvalNumber("\"Hyvä \"+\"talo\"", &code, &t);
    EXPECT_EQ(t[0], "\"Hyvä talo\"");
    // The chosen branch is the number 2, and in a string IF it gives the text "?".
    k.EvalNumber("IF(0;\"a\";2)", &code, &t);
    EXPECT_EQ(t[0], "\"?\"");
    k.EvalNumber("IF(1;\"a\";2)", &code, &t);
    EXPECT_EQ(t[0], "\"a\"");
    // Inside quotes nothing is cleaned: blanks, commas and colons stay.
    k.EvalNumber("\"klo 12:30, 1,5 m\"", &code, &t);
    EXPECT_EQ(t[0], "\"klo 12:30, 1,5 m\"");
    k.EvalNumber("2+3", &code, &t);
    EXPECT_EQ(t[0], "5.000000000000e+00");
    // An unknown name is not a failure. It comes back as its bare text with code 1.
    k.EvalNumber("name", &code, &t);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(t[0], "name");
    k.EvalNumber("x=5", &code, &t);
    EXPECT_EQ(t, (std::vector<std::string>{"x", "=", "5.000000000000e+00"}));
    // The same vector held tokens from the last call; a failure empties it.
    k.EvalNumber("1/0", &code, &t);
    EXPECT_TRUE(t.empty());
}

TEST(ZEL_Kaava, Variables) {
    ZEL_Kaava k;
    // DefineVariable returns 1 for a new name and 0 when the name exists, keeping the first value.
    EXPECT_EQ(k.DefineVariable("x", "2"), 1);
    EXPECT_EQ(k.DefineVariable("x", "9"), 0);  // the first definition wins
    EXPECT_EQ(k.DefineVariable("s", "\"sana\""), 1);
    // Values that are not finite are refused: 1e400 on definition, and -1e999 on setting, which
    // keeps x at 2.
    EXPECT_EQ(k.DefineVariable("big", "1e400"), 0);
    EXPECT_EQ(k.SetVariable("x", "-1e999"), 0);
    EXPECT_EQ(k.SetVariable("nan", "nan"), 1);  // no number: reads as 0
    int code = 0;
    EXPECT_EQ(k.EvalNumber("x+1", &code), 3);
    // With x = 2, "x++" gives 3 and then "x--" gives 1. Both are x plus or minus one, and x still
    // reads 2 afterward, so neither stores.
    EXPECT_EQ(k.EvalNumber("x++", &code), 3);
    EXPECT_EQ(k.EvalNumber("x--", &code), 1);
    EXPECT_EQ(k.EvalNumber("X", &code), 0);  // names are case-sensitive
    EXPECT_EQ(k.EvalNumber("nan+1", &code), 1);
    std::vector<std::string> t;
    // A string variable's number is 1.0, and its token is the quoted text.
    EXPECT_EQ(k.EvalNumber("s", &code, &t), 1.0);
    EXPECT_EQ(t[0], "\"sana\"");
    EXPECT_EQ(k.EvalNumber("x=5", &code), 5);  // a variable before "=" is a name again
    EXPECT_EQ(code, 3);
    EXPECT_EQ(k.EvalNumber("IF(x=2;7;8)", &code), 7);  // inside brackets "=" compares
    k.SetVariable("x", "1,5");
    EXPECT_EQ(k.EvalNumber("x", &code), 1.0);  // the number reader stops at the comma
    // ClearVariables drops every definition, and the count shows zero.
    k.ClearVariables();
    EXPECT_EQ(k.VariableCount(), 0);
}

// Rounding is half up, by adding 0.5 and taking the floor: 2.5 gives 3 and -2.5 gives -2. A result
// outside int gives 0.
TEST(ZEL_Kaava, EvalIntegerRoundsHalfUpAndBoundsTheRange) {
    ZEL_Kaava k;
    int code = 0;
    EXPECT_EQ(k.EvalInteger("2.5", &code), 3);
    EXPECT_EQ(k.EvalInteger("-2.5", &code), -2);
    EXPECT_EQ(k.EvalInteger("3e9", &code), 0);
    // 2147483647.4 + 0.5 floors to 2147483647, but .6 goes past it to 2147483648, which is out of
    // range.
    EXPECT_EQ(k.EvalInteger("2147483647.4", &code), 2147483647);
    EXPECT_EQ(k.EvalInteger("2147483647.6", &code), 0);  // rounds past the int range
    // -2147483647.9 + 0.5 = -2147483647.4, which floors to -2147483648, the lowest int and still
    // in range.
    EXPECT_EQ(k.EvalInteger("-2147483647.9", &code), -2147483647 - 1);
    EXPECT_EQ(k.EvalInteger("1/0", &code), 0);
    EXPECT_EQ(code, 0);
}

TEST(ZEL_Kaava, ReadNumber) {
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number, here 'x'.
    EXPECT_EQ(ZEL_Kaava::ReadNumber(" -12.5e1x"), -125.0);
    EXPECT_EQ(ZEL_Kaava::ReadNumber("inf"), 0.0);
    // "0x10" reads as 0, and "1e" with no exponent digits reads as 1.
    EXPECT_EQ(ZEL_Kaava::ReadNumber("0x10"), 0.0);
    EXPECT_EQ(ZEL_Kaava::ReadNumber("1e"), 1.0);
    // Overflow is not filtered here: 1e999 is infinite and 1e-999 underflows to 0. Refusing them
    // is left to callers such as SetVariable.
    EXPECT_TRUE(std::isinf(ZEL_Kaava::ReadNumber("1e999")));
    EXPECT_EQ(ZEL_Kaava::ReadNumber("1e-999"), 0.0);
}

// Long lines: a sum, nested brackets, nested functions and a chain of joined strings
// give their values (the reducer holds no recursion and no quadratic step to time out on).
TEST(ZEL_Kaava, LongLinesKeepTheirValues) {
    // The text keeps an odd length, as "1" followed by "+1" pairs, so it holds (size + 1) / 2
    // ones. For example, "1+1" has size 3 and value 2.
    std::string sum = "1";
    while (sum.size() < (256u << 10)) sum += "+1";
    // 100000 nested brackets around 2, times 3, give 6.
    const std::string brackets = std::string(100000, '(') + "2" + std::string(100000, ')') + "*3";
    std::string functions;
    // 20000 nested MAX(0; ...) around 1 give 1 at every level.
    for (int i = 0; i < 20000; ++i) functions += "MAX(0;";
    functions += "1" + std::string(20000, ')');
    std::string joined = "\"a\"";
    // 50000 joins of "b" onto "a" must give one token of 50001 letters in quotes.
    for (int i = 0; i < 50000; ++i) joined += "+\"b\"";
    ZEL_Kaava k;
    int code = 0;
    EXPECT_EQ(k.EvalNumber(sum, &code), (sum.size() + 1) / 2.0);
    EXPECT_EQ(code, ZEL_Kaava::kValue);
    EXPECT_EQ(k.EvalNumber(brackets, &code), 6.0);
    EXPECT_EQ(code, ZEL_Kaava::kValue);
    EXPECT_EQ(k.EvalNumber(functions, &code), 1.0);
    EXPECT_EQ(code, ZEL_Kaava::kValue);
    std::vector<std::string> texts;
    k.EvalNumber(joined, &code, &texts);
    ASSERT_EQ(code, ZEL_Kaava::kValue);
    EXPECT_EQ(texts[0], "\"a" + std::string(50000, 'b') + "\"");
}

}  // namespace
