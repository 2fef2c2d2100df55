// Running script groups: the trace, conditions, loops, calls, group access and assignments.

#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

int CountStarting(const Lines& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(prefix, 0) == 0;
    }));
}

TEST(ZELtulkkiRun, TraceOfEmptyAndSimpleGroups) {
    ScriptRun empty("[ ==== 201 ==== ]\n");
    EXPECT_EQ(empty.Run().Trace(), (Lines{"DEBUGGER STARTED\tCommand group = 201", "DEBUGGER END"}));
    empty.interpreter.Run(0);  // a group below 1 does nothing at all, the trace stays
    EXPECT_EQ(empty.Trace().size(), 2u);

    ScriptRun three("[ ==== 201 ==== ]\na = 1\nb = a+1\n\ns = \"x\"+\"y\"\n");
    EXPECT_EQ(three.Run().Trace(),
              (Lines{"DEBUGGER STARTED\tCommand group = 201",
                     "File=0\tGroup=201\tRow=1\tType=1\ta = 1",
                     "Parameter changed: a = 1.000000000000e+00",
                     "File=0\tGroup=201\tRow=2\tType=1\tb = a+1",
                     "Parameter changed: b = 2.000000000000e+00",
                     "File=0\tGroup=201\tRow=4\tType=1\ts = \"x\"+\"y\"",
                     "Parameter changed: s = \"xy\"", "DEBUGGER END"}));
    EXPECT_EQ(three.Value("s"), "\"xy\"");

    // A second run starts from the variables the first left and empties the trace.
    three.Run();
    EXPECT_EQ(three.Trace().size(), 8u);
    EXPECT_EQ(three.interpreter.trace.lines.Get(0), "[ ==== 101 ==== ]");

    ScriptRun longLine("[ ==== 201 ==== ]\nx = \"" + std::string(230, 'a') + "\"\n");
    const Lines t = longLine.Run().Trace();
    EXPECT_EQ(t[1], "File=0\tGroup=201\tRow=1\tType=1\tx = \"" + std::string(195, 'a') + "...");
}

TEST(ZELtulkkiRun, IfElseChains) {
    ScriptRun r(
        "[ ==== 201 ==== ]\n"
        "if(0)\n{\na = 1\nb = 1\n}\nelse\nc = 1\n"       // block skipped, else runs
        "if(1)\nd = 1\nelse\ne = 1\n"                   // first runs, second skipped
        "if(0)\nf = 1\nelse if(1)\ng = 1\nelse\nh = 1\n"  // the else-if branch
        "if(x){\ni = 1\n"                               // does not evaluate: true
        "if(1)\n{\nif(0)\nj = 1\n}\nelse\nk = 1\n");    // shared flag: the outer else runs
    r.Run();
    for (const char* set : {"c", "d", "g", "i", "k"}) EXPECT_EQ(r.Number(set), 1.0) << set;
    for (const char* unset : {"a", "b", "e", "f", "h", "j"}) EXPECT_EQ(r.Value(unset), "<none>") << unset;
}

// A condition with an operator that lacks an operand keeps the evaluator's rule (here: true) but
// is named; the doubled and signed forms are whole conditions and are not.
TEST(ZELtulkkiRun, ConditionsLackingAnOperandAreNamed) {
    const struct {
        const char* line;
        bool named;
    } cases[] = {
        {"if(x >)", true},        {"if(< 2)", true},     {"if(x >= )", true},  {"if(1 &&)", true},
        {"if(x >= 1)", false},    {"if(x > -1)", false}, {"if(1&&(x<2))", false},
        {"if(x > 0 && \"<\")", false}, {"if(x)", false},
    };
    for (const auto& c : cases) {
        ScriptRun r(std::string("[ ==== 101 ==== ]\ndouble x = 1\nstring s = \"a\"\n[ ==== 201 ==== ]\n") + c.line + "\ny = 1\n");
        r.Run();
        std::vector<std::string> expected;
        if (c.named) expected.push_back(std::string("printout.dat, group 201, row 1: Condition lacks an operand; line: ") + c.line);
        EXPECT_EQ(r.interpreter.Faults(), expected) << c.line;
    }
    ScriptRun loops(
        "[ ==== 101 ==== ]\nint i = 0\n[ ==== 201 ==== ]\nwhile(i <)\n{\ni = i+1\nif(i > 2)\nreturn\n}\n"
        "if(0)\nz = 1\nelse if(i >)\nz = 2\n");
    loops.Run();
    EXPECT_EQ(loops.interpreter.Faults().front(),
              "printout.dat, group 201, row 1: Condition lacks an operand; line: while(i <)");
    EXPECT_EQ(loops.interpreter.Faults().back(),
              "printout.dat, group 201, row 9: Condition lacks an operand; line: else if(i >)");
}

