// Recording of the RTF, Draw and PDF commands a script issues: argument counts, evaluation of the
// arguments, resolution of file names and the columns each record fills.

#include "sivuri/script/ZELtulkki.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "sivuri/script/ScriptText.h"
#include "sivuri/script/ZELtulkkiRunState.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>
#include <string>

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One record before it goes into its list: every number 0, texts as the list starts them.
struct Record {
    std::string texts[3] = {"?", "?", "?"};
    int ints[5] = {0, 0, 0, 0, 0};
    double doubles[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    std::size_t TextBytes() const { return texts[0].size() + texts[1].size() + texts[2].size(); }

    void AppendTo(ZELsarakevektori& list, int code) {
        ints[0] = code;
        const char* t[3] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
        list.AddRow(t, doubles, ints);
    }
    void AppendTo(PdfCmdsVektori& list, int code, CommandSource source) {
        ints[0] = code;
        const char* t[3] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
        list.AddCommand(t, doubles, ints, std::move(source));
    }
};

// Evaluates the arguments of one command. Numbers are evaluated left to right only while the
// earlier ones succeeded; a text is always evaluated and its result decides the command's status.
class Arguments {
public:
    Arguments(ZEL_Kaava& evaluator, const std::vector<std::string>& args, std::vector<std::string>& texts)
        : k_(evaluator), args_(args), texts_(texts) {}

    int Count() const { return static_cast<int>(args_.size()); }

    double Number(int i) {
        if (!numbersOk_) return 0.0;
        int code = 0;
        const double v = k_.EvalNumber(args_[static_cast<std::size_t>(i)], &code);
        if (code != ZEL_Kaava::kValue) {
            numbersOk_ = false;
            return 0.0;
        }
        return v;
    }

    int Integer(int i) {
        if (!numbersOk_) return 0;
        int code = 0;
        const int v = k_.EvalInteger(args_[static_cast<std::size_t>(i)], &code);
        if (code != ZEL_Kaava::kValue) {
            numbersOk_ = false;
            return 0;
        }
        return v;
    }

    // The first remaining token without its quotes; a text that does not evaluate gives the
    // argument as written, without its quotes.
    std::string Text(int i) {
        int code = 0;
        k_.EvalNumber(args_[static_cast<std::size_t>(i)], &code, &texts_);
        textSeen_ = true;
        textCode_ = code;
        std::string s = code > 0 && !texts_.empty() ? texts_[0] : args_[static_cast<std::size_t>(i)];
        StripEnclosing(s, '"');
        return s;
    }

    // A where number is read only when the command has succeeded so far.
    int Where(int i) {
        if (!Status()) return 0;
        int code = 0;
        const int v = k_.EvalInteger(args_[static_cast<std::size_t>(i)], &code);
        return code == ZEL_Kaava::kValue ? v : 0;
    }

