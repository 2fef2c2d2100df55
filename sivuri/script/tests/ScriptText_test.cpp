// Script text routines and the variable table.

#include "sivuri/script/MuuttujaVektori.h"
#include "sivuri/script/ScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Parts = std::vector<std::string>;

// Each line is paired with the kind code it must get. A keyword counts only when '(' follows it
// directly, in any letter case, so "if (x)" is read as a call of a function named "if ". A quoted
// "a=b" inside a call does not make the line an assignment.
TEST(ScriptText, ClassifyScriptLine) {
    const struct {
        const char* line;
        int code;
    } cases[] = {
        {"x = 1", kLineAssignment},
        {"SUB.x = 1", kLineMemberAssignment},
        {"x = a.b", kLineAssignment},
        {"Call(300)", kLineCall},
        {"SUB.Call(10)", kLineMemberCall},
        {"if(x==1)", kLineIf},
        {"IF(x)", kLineIf},
        {"if (x)", kLineCall},  // a blank before the bracket: a call of "if "
        {"else if(x)", kLineElseIf},
        {"elseif(x)", kLineElseIf},
        {"ELSE", kLineElse},
        {"while(i<3)", kLineWhile},
        {"for(i=0;i<3;i++)", kLineFor},
        {"  { x", kLineBlockOpen},
        {"}", kLineBlockClose},
        {"Return", kLineReturn},
        {"name", kLineNone},
        {"", kLineNone},
        {"=5", kLineNone},
        {"PDFTextOut(10;20;\"a=b\")", kLineCall},
    };
    // Streaming the line after the check names the failing case when one of them differs.
    for (const auto& c : cases) EXPECT_EQ(ClassifyScriptLine(c.line), c.code) << c.line;
    // A long line is read whole: an '=' after 300 characters still makes an assignment.
    EXPECT_EQ(ClassifyScriptLine("x" + std::string(300, ' ') + "=1"), kLineAssignment);
}

// Arguments are (separator, text, most parts, parts out, strip quotes), and the return is the
// number of parts. Separators inside brackets or quotes do not split.
TEST(ScriptText, SplitScriptArguments) {
    Parts p;
    // Blanks outside brackets and quotes are dropped ("a b" becomes "ab"), but "MAX(1; 2)" keeps
    // its blank and stays one part.
    EXPECT_EQ(SplitScriptArguments(';', "MAX(1; 2);a b; 3", 10, p, false), 3);
    EXPECT_EQ(p, (Parts{"MAX(1; 2)", "ab", "3"}));
    EXPECT_EQ(SplitScriptArguments(';', "\"a; b\";x", 10, p, false), 2);
    EXPECT_EQ(p, (Parts{"\"a; b\"", "x"}));
    // With the last argument true, the enclosing quotes are taken off the part.
    EXPECT_EQ(SplitScriptArguments(';', "\"a; b\";x", 10, p, true), 2);
    EXPECT_EQ(p[0], "a; b");
    // The empty part between two separators is kept as "", so three parts come back, not four.
    EXPECT_EQ(SplitScriptArguments(';', "a;;b;", 10, p, false), 3);  // no part after a last ';'
    EXPECT_EQ(p, (Parts{"a", "", "b"}));
    // The line break keeps the count at two, not the four that the separators alone would give.
    EXPECT_EQ(SplitScriptArguments(';', "a;b\nc;d", 10, p, false), 2);
    // The bound cuts the count and the list: of four parts, only "1" and "2" are returned.
    EXPECT_EQ(SplitScriptArguments(';', "1;2;3;4", 2, p, false), 2);
    EXPECT_EQ(p, (Parts{"1", "2"}));
    // Empty text, or a bound of zero, gives no parts.
    EXPECT_EQ(SplitScriptArguments(';', "", 10, p, false), 0);
    EXPECT_EQ(SplitScriptArguments(';', "a", 0, p, false), 0);
}