// A line past the bound is named by its start and passed over; the run goes on.
TEST(ZELtulkkiRun, LinesPastTheBoundArePassedOver) {
    std::string sum = "x = 1";
    while (sum.size() <= ZELtulkki::kMaxLineLength) sum += "+1";
    ScriptRun r("[ ==== 201 ==== ]\n" + sum + "\ny = 2\n");
    r.Run();
    EXPECT_EQ(r.Value("x"), "<none>");
    EXPECT_EQ(r.Number("y"), 2.0);
    EXPECT_EQ(r.interpreter.Faults(),
              std::vector<std::string>{"printout.dat, group 201, row 1: Line longer than 4 MB, passed over; line: " +
                                       sum.substr(0, 60) + "..."});
}

TEST(ZELtulkkiRun, WhileLoopRunsItsBlockAndTracesItsLine) {
    ScriptRun r("[ ==== 101 ==== ]\nint i = 0\n[ ==== 201 ==== ]\nwhile(i<3)\n{\ni = i+1\n}\nafter = i\n");
    const Lines t = r.Run().Trace();
    EXPECT_EQ(r.Number("i"), 3.0);
    EXPECT_EQ(r.Number("after"), 3.0);
    EXPECT_EQ(CountStarting(t, "File=0\tGroup=201\tRow=1\tType=41"), 4);

    ScriptRun single("[ ==== 101 ==== ]\nint i = 0\n[ ==== 201 ==== ]\nwhile(i<5)\ni = i+1\n");
    single.Run();
    EXPECT_EQ(single.Number("i"), 5.0);
}

// A text that doubles in a loop stops the run at the join that passes the longest text value,
// long before it takes the machine's memory; the lines after it do not run.
TEST(ZELtulkkiRun, ATextPastItsLimitStopsTheRunAtItsLine) {
    ScriptRun r("[ ==== 101 ==== ]\nstring s = \"ab\"\nint i = 0\n[ ==== 201 ==== ]\n"
                "while(i<60)\n{\ns = s + s\ni = i + 1\n}\nafter = 1\n");
    r.Run();
    EXPECT_EQ(r.interpreter.Failure(),
              "printout.dat, group 201, row 3: Run stopped: a text value would grow past 32 MB, more than any report "
              "holds; line: s = s + s");
    EXPECT_EQ(r.Value("after"), "<none>");
}

// The text a run records in all (every list, with the lines the commands came from) is bounded as
// one text value is: a text written again and again stops the run at the line that would pass the
// bound, with what was recorded before it kept, long before the lists take the machine's memory.
TEST(ZELtulkkiRun, RecordedTextPastItsBoundStopsTheRunAtItsLine) {
    const std::string doubling = "[ ==== 101 ==== ]\nstring s = \"" + std::string(1000, 'x') +
                                 "\"\nint i = 0\n[ ==== 201 ==== ]\nwhile(i < 8)\n{\ns = s + s\ni = i + 1\n}\ni = 0\n";
    const struct {
        const char* command;
        const ZELsarakevektori& (*list)(const ZELtulkki&);
    } cases[] = {
        {"PDFTextOut(1;1;s)", [](const ZELtulkki& t) -> const ZELsarakevektori& { return t.pdfCommands; }},
        {"DrawText(s;1;0;0)", [](const ZELtulkki& t) -> const ZELsarakevektori& { return t.drawCommands; }},
        {"RTFReplaceText(s;\"y\")", [](const ZELtulkki& t) -> const ZELsarakevektori& { return t.rtfCommands; }},
    };
    for (const auto& c : cases) {
        ScriptRun r(doubling + "while(i < 10)\n{\n" + c.command + "\ni = i + 1\n}\nafter = 1\n");
        r.interpreter.maxRecordedTextBytes = std::size_t{1} << 20;
        r.Run();
        // Four texts of 256 000 bytes fit in 1 MB, the fifth does not.
        EXPECT_EQ(r.interpreter.Failure(),
                  "printout.dat, group 201, row 9: Run stopped: the texts recorded for the documents would pass 1 MB "
                  "in all, more than any report holds; line: " +
                      std::string(c.command))
            << c.command;
        EXPECT_EQ(c.list(r.interpreter).count, 4) << c.command;
        EXPECT_EQ(r.Value("after"), "<none>") << c.command;
    }
}

