#pragma once
// The sheet dialog: many labels on sticker sheets. The user chooses the sheet and the start
// position on its picture, makes the list of labels with their counts, one style or each
// label's own, and the outlines; the preview shows every page as it will be printed.
#include "printing/PrintCommands.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetPages.h"

#include <QDialog>
#include <memory>
#include <vector>

class LabelDocument;
class PagePicture;
class PageView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class SheetPicture;

// What the dialog works from: the open label as it stands, the calibration, the library and
// where the sheet file and the settings file are.
struct SheetFormInputs {
    QString OpenName;            // how the open label is shown in the list
    LabelTexts OpenTexts;
    const LabelStyle* OpenStyle = nullptr;
    PrintOffset Offset;
    const StyleTable* Library = nullptr;
    QString SettingsFile;
    // When given, the open label's row follows this label's texts and style while the dialog
    // is open (OpenName, OpenTexts and OpenStyle are then where it starts).
    const LabelDocument* Open = nullptr;
};

// How the list names the open label: by its title when it has one.
QString OpenLabelName(const QString& title);

class SheetForm : public QDialog {
    Q_OBJECT
public:
    SheetForm(const SheetFormInputs& inputs, const QList<SheetStock>& sheets, QWidget* owner = nullptr);

    // The job the dialog would print now, and its pages.
    const SheetJob& Job() const { return job_; }
    const SheetRun& Run() const { return run_; }
    int Start() const { return job_.Start; }
    int PageShown() const { return page_; }
    // The drawing of one page of the current job, as the preview and the printer draw it.
    PageDrawing PageDrawingOf(int page) const;

    // Controls, named as the dialog names them.
    QComboBox* SheetList = nullptr;
    QLabel* SheetComment = nullptr;
    SheetPicture* Picture = nullptr;
    QLabel* StartLabel = nullptr;
    QListWidget* LabelList = nullptr;
    QPushButton* Add_Key = nullptr;
    QPushButton* Remove_Key = nullptr;
    QPushButton* Up_Key = nullptr;
    QPushButton* Down_Key = nullptr;
    QSpinBox* CountBox = nullptr;
    QComboBox* StyleChoice = nullptr;
    QCheckBox* OutlineCheck = nullptr;
    // What the user is told of the labels and the sheet: a style drawn in place of a label's
    // own, a style larger than its stickers, a label that cannot go on the sheet.
    QLabel* PlanNote = nullptr;
    // Why the sheet file gave no sheet, in place of the sheet's picture.
    QLabel* SheetFileNote = nullptr;
    PageView* PreviewArea = nullptr;   // the page, enlarged and scrolled
    PagePicture* Preview = nullptr;    // the page picture inside it
    QLabel* ZoomLabel = nullptr;
    QComboBox* Zoom_Choice = nullptr;
    QLabel* PageLabel = nullptr;
    QPushButton* PrevPage_Key = nullptr;
    QPushButton* NextPage_Key = nullptr;
    QPushButton* Print_Key = nullptr;
    QPushButton* Close_Key = nullptr;

    // What reading the sheet file left to tell, once its box was shown: the reason no sheet
    // could be read (failure), or the lines passed over (problems, shown with the notes).
    void ShowSheetFileNotes(const QString& failure, const QString& problems);

    // Handlers, also called by tests.
    void SheetListClick(int index);
    void PictureClick(int position);
    bool AddFile(const QString& path);
    void AddKeyClick();
    void RemoveKeyClick();
    void MoveKeyClick(int step);
    void CountChange(int count);
    void PageKeyClick(int step);
    void PrintKeyClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QString Path;   // empty for the open label
        SheetLabel Label;
    };

    void BuildControls();
    void LayOut();
    void FillList(int selected);
    void Refresh();
    void FollowOpenLabel();
    bool ReadListAgain();

    SheetFormInputs inputs_;
    QList<SheetStock> sheets_;
    std::vector<Entry> entries_;
    int used_ = 1;
    int page_ = 0;
    QString fileProblems_;
    SheetJob job_;
    SheetRun run_;
};

// The dialog over the sheet file (the user's own, else the one beside the program). A file
// that gives no sheet, or leaves lines out, is told in a message box the first time in a run
// that it is read so; the dialog then and at every later opening shows the reason itself.
std::unique_ptr<SheetForm> MakeSheetForm(QWidget* owner, const SheetFormInputs& inputs);
// The command of the Print menu: that dialog, modally.
void ShowSheetForm(QWidget* owner, const SheetFormInputs& inputs);
