#pragma once

class QLineEdit;

// The rewrite every numeric field of the program applies to its own text on each change: the
// text becomes the plain text of its leading number, and a lone "0" becomes empty. Each rewrite
// that changes the text raises the field's change handler again, nested, as a user edit would;
// the nested run finds the text settled. Callers read field->text() afterwards, never the
// (stale) argument of their change signal.
void normalizeNumberField(QLineEdit* field);

// Limits what the user types or pastes to maxLength characters while the program's own writes
// may be longer (a pasted ".5" is rewritten as "0.5"). QLineEdit::setMaxLength would cut those.
void limitTypedLength(QLineEdit* field, int maxLength);