TEST(ZELtulkkiRun, CallsReturnsAndTheRowLimit) {
    ScriptRun r(
        "[ ==== 201 ==== ]\nCall(300)\nafter = 1\n"
        "[ ==== 300 ==== ]\na = 1\nb = 2\nc = 3\nCALL(301)\n"
        "[ ==== 301 ==== ]\nd = 4\nreturn\ne = 5\n");
    const Lines t = r.Run().Trace();
    EXPECT_EQ(r.Number("c"), 3.0);
    EXPECT_EQ(r.Number("d"), 4.0);
    EXPECT_EQ(r.Value("e"), "<none>");
    // 301 was the last line of 300: the run still returns to 201 and goes on.
    EXPECT_EQ(r.Number("after"), 1.0);
    EXPECT_NE(std::find(t.begin(), t.end(), "Starting the group 300 in file 0"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "Returning to the calling file 0 to the group 201 in line 2"),
              t.end());
    EXPECT_FALSE(r.interpreter.RowLimitReached());

    ScriptRun endless("[ ==== 201 ==== ]\nCall(300)\n[ ==== 300 ==== ]\nx = 1\nCall(300)\n");
    const Lines e = endless.Run().Trace();
    EXPECT_TRUE(endless.interpreter.RowLimitReached());
    EXPECT_EQ(e[e.size() - 2], "MAXIMUM LINES (3000) EXECUTED");
    EXPECT_EQ(CountStarting(e, "File="), 3000);

    ScriptRun missing("[ ==== 201 ==== ]\nCall(999)\nCall(x)\nnope(1)\nfor(i=0;i<3;i++)\n");
    const Lines m = missing.Run().Trace();
    EXPECT_EQ(CountStarting(m, "Starting"), 0);
    EXPECT_EQ(m[m.size() - 3], "ERROR: printout.dat, group 201, row 3: Unknown function; line: nope(1)");
    EXPECT_EQ(missing.interpreter.Faults(),
              (Lines{"printout.dat, group 201, row 1: Group 999 is empty or missing; line: Call(999)",
                     "printout.dat, group 201, row 2: Group 0 is empty or missing; line: Call(x)",
                     "printout.dat, group 201, row 3: Unknown function; line: nope(1)"}));
    EXPECT_EQ(m[m.size() - 2], "File=0\tGroup=201\tRow=4\tType=42\tfor(i=0;i<3;i++)");
}

// A line that cannot do what it asks is passed over and the run goes on, but each is named by
// file, group and row; lines of any length are read whole.
TEST(ZELtulkkiRun, LinesPassedOverAreNamedAndTheRunGoesOn) {
    const std::string longText(280, 'x');
    ScriptRun r(
        "[ ==== 100 ==== ]\nsub.dat;SUB\n"
        "[ ==== 201 ==== ]\n"
        "x = (2+3\n"
        "PDFTextOut(10;20;\"arvo \" + 5)\n"
        "y = 1/0\n"
        "if(1){\n"
        "z = 1\n"
        "PDFTextOut(10;30;\"" +
        longText +
        "\")\n"
        "SUB.Call(10)\n"
        "done = 1\n");
    r.folder.Write("sub.dat", "[ ==== 10 ==== ]\nw = 2\nPDFDrawLine(1;2)\n");
    r.interpreter.LoadMainFile(r.folder.Path("printout.dat").c_str());
    const Lines t = r.Run().Trace();
    EXPECT_EQ(
        r.interpreter.Faults(),
        (Lines{"printout.dat, group 201, row 1: Expression does not evaluate; line: x = (2+3",
               "printout.dat, group 201, row 2: Arguments do not evaluate; line: PDFTextOut(10;20;\"arvo \" + 5)",
               "printout.dat, group 201, row 3: Expression does not evaluate; line: y = 1/0",
               "printout.dat, group 201, row 4: Condition does not evaluate; line: if(1){",
               "sub.dat, group 10, row 2: Wrong number of arguments; line: PDFDrawLine(1;2)"}));
    EXPECT_EQ(CountStarting(t, "ERROR: "), 5);
    // Everything else ran: the condition that did not evaluate counted as true.
    EXPECT_EQ(r.Number("z"), 1.0);
    EXPECT_EQ(r.Number("done"), 1.0);
    EXPECT_EQ(r.Number("w", 1), 2.0);
    const PdfCmdsVektori& pdf = r.interpreter.pdfCommands;
    ASSERT_EQ(pdf.count, 1);
    EXPECT_EQ(std::string(pdf.GetText(0, 0)), longText);
    ASSERT_NE(pdf.Source(0), nullptr);
    EXPECT_EQ(pdf.Source(0)->where, "printout.dat, group 201, row 6");

    // A second run starts with no faults of its own from the first.
    ScriptRun clean("[ ==== 201 ==== ]\nx = 1\nPDFNewPage()\n");
    clean.Run();
    EXPECT_TRUE(clean.interpreter.Faults().empty());
}

