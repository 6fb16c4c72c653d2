// Temporary: the font dialog lands with its own work; until then it reports an
// error so no command mistakes it for a choice.
#include "platform/QtFontChooser.h"

#include <cstdlib>

int QtShowFontDialog(CommonDialog&) { return 28663; }
