/*
 * Brings a picture from a file, the clipboard or a drop into the label, and colours the label from
 * it. File and clipboard routes end in UsePictureBytes, which sets the picture only after its
 * checks pass and otherwise shows the reason. The colour command works on the picture already in
 * the label and leaves a single undo step, shared by the whole program, which holds only while the
 * label still has the style the command gave it.
 */
#include "app/PictureCommands.h"

#include "core/CoverColours.h"
#include "core/LabelDocument.h"
#include "core/Picture.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <optional>

namespace {

struct ColoursStep {
    const LabelDocument* Label = nullptr;
    LabelStyle Before;
    LabelStyle After;
};

// Empty until the colour command first succeeds. A later run, on whichever label, replaces the
// step, so only the latest one can be undone.
std::optional<ColoursStep>& LastColours()
{
    static std::optional<ColoursStep> step;
    return step;
}

bool SameStyle(const LabelStyle& a, const LabelStyle& b)
{
    if (a.OriginX != b.OriginX || a.OriginY != b.OriginY || a.Font.Name != b.Font.Name || a.Font.Size != b.Font.Size ||
        a.Font.Bold != b.Font.Bold || a.Font.Italic != b.Font.Italic || a.Name != b.Name)
        return false;
    // Kind_None ends the list of elements: with it at index 3 in both styles, indexes 0 to 2 are
    // compared and whatever lies beyond is ignored. A full list has no such end and runs to
    // MaxElements.
    for (std::size_t i = 0; i < MaxElements; ++i) {
        if (a.Elements[i].Kind != b.Elements[i].Kind || a.Elements[i].Values != b.Elements[i].Values)
            return false;
        if (a.Elements[i].Kind == Kind_None)
            return true;
    }
    return true;
}

void Tell(const QString& text) { Platform().MessageBox(text, MsgButtons::Ok, 1, MsgIcon::Exclamation); }

QString CannotUse(const QString& name, const QString& reason)
{
    return QCoreApplication::translate("PictureCommands", "画像「%1」を使えません．\r\n%2").arg(name, reason);
}

}  // namespace

bool IsPictureFileName(const QString& path)
{
    // Only the part after the last dot counts, in any case: "Front.Cover.JPG" gives "jpg" and
    // passes. The file itself is not looked at here.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"jpg" || suffix == u"jpeg" || suffix == u"png";
}

bool UsePictureBytes(LabelDocument& label, const QByteArray& bytes, const QString& shownName)
{
    const PictureCheck check = CheckPicture(bytes);
    if (!check.Ok()) {
        Tell(CannotUse(shownName, check.ShownReason));
        return false;
    }
    // The header can be whole while the picture is not: the image is decoded once here, and
    // the redraws that follow use it.
    const SharedPicture picture = SharedPictureOf(bytes);
    if (picture->Image().isNull()) {
        Tell(CannotUse(shownName, QCoreApplication::translate("Picture", "画像が壊れています（読み取れません）．")));
        return false;
    }
    // Reached only after both checks, so a refused picture leaves the label's present one in
    // place.
    label.SetPicture(bytes);
    return true;
}

bool UsePictureFile(LabelDocument& label, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(CannotUse(QFileInfo(path).fileName(), file.errorString()));
        return false;
    }
    // One byte beyond the limit is enough to tell that the file is too large.
    const QByteArray bytes = file.read(MaxPictureBytes + 1);
    if (bytes.size() > MaxPictureBytes) {
        // The reason is worded for the bytes read, which stop one past the limit, so that number
        // is swapped for the file's full size.
        Tell(CannotUse(QFileInfo(path).fileName(), CheckPicture(bytes).ShownReason.replace(QString::number(bytes.size()),
                                                                                            QString::number(file.size()))));
        return false;
    }
    return UsePictureBytes(label, bytes, QFileInfo(path).fileName());
}

QByteArray PictureOfMime(const QMimeData* mime)
{
    if (!mime)
        return QByteArray();
    // The bytes decide, not the type they are offered under: data without a known picture
    // signature is passed over and the next source is tried.
    for (const char* type : {"image/jpeg", "image/png"}) {
        const QByteArray bytes = mime->data(QLatin1String(type));
        if (PictureTypeOf(bytes) != PictureType::None)
            return bytes;
    }
    if (mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            if (url.isLocalFile() && IsPictureFileName(url.toLocalFile())) {
                QFile file(url.toLocalFile());
                // A file that cannot be opened is skipped for the next one. The extra byte keeps
                // an oversized file over the limit, so the caller's check still sees it as too
                // large.
                if (file.open(QIODevice::ReadOnly))
                    return file.read(MaxPictureBytes + 1);
            }
        }
    }
    if (mime->hasImage()) {
        // A picture copied from a program that gives no file keeps no bytes of its own: it is
        // stored as a PNG, which loses nothing of it.
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.isNull() && image.save(&buffer, "PNG"))
            return bytes;
    }
    return QByteArray();
}

void ChoosePictureCommand(LabelDocument& label)
{
    // ComDia() gives a reference, not a new dialog, so every setting this command relies on is
    // filled in before showing it.
    CommonDialog& dialog = ComDia();
    dialog.Filter = QCoreApplication::translate("PictureCommands", "画像 (*.jpg;*.jpeg;*.png)") + QStringLiteral("|*.jpg;*.jpeg;*.png");
    dialog.FilterIndex = 1;
    dialog.FileName.clear();
    dialog.Flags = 0;
    dialog.CancelError = false;
    if (dialog.ShowOpen() != 0 || dialog.FileName.isEmpty())
        return;
    UsePictureFile(label, dialog.FileName);
}

void PastePictureCommand(LabelDocument& label)
{
    const QByteArray bytes = PictureOfMime(QGuiApplication::clipboard()->mimeData());
    // Nothing found gets its own message here; bytes that were found but cannot be used are
    // reported by UsePictureBytes.
    if (bytes.isEmpty()) {
        Tell(QCoreApplication::translate("PictureCommands", "クリップボードに画像がありません．"));
        return;
    }
    UsePictureBytes(label, bytes, QCoreApplication::translate("PictureCommands", "クリップボード"));
}

void RemovePictureCommand(LabelDocument& label)
{
    label.SetPicture(QByteArray());
}

void CoverColoursCommand(LabelDocument& label)
{
    const SharedPicture picture = SharedPictureOf(label.Picture());
    // A label without a picture and a picture that yields no colours both end as nullopt, and both
    // get the message below.
    const std::optional<CoverColours> colours = picture ? ColoursOfCover(picture->Image()) : std::nullopt;
    if (!colours) {
        Tell(QCoreApplication::translate("PictureCommands", "ラベルにジャケット画像がありません．"));
        return;
    }
    // Before and After start as the same copy and only After is recoloured, so the label changes
    // once, through SetStyle.
    ColoursStep step{&label, label.Style(), label.Style()};
    ApplyCoverColours(step.After, *colours);
    label.SetStyle(step.After);
    LastColours() = std::move(step);
}

bool CanUndoCoverColours(const LabelDocument& label)
{
    const std::optional<ColoursStep>& step = LastColours();
    // Styles are compared by value: any later change that SameStyle notices withdraws the undo,
    // and setting the same values again brings it back.
    return step && step->Label == &label && SameStyle(label.Style(), step->After);
}

void UndoCoverColours(LabelDocument& label)
{
    if (!CanUndoCoverColours(label))
        return;
    // Copied out first, because reset() destroys the step that holds it. The step is gone before
    // SetStyle runs, so the same undo cannot be applied twice.
    const LabelStyle before = LastColours()->Before;
    LastColours().reset();
    label.SetStyle(before);
}
