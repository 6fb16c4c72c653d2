/*
 * Reads label files into a LabelFileRead and puts such a result into a style or an open label. The
 * ending of the name picks the version-5 reader here or the version-4 import, and a failure comes
 * back as a status with a reason. Applying is a separate step, in which ApplyRead goes through
 * StyleReadOver to ApplyReadStyle; that one merges the file's values into an existing style by the
 * kind of file.
 */
#include "files/LabelRead.h"

#include "core/LabelDocument.h"
#include "files/FileBytes.h"
#include "files/LabelFile.h"
#include "files/LabelPicture.h"

#include <QCoreApplication>

LabelFileKind LabelFileKindOf(const QString& path)
{
    const QString ending = path.right(4).toUpper();
    if (ending == QLatin1String(".KVT"))
        return LabelFileKind::Version5;
    if (ending == QLatin1String(".KVS"))
        return LabelFileKind::Version4;
    return LabelFileKind::Other;
}

LabelFileRead ReadLabelFileBytes(QByteArrayView bytes)
{
    LabelFileRead read;
    read.Kind = LabelFileKind::Version5;
    // One position runs through all the reads below, each starting where the last ended, so their
    // order has to be the order of the file: signature, texts, style, picture.
    std::int32_t position = 1;
    if (ReadTerminatedString(bytes, position) != Version5Signature) {
        read.Status = LabelReadStatus::NotLabelFile;
        read.Reason = NotKovrinaFileText();
        return read;
    }
    for (int field = 0; field < LabelFieldCount; ++field)
        read.Texts[field] = ReadTerminatedString(bytes, position);
    read.ElementsRead = ReadStylePart(bytes, position, read.Style);
    TakeLabelPicture(read, bytes, position);
    read.Status = LabelReadStatus::Read;
    return read;
}

LabelFileRead ReadLabelFile(const QString& path)
{
    QByteArray bytes;
    QString reason;
    switch (ReadWholeFile(path, &bytes, &reason)) {
    case ReadOutcome::Read:
        return ReadLabelFileBytes(bytes);
    case ReadOutcome::Missing: {
        // An empty name or a file that is not there reads as no label file at all.
        LabelFileRead read;
        read.Kind = LabelFileKind::Version5;
        read.Status = LabelReadStatus::Missing;
        read.Reason = QCoreApplication::translate("LabelRead", "ファイルが見つかりません．");
        return read;
    }
    case ReadOutcome::Failed:
        // Leaves the switch for the Unreadable result below.
        break;
    }
    LabelFileRead read;
    read.Kind = LabelFileKind::Version5;
    read.Status = LabelReadStatus::Unreadable;
    read.Reason = ReadFailureText(path, reason);
    return read;
}

namespace {

LabelFileRead OfNoLabelKind()
{
    // Kind keeps its default, Other.
    LabelFileRead read;
    read.Status = LabelReadStatus::NotLabelFile;
    read.Reason = QCoreApplication::translate("LabelRead", "名前が .KVT でも .KVS でも終わらないので，ラベルファイルとして読みません．");
    return read;
}

}  // namespace

LabelFileRead ReadAnyLabelFile(const QString& path)
{
    switch (LabelFileKindOf(path)) {
    case LabelFileKind::Version5:
        return ReadLabelFile(path);
    case LabelFileKind::Version4:
        return ReadVersion4File(path);
    case LabelFileKind::Other:
        break;
    }
    return OfNoLabelKind();
}

LabelFileRead ReadLabelBytesOfKind(LabelFileKind kind, QByteArrayView bytes)
{
    switch (kind) {
    case LabelFileKind::Version5:
        return ReadLabelFileBytes(bytes);
    case LabelFileKind::Version4:
        return ReadVersion4Bytes(bytes);
    case LabelFileKind::Other:
        break;
    }
    return OfNoLabelKind();
}

// The counts have to match what TakeElement sets: a circle gets value 0 and values 1 to 5, hence
// 6. A smaller count would lose imported values, a larger one would replace the slot's own with
// unset ones.
int Version4ValuesSet(std::int16_t kind)
{
    switch (kind) {
    case Kind_LIN:
    case Kind_BOX: return 5;
    case Kind_CIR: return 6;
    case Kind_TEX: return 8;
    default: return 0;
    }
}

// Status is not checked here, so call it only for a read that is Ok: a failed one would put the
// default origin and font into the slot.
void ApplyReadStyle(const LabelFileRead& read, LabelStyle& slot)
{
    const LabelStyle& style = read.Style;
    // The parts told where the elements of the style before lay; a file brings elements of its
    // own, and the sheets find their parts again from the library.
    slot.Parts = style.Parts;
    slot.OriginX = style.OriginX;
    slot.OriginY = style.OriginY;
    slot.Font = style.Font;
    if (read.Kind == LabelFileKind::Version4) {
        // The import sets the kind and the values the kind takes; the other values of each
        // element, and all of the element with Kind 0 behind the list, stay as they were.
        for (int i = 0; i < read.ElementsRead; ++i) {
            const StyleElement& from = style.Elements[static_cast<std::size_t>(i)];
            StyleElement& to = slot.Elements[static_cast<std::size_t>(i)];
            to.Kind = from.Kind;
            for (int v = 0; v < Version4ValuesSet(from.Kind); ++v)
                to.Values[static_cast<std::size_t>(v)] = from.Values[static_cast<std::size_t>(v)];
        }
        return;
    }
    slot.Extra1 = style.Extra1;
    slot.Extra2 = style.Extra2;
    // Unlike above, each element read brings all its stored values whatever its kind, so an empty
    // one clears what the slot held.
    for (int i = 0; i < read.ElementsRead; ++i) {
        const StyleElement& from = style.Elements[static_cast<std::size_t>(i)];
        StyleElement& to = slot.Elements[static_cast<std::size_t>(i)];
        to.Kind = from.Kind;
        for (int v = 0; v < StoredValueCount; ++v)
            to.Values[static_cast<std::size_t>(v)] = from.Values[static_cast<std::size_t>(v)];
    }
}

LabelStyle StyleReadOver(const LabelFileRead& read, const LabelStyle& base)
{
    LabelStyle style = base;
    ApplyReadStyle(read, style);
    return style;
}

void ApplyRead(const LabelFileRead& read, LabelDocument& label)
{
    label.ReplaceTexts(read.Texts);
    // The label's present style is the base, so what the file does not set survives.
    label.SetStyle(StyleReadOver(read, label.Style()));
    label.SetPicture(read.Picture);
}

QString NotKovrinaFileText()
{
    return QCoreApplication::translate("LabelRead", "Kovrinaのファイルではありません．");
}