    bool Status() const { return textSeen_ ? textCode_ == ZEL_Kaava::kValue : numbersOk_; }
    bool AllOk() const { return numbersOk_ && (!textSeen_ || textCode_ == ZEL_Kaava::kValue); }

private:
    ZEL_Kaava& k_;
    const std::vector<std::string>& args_;
    std::vector<std::string>& texts_;
    bool numbersOk_ = true;
    bool textSeen_ = false;
    int textCode_ = 0;
};

struct Named {
    std::string_view name;
    int code;
    int count;  // arguments
};

const Named* Find(const Named* table, std::size_t n, std::string_view name) {
    for (std::size_t i = 0; i < n; ++i)
        if (table[i].name == name) return &table[i];
    return nullptr;
}

// PDF commands that take no arguments (any given are ignored).
constexpr Named kPdfPlain[] = {
    {"pdfbeginpara", 106, 0},     {"pdfendpara", 107, 0},       {"pdfclearcoords", 121, 0},
    {"pdfnewpage", 126, 0},       {"pdfenddoc", 130, 0},        {"pdfbeginheader", 131, 0},
    {"pdfendheader", 132, 0},     {"pdfbeginfooter", 133, 0},   {"pdfendfooter", 134, 0},
    {"pdfaddheaderline", 135, 0}, {"pdfaddfooterline", 136, 0},
};
// PDF commands whose arguments are integers 1 to count.
constexpr Named kPdfIntegers[] = {
    {"pdfsetfontsize", 102, 1},           {"pdfsetfontcolor", 103, 3},
    {"pdfsetfontstyle", 104, 4},          {"pdfsettextalignment", 105, 1},
    {"pdfsetpencolor", 109, 3},           {"pdfsetbrushcolor", 110, 3},
    {"pdfsetpenstyle", 111, 1},           {"pdfsetbrushstyle", 112, 1},
    {"pdfsetimageautosize", 113, 1},      {"pdfsetimagecenter", 114, 1},
    {"pdfsetimageframe", 115, 1},         {"pdfsetimagestretch", 116, 1},
    {"pdfsetimagekeepaspectratio", 117, 1}, {"pdfdrawpolygon", 123, 2},
    {"pdfbackgroundcolor", 137, 3},       {"pdfopenaftercreate", 138, 1},
};
// PDF commands whose arguments are doubles 0 to count - 1.
constexpr Named kPdfDoubles[] = {
    {"pdfdrawline", 118, 4},
    {"pdfaddcoords", 122, 2},
    {"pdfsetmargins1", 139, 4},
    {"pdfsetmargins2", 140, 2},
};

// Draw commands whose arguments are doubles, and those whose arguments are integers 1 to count.
constexpr Named kDrawDoubles[] = {
    {"drawline", 101, 4},   {"drawrect", 102, 4},   {"drawellipse", 103, 4},
    {"drawarc", 104, 8},    {"drawcircle", 105, 3}, {"drawaddpolygonpoint", 106, 2},
};
constexpr Named kDrawIntegers[] = {
    {"drawsetpencolor", 401, 3},   {"drawsetbrushcolor", 402, 3}, {"drawsetfontcolor", 403, 3},
    {"drawsetpenstyle", 411, 1},   {"drawsetbrushstyle", 412, 1}, {"drawsetbkmode", 413, 1},
};

constexpr Named kRtfFiles[] = {
    {"rtfload", 102, 2}, {"rtfloadtxt", 103, 2}, {"rtfsave", 104, 2}, {"rtfsavetxt", 105, 2},
};

template <std::size_t N>
const Named* Find(const Named (&table)[N], std::string_view name) {
    return Find(table, N, name);
}

}  // namespace

bool ZELtulkki::IsRecordedCommand(const RunState& s, const std::string& name) {
    const std::string prefix = Lower(name.substr(0, 3));
    return (prefix == "rtf" && s.record[kRecordRtf] > 0) ||
           (prefix == "dra" && s.record[kRecordDraw] > 0) ||
           (prefix == "pdf" && s.record[kRecordPdf] >= 1);
}

bool ZELtulkki::RecordCommand(RunState& s, const std::string& name, const std::string& argText) {
    if (!IsRecordedCommand(s, name)) return false;
    const std::string prefix = Lower(name.substr(0, 3));
    std::vector<std::string>& args = s.args;
    SplitScriptArguments(';', argText, 10, args, false);
    if (prefix == "rtf") return RecordRtf(s, name, args);
    if (prefix == "dra") return RecordDraw(s, name, args);
    return RecordPdf(s, name, args);
}

void ZELtulkki::CountRecorded(RunState& s, std::size_t bytes) const {
    s.recordedBytes += bytes;
    if (s.recordedBytes > maxRecordedTextBytes)
        throw std::length_error(Say(Reason::kRecordedTextTooLong, {std::to_string(maxRecordedTextBytes >> 20)}).Text());
}

bool ZELtulkki::WrongArgumentCount(const RunState& s) {
    Fault(s, Say(Reason::kWrongArgumentCount));
    return true;
}

