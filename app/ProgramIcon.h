#pragma once
// The program's icon: a blue disc cartridge with its label and its metal shutter. One
// picture, data/kovrina.svg, built into the program: the window, the About box and the
// desktop's icon files (rendered from the same file at build time) all show it.
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The picture at size x size pixels, transparent around the cartridge.
QImage ProgramIconImage(int size);
QPixmap ProgramIconPixmap();   // 32 x 32
QIcon ProgramIcon();           // the sizes a window manager asks for
