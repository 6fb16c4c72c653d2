/*
 * Reads one label file into a result of its own, giving either a reason for the failure or the
 * texts, style and picture.
 */
#include "sheets/SheetLabelFile.h"

#include "files/LabelRead.h"

#include <QCoreApplication>

SheetLabelFileRead ReadSheetLabelFile(const QString& path, const LabelStyle& newLabelStyle)
{
    LabelFileRead file = ReadAnyLabelFile(path);
    SheetLabelFileRead read;
    read.Ok = file.Ok();
    if (!read.Ok) {
        read.Reason = file.Reason.isEmpty() ? QCoreApplication::translate("SheetLabelFile", "ファイルが見つかりません．") : file.Reason;
        return read;
    }
    read.Texts = std::move(file.Texts);
    // Only a Version4 file has its style read over newLabelStyle; other kinds bring their own.
    read.Style = file.Kind == LabelFileKind::Version4 ? StyleReadOver(file, newLabelStyle) : std::move(file.Style);
    read.Picture = std::move(file.Picture);
    return read;
}
