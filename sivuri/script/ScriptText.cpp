/*
 * Text helpers for report script lines. They split argument lists on a separator outside double
 * quotes and parentheses, sort a line into a kind by where its first '=', '(' and '.' stand and by
 * leading keywords, and cut a text at brackets. They also enclose and replace text and show bytes
 * that are not characters as hex numbers. None of them keeps state; SplitScriptArguments reuses
 * the strings already in the caller's vector.
 */
#include "sivuri/script/ScriptText.h"

#include "common/TextRoutines.h"
#include "platform/core/cp1252.h"

#include <algorithm>
#include <cstdio>
#include <cctype>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool EqualsNoCase(std::string_view s, std::string_view word) {
    return s.size() == word.size() && StartsWithNoCase(s, word);
}

int PositionOr999(std::string_view s, char c) {
    const std::size_t p = s.find(c);
    // 999 makes a missing character compare as lying after any found one.
    return p == std::string_view::npos ? 999 : static_cast<int>(p);
}

}  // namespace

int SplitScriptArguments(char separator, std::string_view text, int maxParts,
                         std::vector<std::string>& out, bool stripQuotes) {
    if (text.empty() || maxParts < 1) {
        out.clear();
        return 0;
    }
    const std::size_t n = text.size();
    std::size_t pos = 0;
    std::size_t parts = 0;
    bool finished = false;
    // The caller's strings are reused, so a split in a loop does not allocate again.
    while (!finished && static_cast<int>(parts) < maxParts) {
        if (parts == out.size()) out.emplace_back();
        std::string& part = out[parts];
        part.clear();
        bool quoted = false;
        int depth = 0;
        bool split = false;
        while (pos < n) {
            const char c = text[pos];
            // A newline ends the whole split and not just the current part; the text after it is
            // ignored.
            if (c == '\n') {
                finished = true;
                break;
            }
            ++pos;
            // The quote characters stay in the part unless stripQuotes removes the enclosing pair.
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted) {
                if (c == separator && depth == 0) {
                    split = true;
                    break;
                }
                if (c == '(') ++depth;
                if (c == ')') --depth;
                // Blanks are dropped only outside quotes and brackets. Example: ',' on `a, f(x,
                // y), "b c"` gives "a", "f(x, y)" and "\"b c\"".
                if (depth == 0 && IsBlank(c)) continue;
            }
            part.push_back(c);
        }
        // A separator at the very end of the text makes no empty last part, so "a," gives one
        // part. Text beyond maxParts parts is dropped.
        if (!split || pos >= n) finished = true;
        if (stripQuotes) StripEnclosing(part, '"');
        ++parts;
    }
    // This drops strings left over from an earlier, longer split.
    out.resize(parts);
    return static_cast<int>(parts);
}

int ClassifyScriptLine(std::string_view line) {
    std::string_view s = Trimmed(line);
    if (s.empty()) return kLineNone;
    if (s[0] == '{') return kLineBlockOpen;
    if (s[0] == '}') return kLineBlockClose;
    if (EqualsNoCase(s, "return")) return kLineReturn;
    const int e = PositionOr999(s, '='), p = PositionOr999(s, '('), d = PositionOr999(s, '.');
    // An '=' before any '(' makes an assignment, or a member assignment when a '.' comes earlier.
    // Examples: "x=f(1)" gives an assignment, "a.b=2" a member assignment. An '=' or '.' at
    // position 0 gives kLineNone.
    if (e > 0 && e < p) {
        if (e < d) return kLineAssignment;
        return d > 0 ? kLineMemberAssignment : kLineNone;
    }
    if (p > 0 && p < e) {
        int code = p < d ? kLineCall : (d > 0 ? kLineMemberCall : kLineNone);
        // A keyword is recognised only when '(' follows it directly, so "if (x)" stays a call. For
        // "if(a==b)", '(' stands before '=', so the line reaches this point.
        if (StartsWithNoCase(s, "if(")) code = kLineIf;
        else if (StartsWithNoCase(s, "else if(") || StartsWithNoCase(s, "elseif(")) code = kLineElseIf;
        else if (StartsWithNoCase(s, "while(")) code = kLineWhile;
        else if (StartsWithNoCase(s, "for(")) code = kLineFor;
        return code;
    }
    return EqualsNoCase(s, "else") ? kLineElse : kLineNone;
}

int SplitAt(std::string_view text, char open, char close, std::string& left, std::string& right) {
    const std::size_t o = text.find(open);
    if (o == std::string_view::npos) return -1;
    const std::string_view rest = text.substr(o + 1);
    // The last close after the first open is taken, so "f(a(b))" gives left "f" and right "a(b)".
    // Neither output is touched when -1 or -2 is returned.
    const std::size_t c = rest.rfind(close);
    if (c == std::string_view::npos) return -2;
    left.assign(text.substr(0, o));
    right.assign(rest.substr(0, c));
    return 0;
}

void EncloseIn(std::string& text, char c) {
    if (text.empty()) {
        // An empty text becomes two c. Otherwise c is added only on a side that lacks it.
        text.assign(2, c);
    } else {
        const bool first = text.front() == c, last = text.back() == c;
        if (!first) text.insert(text.begin(), c);
        if (!last) text.push_back(c);
    }
}

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return;
    std::string result;
    std::size_t i = 0;
    // Matches are found left to right without overlap, and the inserted text is never searched
    // again. Example: "aaa" with "aa" replaced by "b" gives "ba".
    while (i < text.size()) {
        if (text.compare(i, search.size(), search) == 0) {
            result.append(replacement);
            i += search.size();
        } else {
            result.push_back(text[i]);
            ++i;
        }
    }
    text = std::move(result);
}

bool NoLetter(char c, bool tabToo) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes below 0x20 count, a tab only when tabToo is set, as do 0x7F and bytes outside the code
    // page.
    return (b < 0x20 && (tabToo || b != '\t')) || b == 0x7F || !platform::IsCodePageCharacter(c);
}

std::string ByteNumber(unsigned char b) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", b);
    return hex;
}

std::string ShownBytes(std::string_view text, bool tabToo) {
    std::string out;
    for (const char c : text)
        out += NoLetter(c, tabToo) ? "<" + ByteNumber(static_cast<unsigned char>(c)) + ">" : std::string(1, c);
    return out;
}
