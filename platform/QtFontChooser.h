#pragma once
// The Font dialog: scalable faces only, name, bold, italic and a size capped at Max points.
#include "platform/Platform.h"

int QtShowFontDialog(CommonDialog& dialog);
