#pragma once

#include <QString>

class QWidget;

// What the program's windows ask of the desktop.
namespace globals {

void SetTopMost(QWidget *window, qint16 topMost);
QString GetPath(const QString &fileName);
void DragWindow(QWidget *window);
void OpenLink(QWidget *window, const QString &target);

} // namespace globals