// A block opened and never closed is named at its opening line, once per run, in the entry group
// and in a called one; blocks closed in order, and a stray closing brace, are not.
TEST(ZELtulkkiRun, BlocksNeverClosedAreNamed) {
    const struct {
        const char* group201;
        const char* named;  // the fault, or null
    } cases[] = {
        {"if(1)\n{\nx = 1\n", "printout.dat, group 201, row 2: Block not closed: its \"}\" is missing; line: {"},
        {"i = 0\nwhile(i < 3)\n{\ni = i + 1\nif(i = 2)\n{\nx = 1\n}\n",
         "printout.dat, group 201, row 3: Block not closed: its \"}\" is missing; line: {"},
        {"Call(300)\nCall(300)\n", "printout.dat, group 300, row 2: Block not closed: its \"}\" is missing; line: {"},
        {"if(1)\n{\nx = 1\n}\n}\n", nullptr},
    };
    for (const auto& c : cases) {
        ScriptRun r(std::string("[ ==== 201 ==== ]\n") + c.group201 + "[ ==== 300 ==== ]\nif(0)\n{\ny = 1\n");
        r.Run();
        const Lines expected = c.named ? Lines{c.named} : Lines{};
        EXPECT_EQ(r.interpreter.Faults(), expected) << c.group201;
    }
}

// What a function's arguments drop (a division by zero, an unknown name, a value that is not a
// finite number) leaves the value the function gives, but the line is named as a bare (6/z) is.
TEST(ZELtulkkiRun, WhatAFunctionsArgumentsDropIsNamed) {
    const struct {
        const char* line;
        const char* kept;  // the variable a's value text afterwards
        const char* why;
    } cases[] = {
        {"a = sqrt(4/z)", "2.000000000000e+00", "Division by zero, left out of the result"},
        {"a = 7 + abs(9/z)", "1.600000000000e+01", "Division by zero, left out of the result"},
        {"a = max(8/z;1)", "8.000000000000e+00", "Division by zero, left out of the result"},
        {"a = \"A\" + FTOS(1/z;2)", "\"A1\"", "Division by zero, left out of the result"},
        {"a = abs(tpyo2)", "0.000000000000e+00", "Unknown name tpyo2, left out of the result"},
        {"a = FTOS(sqrt(0-1);2)", "\"-nan\"", "Not a finite number in the result"},
        {"a = FTOS(exp(1000);2)", "\"inf\"", "Not a finite number in the result"},
        {"a = IF(\"b\" = \"<\";1;2)", "0.000000000000e+00", "Operator that could not be applied, left out of the result"},
        {"a = min(1;2)", "1.000000000000e+00", nullptr},
        {"a = FTOS(2/4;2)", "\"0.50\"", nullptr},
    };
    for (const auto& c : cases) {
        ScriptRun r(std::string("[ ==== 201 ==== ]\nz = 0\n") + c.line + "\nPDFTextOut(abs(50/z);40;\"D\")\n");
        r.Run();
        EXPECT_EQ(r.Value("a"), c.kept) << c.line;
        Lines expected;
        if (c.why) expected.push_back(std::string("printout.dat, group 201, row 2: ") + c.why + "; line: " + c.line);
        expected.push_back("printout.dat, group 201, row 3: Division by zero, left out of the result; line: "
                           "PDFTextOut(abs(50/z);40;\"D\")");
        EXPECT_EQ(r.interpreter.Faults(), expected) << c.line;
        // The drawing keeps its place as the function gave it.
        ASSERT_EQ(r.interpreter.pdfCommands.count, 1);
        EXPECT_EQ(r.interpreter.pdfCommands.GetDouble(0, 0), 50.0);
    }
}

