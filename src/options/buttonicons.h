#pragma once

#include <QIcon>

// The pictures of the sound buttons, drawn here at 16 and 32 pixels so that they stay sharp and
// need no image files: a black triangle (play), a black square (stop), a yellow folder with a
// magnifying glass (browse).
QIcon playIcon();
QIcon stopIcon();
QIcon browseIcon();
