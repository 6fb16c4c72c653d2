#pragma once
// What a label's picture is, told from its bytes alone: the command-line tool checks and
// describes pictures without loading any image library.
#include <QByteArray>
#include <QSize>
#include <QString>

// The largest picture a label keeps: a label file holds it as text inside the file, and
// covers of this size are far beyond anything a label can print.
constexpr qsizetype MaxPictureBytes = 16 * 1024 * 1024;

enum class PictureType { None, Jpeg, Png };

struct PictureCheck {
    PictureType Type = PictureType::None;
    // The size as the picture is shown: the header's, turned as a JPEG's Exif orientation asks
    // (a phone held upright writes its photo lying on its side and notes the turn).
    QSize Pixels;
    int Orientation = 1;  // the Exif orientation, 1 to 8; 1 for upright and for every PNG
    QString Reason;       // why the bytes are no picture, in Japanese
    QString ShownReason;  // the same in the user's language
    bool Ok() const { return Type != PictureType::None; }
};

// Whether the bytes are a JPEG or PNG that a label can keep: not beyond MaxPictureBytes,
// whole (a JPEG ends in its end marker, a PNG in its end chunk) and with a readable header
// that gives its size.
PictureCheck CheckPicture(const QByteArray& bytes);

// By the first bytes only.
PictureType PictureTypeOf(const QByteArray& bytes);
QString PictureTypeName(PictureType type);   // "image/jpeg", "image/png", ""
