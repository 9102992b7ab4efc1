#pragma once

#include <QIcon>

// The pictures of the sound buttons, drawn here at the size asked for so that they stay sharp and
// need no image files: a triangle (play), a square (stop), a yellow folder with a magnifying
// glass (browse), inked in the palette's button-text colour.
QIcon playIcon();
QIcon stopIcon();
QIcon browseIcon();
