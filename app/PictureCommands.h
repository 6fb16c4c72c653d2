#pragma once
// The label's own picture: chosen from a file, pasted, dropped or removed, and the label's
// colours taken from it.
#include <QByteArray>
#include <QString>

class LabelDocument;
class QMimeData;

// A JPEG or PNG by its name's ending, as a drop tells a picture from a track source.
bool IsPictureFileName(const QString& path);

// The picture in the file becomes the label's; one that cannot be used is named with the
// reason and the label stays as it was. True when the label has the picture.
bool UsePictureFile(LabelDocument& label, const QString& path);
// The same with bytes that came from elsewhere (the clipboard, an import); shownName names
// where in the message.
bool UsePictureBytes(LabelDocument& label, const QByteArray& bytes, const QString& shownName);

// The picture of a copy or a drag: the JPEG or PNG bytes as the other program gave them, else
// a picture file named in it, else its image as a PNG. Empty when it holds none.
QByteArray PictureOfMime(const QMimeData* mime);

// The menu's commands.
void ChoosePictureCommand(LabelDocument& label);
void PastePictureCommand(LabelDocument& label);
void RemovePictureCommand(LabelDocument& label);
// "ジャケットの色を使う": the picture's dominant colour fills the label's boxes and a colour that
// reads on it draws the rest, as one step that UndoCoverColours takes back.
void CoverColoursCommand(LabelDocument& label);
// While the style is still the one the command made.
bool CanUndoCoverColours(const LabelDocument& label);
void UndoCoverColours(LabelDocument& label);
