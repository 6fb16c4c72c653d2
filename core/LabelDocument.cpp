/*
 * Holds the state of a label and tells its followers of changes by signals. Text writes end in
 * PutText, which signals only a real change; the callers above it differ in what they do with the
 * undo. That undo is one step deep: textsBefore_ says whether there is one, and pictureBefore_
 * adds the old picture when the step replaced it. Renew and Reset run through the same setters, so
 * the order of their calls decides the final modified state.
 */
#include "core/LabelDocument.h"

#include "core/Version.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// What the window shows when it first opens, before any command.
LabelTexts FirstTexts()
{
    LabelTexts texts;
    texts[Field_Time] = QStringLiteral("74:59");
    texts[Field_Source] = QStringLiteral("CD");
    return texts;
}

}  // namespace

LabelDocument::LabelDocument(QObject* parent) : QObject(parent), texts_(FirstTexts()) {}

QString LabelDocument::Text(int field) const
{
    if (field < 0 || field >= LabelFieldCount)
        return QString();
    return texts_[field];
}

LabelTexts LabelDocument::Texts() const { return texts_; }

bool LabelDocument::PutText(int field, const QString& text)
{
    if (field < 0 || field >= LabelFieldCount || texts_[field] == text)
        return false;
    texts_[field] = text;
    emit TextChanged(field);
    return true;
}

void LabelDocument::SetText(int field, const QString& text)
{
    // Setting the text a field already has returns here, before the undo of an import is dropped.
    if (Text(field) == text)
        return;
    // Typed over an import: the field's own undo takes back the typing, and the import is
    // no longer the last step.
    textsBefore_.reset();
    pictureBefore_.reset();
    PutText(field, text);
    SetModified(true);
}

void LabelDocument::PutTexts(const LabelTexts& texts)
{
    bool changed = false;
    // PutText stands left of the "||" so that it runs for every field; the other way round, the
    // first change would keep the later fields from being written.
    for (int field = 0; field < LabelFieldCount; ++field)
        changed = PutText(field, texts[field]) || changed;
    if (changed)
        SetModified(true);
}

void LabelDocument::SetTexts(const LabelTexts& texts)
{
    const LabelTexts before = texts_;
    bool differs = false;
    for (int field = 0; field < LabelFieldCount; ++field)
        differs = differs || texts[field] != before[field];
    if (!differs)
        return;
    PutTexts(texts);
    // Stored only after PutTexts, so during its TextChanged signals CanUndoTexts() does not yet
    // tell of this step.
    textsBefore_ = before;
    pictureBefore_.reset();
}

void LabelDocument::SetTexts(const LabelTexts& texts, const QByteArray& picture)
{
    const LabelTexts before = texts_;
    const QByteArray pictureBefore = picture_;
    SetTexts(texts);
    if (picture_ != picture) {
        picture_ = picture;
        emit PictureChanged();
        SetModified(true);
        // A step that changes the picture alone leaves SetTexts without storing anything, yet
        // UndoTexts() does nothing without textsBefore_, so the equal texts are kept here.
        if (!textsBefore_)
            textsBefore_ = before;
    }
    if (textsBefore_ && picture_ != pictureBefore)
        pictureBefore_ = pictureBefore;
}

void LabelDocument::ReplaceTexts(const LabelTexts& texts)
{
    textsBefore_.reset();
    pictureBefore_.reset();
    PutTexts(texts);
}

void LabelDocument::UndoTexts()
{
    if (!textsBefore_)
        return;
    // Copied and cleared before anything is written: slots called by the signals find no undo
    // left, and the step cannot be taken back twice.
    const LabelTexts before = *textsBefore_;
    textsBefore_.reset();
    PutTexts(before);
    if (pictureBefore_) {
        const QByteArray picture = *pictureBefore_;
        pictureBefore_.reset();
        SetPicture(picture);
    }
}

void LabelDocument::SetStyle(const LabelStyle& style)
{
    // Not compared with the old style, so setting an equal one also signals and marks the label
    // modified.
    style_ = style;
    emit StyleChanged();
    SetModified(true);
}

void LabelDocument::SetPath(const QString& path)
{
    if (path_ == path)
        return;
    path_ = path;
    emit PathChanged();
}

void LabelDocument::SetModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit ModifiedChanged(modified);
}

void LabelDocument::SetPicture(const QByteArray& bytes)
{
    if (picture_ == bytes)
        return;
    // A picture chosen after an import stays when the import is taken back.
    pictureBefore_.reset();
    picture_ = bytes;
    emit PictureChanged();
    SetModified(true);
}

QString LabelDocument::Caption() const
{
    return caption_.isEmpty() ? QCoreApplication::translate("Document", "新規") : caption_;
}

void LabelDocument::UpdateCaption()
{
    QString caption = Version::ProductName;
    if (path_.isEmpty())
        caption += QCoreApplication::translate("Document", "[新規]");
    else
        caption += QLatin1Char('[') + FileNameOf(path_) + QLatin1Char(']');
    caption_ = caption;
    emit CaptionChanged(caption_);
}

void LabelDocument::Renew(const LabelStyle& style)
{
    SetStyle(style);
    SetPath(QString());
    LabelTexts texts;
    texts[Field_Time] = QStringLiteral("74:00");
    texts[Field_Source] = QStringLiteral("CD");
    // Read from the old texts before ReplaceTexts overwrites them; the fields not set here become
    // empty.
    texts[Field_Artist] = texts_[Field_Artist];
    ReplaceTexts(texts);
    if (!picture_.isEmpty()) {
        picture_.clear();
        emit PictureChanged();
    }
    SetModified(false);   // last: the changes above marked it modified
    UpdateCaption();
}

void LabelDocument::Reset()
{
    ReplaceTexts(FirstTexts());
    style_ = LabelStyle{};
    emit StyleChanged();
    SetPath(QString());
    if (!picture_.isEmpty()) {
        picture_.clear();
        emit PictureChanged();
    }
    caption_.clear();
    // Sends Caption() and not caption_, which was just emptied: followers get the text for a label
    // never shown.
    emit CaptionChanged(Caption());
    SetModified(true);
}

QString FileNameOf(const QString& path)
{
    // The platform's own separator: on Linux /home/a/disc01.kvt gives disc01.kvt.
    const qsizetype cut = path.lastIndexOf(QDir::separator());
    // A name without a separator comes back whole; a path that ends in one gives an empty name.
    return cut < 0 ? path : path.mid(cut + 1);
}

LabelDocument& CurrentLabel()
{
    static LabelDocument* label = new LabelDocument;   // lives to the end of the process
    return *label;
}
