#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// What the program's windows ask of the desktop.
namespace globals {

void SetTopMost(QWidget* window, qint16 topMost);
QString GetPath(const QString& fileName);
// Moves the window with the mouse while the left button is down. grabbedAt is where the button
// went down, pointerAt where the pointer is now (the same at the press): the window first catches
// up with the pointer, so that the point grabbed stays under it.
void DragWindow(QWidget* window, QPoint grabbedAt, QPoint pointerAt);
// The flags for a window without a frame that DragWindow moves.
Qt::WindowFlags DraggedWindowFlags(Qt::WindowFlags flags);
void OpenLink(QWidget* window, const QString& target);

} // namespace globals
