#pragma once
// Rich text to and from a QTextDocument, for the rich edit controls that show it: paragraphs with
// their tab stops and alignment, runs with font, size, bold, italic, underline and colour.

#include "platform/richtext/RichDocument.h"

class QTextDocument;

namespace platform {

// Replaces the document's content by the rich text.
void ToQTextDocument(const RichDocument& rich, QTextDocument& document);
// The document's content as rich text (Windows-1252, as FromQt brings typed text across).
RichDocument FromQTextDocument(const QTextDocument& document);

}  // namespace platform
