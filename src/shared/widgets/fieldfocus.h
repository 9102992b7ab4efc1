#pragma once

#include <functional>

class QWidget;

// A field's whole text selected when it takes the focus, so that the next character typed
// replaces it, by the keyboard or by a click alike.
namespace FieldFocus {

// Calls gotFocus whenever the field receives the focus, and once more when the mouse click
// that gave it the focus has been released.
void onGotFocus(QWidget* field, std::function<void()> gotFocus);
// Selects the whole text of a line or text field once the events being delivered now are
// through, so that the click which brought the focus cannot place the caret over it.
void selectWholeText(QWidget* field);

} // namespace FieldFocus
