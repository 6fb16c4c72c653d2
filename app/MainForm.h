#pragma once
// The main window: the eight fields of the label, its caption and the menu bar.
#include "app/Settings.h"
#include "core/Document.h"
#include "core/LabelDocument.h"

#include <QMainWindow>
#include <array>

struct PreviewPictureDrop;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

// The window shows the open label (CurrentLabel()): its fields show the label's texts and
// write each edit to it, and its caption is the label's.
class MainForm : public QMainWindow, public WindowPosition {
    Q_OBJECT
public:
    MainForm();
    ~MainForm() override;

    LabelDocument& Document() const { return *label_; }

    // A field's text as it shows it (Contents with CR LF), and a write into the field, which
    // reaches the label as an edit typed there does.
    QString FieldText(int field) const;
    void SetFieldText(int field, const QString& text);

    // WindowPosition: where the settings file places the window.
    int LeftTwips() const override;
    int TopTwips() const override;
    void SetLeftTwips(int twips) override;
    void SetTopTwips(int twips) override;

    // The eight texts of the label.
    LabelTexts Texts() const;

    // Controls, named as the form's table names them.
    std::array<QLabel*, 6> Label{};
    QLineEdit* Title = nullptr;
    QLineEdit* SubTitle = nullptr;
    QLineEdit* Time = nullptr;
    QComboBox* Source = nullptr;
    QLineEdit* Artist = nullptr;
    std::array<QPlainTextEdit*, 3> TextBox{};

    QMenu* menu_File = nullptr;
    QAction* menu_New = nullptr;
    QAction* menu_Border1 = nullptr;
    QAction* menu_Open = nullptr;
    QAction* menu_Overwrite = nullptr;
    QAction* menu_Save = nullptr;
    QAction* menu_BorderRecent = nullptr;
    QMenu* menu_Recent = nullptr;   // recent files, filled each time the File menu opens
    QAction* menu_Border2 = nullptr;
    QAction* menu_End = nullptr;
    QAction* menu_BorderTracks = nullptr;
    QAction* menu_ImportTracks = nullptr;
    QMenu* menu_Edit = nullptr;
    QAction* menu_Undo = nullptr;
    QAction* menu_Border4 = nullptr;
    QAction* menu_Cut = nullptr;
    QAction* menu_Copy = nullptr;
    QAction* menu_Paste = nullptr;
    QAction* menu_Delete = nullptr;
    QAction* menu_Border5 = nullptr;
    QAction* menu_SelectAll = nullptr;
    QAction* menu_BorderPicture = nullptr;
    QAction* menu_PictureChoose = nullptr;
    QAction* menu_PicturePaste = nullptr;
    QAction* menu_PictureRemove = nullptr;
    QAction* menu_CoverColours = nullptr;
    QMenu* menu_Prints = nullptr;
    QAction* menu_Style = nullptr;
    QAction* menu_Border7 = nullptr;
    QAction* menu_Print = nullptr;
    QAction* menu_LabelPrint = nullptr;
    QAction* menu_Border3 = nullptr;
    QAction* manu_InitPrinter = nullptr;
    QAction* menu_Border8 = nullptr;
    QAction* menu_PrintPreview = nullptr;
    QAction* menu_SheetPrint = nullptr;
    QAction* menu_BorderEditor = nullptr;
    QAction* menu_StyleEditor = nullptr;
    QMenu* menu_Help = nullptr;
    QAction* menu_HelpShow = nullptr;
    QAction* menu_HelpWindow = nullptr;
    QAction* menu_Border6 = nullptr;
    QAction* menu_VerInfo = nullptr;
    QAction* menu_BorderLanguage = nullptr;
    QMenu* menu_Language = nullptr;
    QAction* menu_LanguageJapanese = nullptr;
    QAction* menu_LanguageEnglish = nullptr;

    // Handlers, also called by tests.
    void NewCommand();
    void SelectAllCommand();
    void menu_Print_Click();
    void menu_LabelPrint_Click();
    void menu_PrintPreview_Click();
    void menu_SheetPrint_Click();
    void menu_ImportTracks_Click();

    // Files dropped on the window: label files open as the Open command opens them, anything
    // else is a source of the track-list import.
    void DropFiles(const QStringList& paths);
    // What the print preview does with a picture file dropped on it: what the window does.
    PreviewPictureDrop PreviewDrops();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void AcceptDrops();
    void Load();
    void BindLabel();
    void ShowText(int field);
    void FieldEdited(int field);
    QWidget* FieldWidget(int field) const;
    bool UndoOfTexts(QObject* watched, QEvent* event);

    LabelDocument* label_ = nullptr;
};