bool ZELtulkki::RecordPdf(RunState& s, const std::string& name, const std::vector<std::string>& args) {
    const std::string command = Lower(name);
    Arguments a(s.evaluator, args, s.texts);
    const int n = a.Count();
    Record rec;
    rec.texts[2] = name;
    const auto append = [&](int code) {
        CommandSource source{Where(s.file, s.group, s.row), s.line ? *s.line : name};
        CountRecorded(s, rec.TextBytes() + source.where.size() + source.line.size());
        rec.AppendTo(pdfCommands, code, std::move(source));
    };
    // An argument that does not evaluate is named, whether the command is then passed over or
    // recorded with what did evaluate (a text that evaluates decides).
    const auto appendWhenEvaluated = [&](int code, bool wanted = true) {
        if (!a.AllOk()) Fault(s, Say(Reason::kArgumentsDoNotEvaluate));
        if (a.Status() && wanted) append(code);
    };

    if (command == "pdfremovecommands") {
        pdfCommands.Clear();
        return true;
    }
    if (const Named* c = Find(kPdfPlain, command)) {
        append(c->code);
        return true;
    }
    if (command == "pdfsetfontname") {
        if (n != 1) return WrongArgumentCount(s);
        rec.texts[0] = a.Text(0);
        if (!a.AllOk()) Fault(s, Say(Reason::kArgumentsDoNotEvaluate));
        append(101);  // whatever the evaluation gave
        return true;
    }
    if (const Named* c = Find(kPdfIntegers, command)) {
        if (n != c->count) return WrongArgumentCount(s);
        for (int i = 0; i < n; ++i) rec.ints[i + 1] = a.Integer(i);
        bool wanted = true;
        if (c->code == 102) {
            // A size past the integers is kept as the largest one, which the player names against
            // the largest size its engine draws.
            if (a.AllOk() && a.Number(0) >= 2147483647.5) rec.ints[1] = INT_MAX;
            // A size of no points would draw nothing readable: not recorded, and named.
            wanted = rec.ints[1] > 0;
            if (!wanted && a.AllOk()) Fault(s, Say(Reason::kFontTooSmall));
        }
        if (c->code == 103 || c->code == 109 || c->code == 110 || c->code == 137) {
            // A colour value past the integers is kept at the integers' end, so that the player
            // draws the nearest colour and names the line, as for any value outside 0 ... 255.
            for (int i = 0; i < n && a.AllOk(); ++i)
                if (const double x = a.Number(i); x >= 2147483647.5 || x <= -2147483648.5)
                    rec.ints[i + 1] = x > 0 ? INT_MAX : INT_MIN;
        }
        if (c->code == 103 || c->code == 109 || c->code == 110) {
            // A font, pen or brush colour with a value below 0 is not set: the colour stays as it was,
            // and the line says so.
            wanted = rec.ints[1] >= 0 && rec.ints[2] >= 0 && rec.ints[3] >= 0;
            if (!wanted && a.AllOk())
                Fault(s, Say(Reason::kColourBelowZero, {std::to_string(rec.ints[1]) + "; " + std::to_string(rec.ints[2]) +
                                                             "; " + std::to_string(rec.ints[3])}));
        }
        appendWhenEvaluated(c->code, wanted);
        return true;
    }
    if (const Named* c = Find(kPdfDoubles, command)) {
        if (n != c->count) return WrongArgumentCount(s);
        for (int i = 0; i < n; ++i) rec.doubles[i] = a.Number(i);
        appendWhenEvaluated(c->code);
        return true;
    }
    if (command == "pdfdrawellipse" || command == "pdfdrawrectangle") {
        if (n != 5) return WrongArgumentCount(s);
        for (int i = 0; i < 4; ++i) rec.doubles[i] = a.Number(i);
        rec.ints[1] = a.Integer(4);
        appendWhenEvaluated(command == "pdfdrawellipse" ? 119 : 120);
        return true;
    }
    if (command == "pdftextout") {
        if (n != 3) return WrongArgumentCount(s);
        rec.doubles[0] = a.Number(0);
        rec.doubles[1] = a.Number(1);
        rec.texts[0] = a.Text(2);
        // A text whose place is not known is not drawn anywhere: the line is named instead.
        appendWhenEvaluated(108, a.AllOk());
        return true;
    }

    // Commands that name a file; a where number resolves a relative name against a folder.
    int code = 0, fileArg = 0, whereArg = -1;
    if (command == "pdfdrawimage") {
        if (n == 3 || n == 4) {
            code = 124;
            rec.doubles[0] = a.Number(0);
            rec.doubles[1] = a.Number(1);
            fileArg = 2;
            if (n == 4) whereArg = 3;
        } else if (n >= 5) {
            code = 125;
            for (int i = 0; i < 4; ++i) rec.doubles[i] = a.Number(i);
            fileArg = 4;
            if (n == 6) whereArg = 5;
        }
    } else if (command == "pdfdrawrichtext") {
        if (n >= 1 && n <= 4) {
            code = 127;
            fileArg = 0;
            if (n == 2) whereArg = 1;
        } else if (n >= 5) {
            code = 128;
            for (int i = 0; i < 4; ++i) rec.doubles[i] = a.Number(i);
            fileArg = 4;
            if (n == 6) whereArg = 5;
        }
    } else if (command == "pdfbegindoc") {
        if (n >= 1) {
            code = 129;
            fileArg = 0;
            if (n == 2) whereArg = 1;
        }
    }
    if (code == 0) {
        // A known command with arguments that fit none of its forms.
        if (command == "pdfdrawimage" || command == "pdfdrawrichtext" || command == "pdfbegindoc")
            return WrongArgumentCount(s);
        return false;
    }
    rec.texts[0] = a.Text(fileArg);
    if (whereArg >= 0) {
        const int where = a.Where(whereArg);
        rec.ints[1] = where;
        if (!IsAbsoluteName(rec.texts[0]) && where >= kProgramFolder && where <= kSubFolder)
            ResolvePath(rec.texts[0], where, kResolveAlways);
    }
    // A picture or rich text whose box did not evaluate is not drawn at the band's corner.
    appendWhenEvaluated(code, code == 129 || code == 127 || a.AllOk());
    return true;
}

