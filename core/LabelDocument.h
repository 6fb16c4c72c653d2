#pragma once
// The open label: its eight texts, its working style, its picture, the file it belongs to and
// whether it has been changed since it was last saved or opened, with a signal for each change.
//
// How it is reached: the program has one open label, CurrentLabel(). The main window binds
// its fields and caption to it; windows opened on the label (the style chooser, the style
// editor, the previews, the sheet dialog) are handed it as a LabelDocument& and follow its
// signals while they are open; procedures that work on a label take it as a parameter. Only
// the menu handlers, start-up and the recovery journal ask CurrentLabel() for it. Tests reset
// it with ResetProgramState() and may make a LabelDocument of their own for a procedure.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class LabelDocument : public QObject {
    Q_OBJECT
public:
    explicit LabelDocument(QObject* parent = nullptr);

    // The texts, Contents with CR LF line ends as label files hold them. A write that changes
    // a text marks the label modified; typing keeps the undo of the field typed in.
    QString Text(int field) const;
    void SetText(int field, const QString& text);
    LabelTexts Texts() const;
    // Several texts at once, as an import sets them: one step that UndoTexts() takes back whole.
    void SetTexts(const LabelTexts& texts);
    // The same with the picture the import brought (an album's front cover): texts and
    // picture are the one step, and UndoTexts() brings back the picture before it too.
    void SetTexts(const LabelTexts& texts, const QByteArray& picture);
    // The texts of another label (Open, New, a restored journal): no undo brings back the old.
    void ReplaceTexts(const LabelTexts& texts);

    // Whether the last change of the texts was a SetTexts that UndoTexts() can take back; a
    // text typed afterwards, or a ReplaceTexts, ends that.
    bool CanUndoTexts() const { return textsBefore_.has_value(); }
    void UndoTexts();

    // The working style the label is drawn in. A change marks the label modified.
    const LabelStyle& Style() const { return style_; }
    void SetStyle(const LabelStyle& style);

    // The file the label was opened from or saved to; empty for a new label. The caption does
    // not follow it by itself: the commands say when it is shown (UpdateCaption).
    QString Path() const { return path_; }
    void SetPath(const QString& path);

    bool IsModified() const { return modified_; }
    void SetModified(bool modified);

    // The picture of the label as its file came: JPEG or PNG bytes, empty for none.
    const QByteArray& Picture() const { return picture_; }
    void SetPicture(const QByteArray& bytes);

    // The window's caption: "新規" until a command first shows the label's name, then
    // "Kovrina[新規]" or "Kovrina[NAME]" after the path as UpdateCaption() last saw it.
    QString Caption() const;
    void UpdateCaption();

    // A new label: the style given, no path, the texts a new label starts with (the Artist
    // stays: a series of discs usually shares it), not modified, its caption shown.
    void Renew(const LabelStyle& style);

    // Back to what a label is before the window first opens: the texts of the window's first
    // opening, a default style, no path, no picture, modified (nothing saved it yet). For
    // tests and the command-line tool.
    void Reset();

signals:
    void TextChanged(int field);
    void StyleChanged();
    void PathChanged();
    void ModifiedChanged(bool modified);
    void PictureChanged();
    void CaptionChanged(const QString& caption);

private:
    bool PutText(int field, const QString& text);
    void PutTexts(const LabelTexts& texts);

    LabelTexts texts_;
    std::optional<LabelTexts> textsBefore_;
    std::optional<QByteArray> pictureBefore_;   // the picture an import with one replaced
    LabelStyle style_;
    QString path_;
    QByteArray picture_;
    QString caption_;   // empty: never shown, "新規"
    // A label no command has made yet (before start-up's new label) counts as unsaved.
    bool modified_ = true;
};

// The label the program has open (see above).
LabelDocument& CurrentLabel();

// The last part of a path as the caption and the recent files show it.
QString FileNameOf(const QString& path);
