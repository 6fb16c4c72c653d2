#pragma once
// Reading a label file into a value: the eight texts and the style, or why there are none.
// The readers change nothing but the value they return and tell nobody; the command that
// calls them decides what to show and which state to change.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Which kind of label file a name is, by its last four characters in upper case.
enum class LabelFileKind { Version5, Version4, Other };
LabelFileKind LabelFileKindOf(const QString& path);

enum class LabelReadStatus {
    Read,           // Texts and Style hold the file
    Missing,        // there is no file of that name
    NotLabelFile,   // the signature is wrong, or the name is of no label file kind
    Unreadable,     // the file is there but cannot be read
};

struct LabelFileRead {
    LabelReadStatus Status = LabelReadStatus::Missing;
    LabelFileKind Kind = LabelFileKind::Other;
    LabelTexts Texts;
    // The style as the file gives it, read over a default style: no Name, no Comment, and
    // from a version-4 file no Extra1 and Extra2, which that format does not hold.
    LabelStyle Style;
    // The elements the read wrote, the one that ends the list included.
    int ElementsRead = 0;
    // The label's own picture, as the bytes it came as; empty when it has none.
    QByteArray Picture;
    // On failure, what the user reads; empty when the file was read.
    QString Reason;

    bool Ok() const { return Status == LabelReadStatus::Read; }
};

// A version-5 label file ("*.KVT"), from its bytes or from the file at path, read once.
LabelFileRead ReadLabelFileBytes(QByteArrayView bytes);
LabelFileRead ReadLabelFile(const QString& path);

// A version-4 file ("*.KVS").
LabelFileRead ReadVersion4Bytes(QByteArrayView bytes);
LabelFileRead ReadVersion4File(const QString& path);

// The reader the name's kind calls for; a name of another kind is not read.
LabelFileRead ReadAnyLabelFile(const QString& path);
// The same reader on the bytes of a file read whole already, for a caller that reads each
// file once; with the kind of its name.
LabelFileRead ReadLabelBytesOfKind(LabelFileKind kind, QByteArrayView bytes);

// --- Applying a read: what the Open command and start-up do with it. ---

class LabelDocument;

// The style a read gives when it is read into base, the style it replaces: ApplyReadStyle on a
// copy. Every reader of a label goes through this one rule, so that an imported version-4
// file, whose elements leave value 8 (a text's box) and more unset, draws the same in the
// window, the sheet dialog and kovrina-cli: each reads it into the style a new label starts
// with (library style 1), the window into its working style.
LabelStyle StyleReadOver(const LabelFileRead& read, const LabelStyle& base);

// The texts and the style of a read into a label, as Open puts a file into the open label:
// the label's texts become the file's (no undo brings back those before) and its style is
// read over as ApplyReadStyle does. Both mark the label modified; the command decides.
void ApplyRead(const LabelFileRead& read, LabelDocument& label);

// An element imported from a version-4 file of this kind sets its Values 0 to n-1 and no
// other; 0 for Kind 0.
int Version4ValuesSet(std::int16_t kind);

// Slot 0 after a read, as reading into it leaves it: its Name and Comment stay; after a
// version-5 file its values 9 and 10 and the elements behind the end of the list stay too,
// after a version-4 file its Extra1 and Extra2.
void ApplyReadStyle(const LabelFileRead& read, LabelStyle& slot);

// The messages of a failed read.
QString NotKovrinaFileText();
