#pragma once
// The track-list import: a CUE sheet, audio files, a folder or a typed list, shown field by
// field as it would fill the label, applied on OK.
#include "tracks/TrackFill.h"
#include "tracks/TrackList.h"

#include <QDialog>
#include <array>
#include <optional>

class MainForm;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class TrackForm : public QDialog {
    Q_OBJECT
public:
    explicit TrackForm(QWidget* owner);

    // Controls, named as the dialog's table names them.
    QPushButton* File_Key = nullptr;
    QPushButton* Folder_Key = nullptr;
    QPushButton* Deck_Key = nullptr;      // the disc in a connected NetMD deck (DeckImport.h)
    QPushButton* Online_Key = nullptr;    // "オンラインで検索…"
    QLabel* Cover_Picture = nullptr;      // the picture found beside the files, or that a look-up brought
    QCheckBox* KeepPicture_Check = nullptr;   // whether OK makes it the label's picture
    QLabel* Source_Text = nullptr;        // the files read, or the typed list
    QPlainTextEdit* PasteBox = nullptr;   // a list typed or pasted here is the source
    QLabel* Message_Text = nullptr;       // skipped files
    QLineEdit* Title_Text = nullptr;
    QLineEdit* Artist_Text = nullptr;
    QLineEdit* Time_Text = nullptr;
    QLineEdit* SubTitle_Text = nullptr;
    QLineEdit* SourceField_Text = nullptr;   // the label's Source field (Source_Text names the files)
    std::array<QPlainTextEdit*, 3> Contents_Text{};
    QCheckBox* Durations_Check = nullptr;
    QCheckBox* FillColumns_Check = nullptr;
    QSpinBox* PerColumn_Spin = nullptr;
    QCheckBox* MarkUnknown_Check = nullptr;   // the "+" of a total without some lengths
    QComboBox* Groups_Combo = nullptr;    // what a disc's groups become (GroupUse, in its order)
    QPushButton* Ok_Key = nullptr;
    QPushButton* Cancel_Key = nullptr;

    // Reads the sources in their place, away from the window's thread with a progress window
    // (ImportProgress.h); files that cannot be read are named with the reason in one message.
    // False when the user stopped the reading: the dialog then shows what it showed before.
    bool ReadSources(const QStringList& paths);
    void File_Key_Click();
    void Folder_Key_Click();
    void Deck_Key_Click();
    void Online_Key_Click();

    // The label the import goes into: the dialog tells when its style leaves tracks out.
    void SetLabel(const LabelTexts& texts, const LabelStyle& style);

    // What OK sets, field by field; nothing where a field keeps its text.
    ImportedTexts Texts() const;
    int TrackCount() const { return static_cast<int>(reading_.List.Tracks.size()); }
    // Keeps the choices that the next import starts with, in this run and the next: 曲の長さを付ける.
    void KeepChoices() const;
    // The picture OK makes the label's: the one found beside the files read or that an online
    // look-up brought, while it is shown and kept; empty for none.
    QByteArray Cover() const;

private:
    void PasteChanged();
    void Refresh();
    FillOptions Options() const;

    TrackReading reading_;
    bool settingPaste_ = false;
    bool fromFiles_ = false;   // the lengths are the files' own, exact enough for a disc's identity
    QByteArray cover_;
    QByteArray shownCover_;      // the picture Cover_Picture shows (shares cover_'s bytes)
    QString coverSource_;        // the file the picture came from; empty for a look-up's
    QStringList coverProblems_;  // pictures found that could not be used, with the reason
    std::optional<LabelTexts> labelTexts_;
    LabelStyle labelStyle_;
};

// The command of the File menu and of a drop on the window (ImportCommand.cpp): the dialog
// over the main window, reading sources first when given. On OK every field the import sets is
// set as an edit of that field (its change handling runs, its undo brings back the old text).
// True when applied.
bool ImportTracksCommand(MainForm& form, const QStringList& sources = {});
