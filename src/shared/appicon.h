#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, a calendar page with a 7 on it, drawn here so that it is sharp at every
// size and needs no image plugin.
QImage appIconImage(int size);
QIcon appIcon();
