#pragma once
// Reading one label file of the sheet's list into values of its own: the open document, the
// fields and slot 0 stay as they are.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QString>

struct SheetLabelFileRead {
    bool Ok = false;
    QString Reason;      // why not, in the user's language, when not Ok
    LabelTexts Texts;
    LabelStyle Style;
    QByteArray Picture;   // the label's own picture, empty for none
};

// A ".KVT" file as a label file, a ".KVS" file imported, by the last four characters in any
// case, as the Open command tells them; an imported file is read into newLabelStyle, the style
// a new label starts with (library style 1), as the window would read it (StyleReadOver).
SheetLabelFileRead ReadSheetLabelFile(const QString& path, const LabelStyle& newLabelStyle = LabelStyle{});