TEST(ZELtulkkiRun, IncludedFilesAreCalledWithTheirOwnVariables) {
    ScriptRun r(
        "[ ==== 100 ==== ]\nsub.dat;SUB\n"
        "[ ==== 201 ==== ]\nSUB.x = 5\nSUB.nothere = 1\nSUB.Call(10)\ny = SUB.x + SUB.z\n"
        "NOBODY.Call(10)\nSUB.Unknown(1)\n");
    r.folder.Write("sub.dat", "[ ==== 101 ==== ]\nint x = 1\n[ ==== 10 ==== ]\nx = x*2\nz = 0.5\n");
    r.interpreter.LoadMainFile(r.folder.Path("printout.dat").c_str());
    const Lines t = r.Run().Trace();
    EXPECT_EQ(r.Number("x", 1), 10.0);
    EXPECT_EQ(r.Number("z", 1), 0.5);
    EXPECT_EQ(r.Number("y"), 10.5);
    EXPECT_EQ(r.Value("nothere", 1), "<none>");
    EXPECT_EQ(CountStarting(t, "Parameter changed: SUB.nothere"), 0);
    EXPECT_EQ(CountStarting(t, "Parameter changed: SUB.x = 5"), 1);
    EXPECT_EQ(CountStarting(t, "Starting the group 10 in file 1"), 1);
    EXPECT_EQ(r.interpreter.Faults(),
              (Lines{"printout.dat, group 201, row 2: Unknown variable; line: SUB.nothere = 1",
                     "printout.dat, group 201, row 5: Unknown included file; line: NOBODY.Call(10)",
                     "printout.dat, group 201, row 6: Unknown function; line: SUB.Unknown(1)"}));
    EXPECT_EQ(CountStarting(t, "ERROR"), 3);
}

TEST(ZELtulkkiRun, GroupAccess) {
    ScriptRun r(
        "[ ==== 101 ==== ]\nstring pvm = \"\"\nint n = 0\nstring s = \"keep\"\n"
        "[ ==== 14 ==== ]\n14.12.2026\n\"quoted\"\n"
        "[ ==== 201 ==== ]\n"
        "GetGroupValue(pvm;14;1)\n"
        "GetGroupValue(q;14;2)\n"
        "GetGroupValue(num;14;1)\n"
        "GetGroupValue(none;14;3)\n"
        "GetGroupValue(none;14)\n"
        "GetGroupSize(n;14)\n"
        "GetGroupSize(m;99)\n"
        "GetGroupSize(s;14)\n"
        "SetGroupValue(\"new text\";14;2)\n"
        "SetGroupValue(x;14;9)\n"
        // Numbers beyond the whole numbers a group or row has are named as they were given.
        "GetGroupValue(none;14;2147483647)\n"
        "GetGroupValue(none;14;99999999999)\n"
        "GetGroupValue(none;99999999999;1)\n"
        "GetGroupSize(far;99999999999)\n"
        "Call(99999999999)\n");
    const Lines t = r.Run().Trace();
    EXPECT_EQ(r.Value("pvm"), "\"14.12.2026\"");
    EXPECT_EQ(r.Value("q"), "\"quoted\"");
    EXPECT_EQ(r.Value("num"), "14.12.2026");  // created as a double from an unquoted line
    EXPECT_EQ(r.Number("num"), 14.12);
    EXPECT_EQ(r.Value("none"), "<none>");
    EXPECT_EQ(r.Value("n"), "2");
    EXPECT_EQ(r.Value("m"), "0");
    EXPECT_EQ(r.Value("s"), "\"keep\"");
    EXPECT_EQ(std::string(r.interpreter.File(0).Line(14, 2)), "\"new text\"");
    EXPECT_EQ(CountStarting(t, "Group 14 row 2 changed to \"new text\""), 1);
    EXPECT_EQ(r.interpreter.Faults(),
              (Lines{"printout.dat, group 201, row 4: Group 14 has no row 3; line: GetGroupValue(none;14;3)",
                     "printout.dat, group 201, row 5: Wrong number of arguments; line: GetGroupValue(none;14)",
                     "printout.dat, group 201, row 10: Group 14 has no row 9; line: SetGroupValue(x;14;9)",
                     "printout.dat, group 201, row 11: Group 14 has no row 2147483647; line: "
                     "GetGroupValue(none;14;2147483647)",
                     "printout.dat, group 201, row 12: Group 14 has no row 99999999999; line: "
                     "GetGroupValue(none;14;99999999999)",
                     "printout.dat, group 201, row 13: Group 99999999999 has no row 1; line: "
                     "GetGroupValue(none;99999999999;1)",
                     "printout.dat, group 201, row 15: Group 99999999999 is empty or missing; line: "
                     "Call(99999999999)"}));
    EXPECT_EQ(CountStarting(t, "ERROR"), 7);
    EXPECT_EQ(r.Value("far"), "0");  // no group has the number
}