// SplitAt returns 0 and gives the name before the first '(' and the text inside the brackets,
// nested brackets and quotes included.
TEST(ScriptText, SplitAtEncloseInReplaceAll) {
    std::string l = "keep", r = "keep";
    EXPECT_EQ(SplitAt("PDFTextOut(1;(2);\"x\")", '(', ')', l, r), 0);
    EXPECT_EQ(l, "PDFTextOut");
    EXPECT_EQ(r, "1;(2);\"x\"");
    l = r = "keep";
    // -1 means there is no opening bracket. -2 means an opening bracket has no closing one, and
    // then the outputs keep what they held.
    EXPECT_EQ(SplitAt("noBracket", '(', ')', l, r), -1);
    EXPECT_EQ(SplitAt("open(only", '(', ')', l, r), -2);
    EXPECT_EQ(l, "keep");

    // EncloseIn adds a quote only at an end that lacks one, so a text already quoted is unchanged.
    // Empty text becomes just the two quotes.
    const struct {
        const char* in;
        const char* out;
    } enclose[] = {{"", "\"\""}, {"a", "\"a\""}, {"\"a", "\"a\""}, {"a\"", "\"a\""}, {"\"a\"", "\"a\""}};
    for (const auto& c : enclose) {
        std::string s = c.in;
        EncloseIn(s, '"');
        EXPECT_EQ(s, c.out) << c.in;
    }
    // Long texts are kept whole, the closing bracket of a 300-character line too.
    EXPECT_EQ(SplitAt("PDFTextOut(1;2;\"" + std::string(300, 'x') + "\")", '(', ')', l, r), 0);
    // The inside is 1;2;" (5 characters), then 300 x's and the closing quote: 5 + 300 + 1 = 306.
    EXPECT_EQ(r.size(), 306u);
    std::string long600(600, 'x');
    EncloseIn(long600, '"');
    // The two added quotes make 600 + 2 = 602.
    EXPECT_EQ(long600.size(), 602u);

    // "<PAGE>" does not match inside "<PAGECOUNT>", where 'C' follows "<PAGE", so replacing the
    // shorter token first leaves the longer one whole.
    std::string t = "Sivu <PAGE>/<PAGECOUNT>";
    ReplaceAll(t, "<PAGE>", "<%Pg#%>");
    ReplaceAll(t, "<PAGECOUNT>", "<%PgCnt%>");
    EXPECT_EQ(t, "Sivu <%Pg#%>/<%PgCnt%>");
    std::string again = "aa";
    ReplaceAll(again, "a", "aa");  // replaced text is not searched again
    // Each of the two original 'a's becomes "aa", giving four and not an endless loop.
    EXPECT_EQ(again, "aaaa");
    std::string big(400, 'a');
    ReplaceAll(big, "a", "bb");
    // Growing every character, 400 into 800, checks that the text is not cut at any fixed size.
    EXPECT_EQ(big, std::string(800, 'b'));
}

// Arguments to SetParam are (table, owner, name, value text, type). The integer type rounds: "2.7"
// is stored as "2", and "-2.5" reads as -3.
TEST(MuuttujaVektori, RowsByOwnerAndTypes) {
    MuuttujaVektori v(50, 50);
    SetParam(v, 2, "a", "\"x\"", kVariableString);
    SetParam(v, 0, "n", "2.7", kVariableInteger);
    SetParam(v, 1, "d", "1,5", kVariableDouble);
    SetParam(v, 0, "m", "-2.5", kVariableInteger);
    ASSERT_EQ(v.count, 4);
    // Grouped by owner, in order of creation within one owner.
    EXPECT_EQ(v.Name(0), "n");
    EXPECT_EQ(v.Name(1), "m");
    EXPECT_EQ(v.Name(2), "d");
    EXPECT_EQ(v.Name(3), "a");
    EXPECT_EQ(v.ValueText(0), "2");
    EXPECT_EQ(v.GetInt(1, MuuttujaVektori::kIntegerInt), -3);
    EXPECT_EQ(v.ValueText(2), "1,5");
    // A double keeps its text "1,5", but its number is read only up to the comma, giving 1.0.
    EXPECT_EQ(GetParamNumber(v, 1, "d"), 1.0);
    EXPECT_EQ(FindParam(v, 1, "a"), -1);  // another owner's variable
    // A name that is no variable but reads as a number gives that number; any other unknown name
    // gives 0.
    EXPECT_EQ(GetParamNumber(v, 0, "12.5"), 12.5);
    EXPECT_EQ(GetParamNumber(v, 0, "x"), 0.0);

    SetParam(v, 0, "n", "5", kVariableInteger);  // replaced, not added
    EXPECT_EQ(v.count, 4);
    SetParam(v, 0, "big", "1e99", kVariableInteger);
    // 1e99 does not fit an int, so it is held at the largest one, 2147483647.
    EXPECT_EQ(v.GetInt(FindParam(v, 0, "big"), MuuttujaVektori::kIntegerInt), 2147483647);
    SetParam(v, 0, "huge", "1e999", kVariableDouble);
    EXPECT_EQ(GetParamNumber(v, 0, "huge"), 0.0);  // not finite: kept as 0
    // A 300-character string is stored and returned whole.
    SetParam(v, 0, "long", std::string(300, 'x'), kVariableString);
    EXPECT_EQ(v.ValueText(FindParam(v, 0, "long")), std::string(300, 'x'));

    std::string out = "untouched";
    SetParam(v, 1, "pi", "3.14159", kVariableDouble);
    const int pi = FindParam(v, 1, "pi");
    // A precision of 2 writes fixed decimals ("3.14"). A negative one writes scientific form with
    // that many decimals, so -3 gives "3.142e+00".
    FormatParam(v, pi, 2, out);
    EXPECT_EQ(out, "3.14");
    FormatParam(v, pi, -3, out);
    EXPECT_EQ(out, "3.142e+00");
    out = "untouched";
    // A precision of 11 and a row past the table (99) both leave the output text as it was.
    FormatParam(v, pi, 11, out);
    FormatParam(v, 99, 2, out);
    EXPECT_EQ(out, "untouched");
    // A string variable is written as its stored text, quotes included, whatever the precision.
    FormatParam(v, FindParam(v, 2, "a"), 2, out);
    EXPECT_EQ(out, "\"x\"");
}

}  // namespace
