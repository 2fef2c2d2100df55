#pragma once
// The report program names what it could not do in English lines ("printout.dat, group 201,
// row 3: Picture file cannot be read: ..."); the platform words why a file could not be read,
// written or removed in Finnish, for the other programs' message boxes. These give the platform's
// reasons in English, so that a line keeps one language. The platform decides the reason; only its
// words are given here. A text that is no reason of the platform's comes back as it is.
//
// A program that runs the report program shows its lines to a Finnish user: ReportLineInFinnish
// gives a line back in Finnish, the platform's reasons in their own words.
//
// Usage:
//   const std::string why = InEnglish(platform::ReadFailureReason(file));   // "the file is empty"
//   box.text += ReportLineInFinnish(line);   // "printout.dat, ryhmä 201, rivi 3: Asiakirjaa ... "

#include <string>

// The reason in English, without a full stop at its end (it stands inside a line's brackets).
std::string InEnglish(const std::string& platformReason);


// A line the report program writes, in Finnish: its own forms ("<file>, group G, row R: ...",
// "Document cannot be written: <file> (<reason>)") by their Finnish wording, the platform's reasons
// in the platform's words. Paths, numbers and script lines are kept; what it has no Finnish for is
// kept as it is.
std::string ReportLineInFinnish(const std::string& line);