TEST(ZELtulkkiRun, AssignmentsKeepTheVariableType) {
    ScriptRun r(
        "[ ==== 101 ==== ]\nint i = 0\nint j = 0\nstring s = \"\"\ndouble d = 0\n"
        "[ ==== 201 ==== ]\ni = 5\nj = 2.5\ns = 5\nd = 1/3\nc = (2<3)\nbad = 1/0\nnan = SQRT(-1)\n"
        "k = 2.5e9\nk2 = IF(1;2)\nw = 1 = 2\n");
    r.Run();
    EXPECT_EQ(r.Value("i"), "5");
    EXPECT_EQ(r.Value("j"), "3");
    EXPECT_EQ(r.Value("s"), "5.000000000000e+00");
    EXPECT_EQ(r.Value("d"), "3.333333333333e-01");
    EXPECT_EQ(r.Number("c"), 1.0);
    EXPECT_EQ(r.Value("bad"), "<none>");
    EXPECT_EQ(r.Value("nan"), "<none>");  // not a finite number: nothing stored
    EXPECT_EQ(r.Number("k"), 2.5e9);
    EXPECT_EQ(r.Number("k2"), 0.0);
    EXPECT_EQ(r.Value("w"), "<none>");  // a further '=' must stand in brackets
}

// A return in a group called from a loop body ends that group only; the loop goes on.
TEST(ZELtulkkiRun, ReturnInACalledGroupKeepsTheCallersLoop) {
    ScriptRun r(
        "[ ==== 101 ==== ]\nint i = 0\nint n = 0\n"
        "[ ==== 201 ==== ]\nwhile(i<3)\n{\ni = i+1\nCall(300)\n}\ndone = 1\n"
        "[ ==== 300 ==== ]\nn = n+1\nreturn\nn = n+100\n");
    r.Run();
    EXPECT_EQ(r.Number("i"), 3.0);
    EXPECT_EQ(r.Number("n"), 3.0);
    EXPECT_EQ(r.Number("done"), 1.0);
    EXPECT_FALSE(r.interpreter.RowLimitReached());
}

// A loop whose body is one call starts the called group at its first row each time.
TEST(ZELtulkkiRun, LoopBodyOfOneCallStartsTheGroupAtItsFirstRow) {
    ScriptRun r(
        "[ ==== 101 ==== ]\nint i = 0\nint first = 0\n"
        "[ ==== 201 ==== ]\nstart = 1\nwhile(i<4)\nCall(300)\nafter = i\n"
        "[ ==== 300 ==== ]\nfirst = first+1\nx = 0\ni = i+1\n");
    const Lines t = r.Run().Trace();
    EXPECT_EQ(r.Number("first"), 4.0);
    EXPECT_EQ(r.Number("i"), 4.0);
    EXPECT_EQ(r.Number("after"), 4.0);
    EXPECT_EQ(CountStarting(t, "File=0\tGroup=300\tRow=1"), 4);
}

// A loop inside a called group does not take its caller's braces or rows.
TEST(ZELtulkkiRun, LoopsInCalledGroupsAreTheirOwn) {
    ScriptRun r(
        "[ ==== 101 ==== ]\nint i = 0\nint j = 0\nint total = 0\n"
        "[ ==== 201 ==== ]\nwhile(i<2)\n{\ni = i+1\nj = 0\nCall(300)\n}\n"
        "[ ==== 300 ==== ]\nwhile(j<3)\n{\nj = j+1\ntotal = total+1\n}\n");
    r.Run();
    EXPECT_EQ(r.Number("total"), 6.0);
    EXPECT_FALSE(r.interpreter.RowLimitReached());
}

}  // namespace
