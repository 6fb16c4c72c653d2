#pragma once
// The label texts of one of the albums in tests/data/albums, filled as the track import fills
// them with the tracks' lengths on, over a new label's source "CD".
#include "core/LabelModel.h"

#include <QString>

LabelTexts AlbumLabelTexts(const QString& cueFile);
