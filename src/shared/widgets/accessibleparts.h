#pragma once

class QObject;
class QWidget;

// Widgets that a screen reader must not list among their parent's children: drawing (a form's
// lines) and the pieces of a control that the control itself speaks for (a spin box's arrows).
// Their parent is described as Qt would describe it (a window, a dialog, a group, a bare
// page), with every child but these.
namespace AccessibleParts {

// Leaves `part` out of its parent's accessible children from now on.
void leaveOut(QWidget* part);
bool isLeftOut(const QObject* object);

} // namespace AccessibleParts
