#pragma once
// Text routines of the script interpreter: splitting a statement's arguments, classifying a script
// line, splitting at brackets, quoting and replacing. Texts are Windows-1252.
//
// Usage:
//   std::vector<std::string> parts;
//   int n = SplitScriptArguments(';', "MAX(1;2); a b; 3", 10, parts, false);  // "MAX(1;2)","ab","3"
//   int code = ClassifyScriptLine("x = 1");                                    // kLineAssignment
//   std::string name, args;
//   if (SplitAt("PDFTextOut(1;2;\"a\")", '(', ')', name, args) == 0) ...       // "PDFTextOut", ...
//   EncloseIn(text, '"');  ReplaceAll(text, "<PAGE>", "<%Pg#%>");

#include <string>
#include <string_view>
#include <vector>

// Statement codes of ClassifyScriptLine.
enum ScriptLineCode {
    kLineNone = 0,
    kLineAssignment = 1,        // name = expression
    kLineMemberAssignment = 2,  // include.name = expression
    kLineCall = 11,             // name(arguments)
    kLineMemberCall = 12,       // include.name(arguments)
    kLineIf = 21,
    kLineElseIf = 22,
    kLineElse = 23,
    kLineBlockOpen = 31,
    kLineBlockClose = 32,
    kLineWhile = 41,
    kLineFor = 42,
    kLineReturn = 51,
};

// Splits text at the separator into at most maxParts parts (out receives them, empty ones too) and
// returns their number. A separator inside double quotes or brackets does not split; outside them
// blanks are dropped. A line feed ends the text; a separator at the very end makes no empty part.
// With stripQuotes one leading and one trailing '"' are removed from each part.
int SplitScriptArguments(char separator, std::string_view text, int maxParts,
                         std::vector<std::string>& out, bool stripQuotes);

// The statement code of a script line (trimmed first). Lines of any length are read whole.
int ClassifyScriptLine(std::string_view line);

// left = the text before the first open character, right = the text between it and the last close
// character after it. 0, -1 (no open character) or -2 (no close character); only 0 writes them.
int SplitAt(std::string_view text, char open, char close, std::string& left, std::string& right);

// Adds c at whichever end lacks it (an empty text becomes two c).
void EncloseIn(std::string& text, char c);

// Replaces every occurrence of search by replacement, left to right, never searching inside
// replaced text. An empty search changes nothing.
void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement);

// Whether a byte is one that names no letter: a control byte or one of the five bytes
// Windows-1252 leaves undefined. A tab counts only when `tabToo` (in a text it goes to the next
// stop; no file name holds one).
bool NoLetter(char c, bool tabToo);
// A byte as its number, "0x1B".
std::string ByteNumber(unsigned char b);
// The text with each byte that names no letter shown as its number ("a<0x1B>b.pdf"), so that a line
// that quotes it shows what is there and sends no control byte to a terminal.
std::string ShownBytes(std::string_view text, bool tabToo);
