#pragma once
// The help buttons of the heat and moisture program: the manual named by the vocabulary, opened at
// a page. A PDF manual goes to the shipped viewer when there is one (started directly with the
// manual and the page arguments, never through a command interpreter), else to the desktop's PDF
// program; an old help file goes to the help service at a context number. A manual that is missing
// or no PDF, and a viewer that does not start, are named to the user.
//
// Usage:
//   OpenManualAt(*data, 1, 122);   // page text of vocabulary (3102, 1), help context 122

class KAIKKI_data;

// pageLine: the line of section 3102 with the viewer's page arguments. Returns 1 when the manual
// was handed on, 0 when nothing happened.
int OpenManualAt(const KAIKKI_data& data, int pageLine, int helpContext);