bool ZELtulkki::RecordRtf(RunState& s, const std::string& name, const std::vector<std::string>& args) {
    const std::string command = Lower(name);
    Arguments a(s.evaluator, args, s.texts);
    Record rec;
    if (command == "rtfremovecommands") {
        rtfCommands.Clear();
        return true;
    }
    if (command == "rtfclear") {
        CountRecorded(s, rec.TextBytes());
        rec.AppendTo(rtfCommands, 101);
        return true;
    }
    if (const Named* c = Find(kRtfFiles, command)) {
        if (a.Count() != 2) return WrongArgumentCount(s);
        rec.texts[0] = a.Text(0);
        // The mode is read as written, not evaluated.
        const long mode = platform::ParseLeadingInt(args[1]);
        rec.ints[1] = static_cast<int>(std::clamp<long>(mode, INT_MIN, INT_MAX));
        CountRecorded(s, rec.TextBytes());
        rec.AppendTo(rtfCommands, c->code);
        return true;
    }
    if (command == "rtfreplacetext") {
        if (a.Count() != 2) return WrongArgumentCount(s);
        rec.texts[0] = a.Text(0);
        rec.texts[1] = a.Text(1);
        CountRecorded(s, rec.TextBytes());
        rec.AppendTo(rtfCommands, 111);
        return true;
    }
    return false;
}

bool ZELtulkki::RecordDraw(RunState& s, const std::string& name, const std::vector<std::string>& args) {
    const std::string command = Lower(name);
    Arguments a(s.evaluator, args, s.texts);
    const int n = a.Count();
    Record rec;
    if (command == "drawremovecommands") {
        drawCommands.Clear();
        return true;
    }
    if (command == "drawpolygon") {
        CountRecorded(s, rec.TextBytes());
        rec.AppendTo(drawCommands, 107);
        return true;
    }
    int code = 0;
    if (const Named* c = Find(kDrawDoubles, command)) {
        if (n != c->count) return WrongArgumentCount(s);
        code = c->code;
        for (int i = 0; i < n; ++i) rec.doubles[i] = a.Number(i);
    } else if (const Named* c = Find(kDrawIntegers, command)) {
        if (n != c->count) return WrongArgumentCount(s);
        code = c->code;
        for (int i = 0; i < n; ++i) rec.ints[i + 1] = a.Integer(i);
    } else if (command == "drawtext" || command == "drawtextbox") {
        const bool box = command == "drawtextbox";
        if (n != (box ? 6 : 4)) return WrongArgumentCount(s);
        code = box ? 202 : 201;
        rec.texts[0] = a.Text(0);
        rec.ints[1] = a.Integer(1);
        for (int i = 2; i < n; ++i) rec.doubles[i - 2] = a.Number(i);
    } else if (command == "drawdimension") {
        if (n != 10) return WrongArgumentCount(s);
        code = 301;
        rec.texts[0] = a.Text(0);
        for (int i = 1; i <= 4; ++i) rec.ints[i] = a.Integer(i);
        for (int i = 5; i < 10; ++i) rec.doubles[i - 5] = a.Number(i);
    } else {
        return false;
    }
    if (a.AllOk()) {
        CountRecorded(s, rec.TextBytes());
        rec.AppendTo(drawCommands, code);
    } else {
        Fault(s, Say(Reason::kArgumentsDoNotEvaluate));
    }
    return true;
}
