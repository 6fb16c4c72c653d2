#include "app/MainForm.h"

#include "app/ExitCheck.h"
#include "app/FileCommands.h"
#include "app/HelpCommand.h"
#include "app/LanguageCommand.h"
#include "app/MenuSelectionKeeper.h"
#include "app/PictureCommands.h"
#include "app/Recovery.h"
#include "app/RecentMenu.h"
#include "app/Settings.h"
#include "app/VerInfo.h"
#include "core/Units.h"
#include "editor/StyleEditor.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "printing/InitPrinter.h"
#include "printing/PrintCommands.h"
#include "printing/PrintPreviewForm.h"
#include "sheets/SheetForm.h"
#include "styles/StyleForm.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <functional>
#include <limits>

namespace {

// The outer size of the window in twips. The menu bar sits above this client area, so
// nothing of the Contents boxes, which reach down to 5775 twips, is cut off.
constexpr int FormWidth = 9630;
// The Contents boxes start at 1560 and are 4215 high, so this height leaves 120 twips below them,
// the same margin as at the left edge.
constexpr int FormHeight = 5895;

const QString LabelFont = QStringLiteral("ＭＳ Ｐ明朝");
const QString FieldFont = DefaultFontName;

// A label file's text may be of any length: a field cuts nothing (a line edit's own limit is
// 32767 characters, and a save would write the cut text).
constexpr int NoLengthLimit = std::numeric_limits<int>::max();

// The Contents boxes keep the CR LF line ends the label files and the renderer expect; the
// editor itself holds LF.
QString ToEditor(const QString& text) { return ToLineFeeds(text); }
QString FromEditor(const QString& text) { return ToCrLf(text); }

}  // namespace

MainForm::MainForm()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("新規"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    AcceptDrops();
    auto* keeper = new MenuSelectionKeeper(this);
    for (QWidget* field : {static_cast<QWidget*>(Title), static_cast<QWidget*>(SubTitle), static_cast<QWidget*>(Time),
                           static_cast<QWidget*>(Source), static_cast<QWidget*>(Artist)})
        keeper->Watch(field);
    Load();
    BindLabel();
}

MainForm::~MainForm()
{
    if (SettingsWindow() == this)
        SetSettingsWindow(nullptr);
}

void MainForm::BuildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("MainClient"));
    client->setAutoFillBackground(true);
    QPalette grey = client->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    client->setPalette(grey);
    setCentralWidget(client);
    client->setFixedSize(TwipsToPixelsX(FormWidth), TwipsToPixelsY(FormHeight));

    struct Caption { const char* text; int left, top, width; Qt::Alignment align; };
    const Caption captions[6] = {
        {"Title", 120, 120, 855, Qt::AlignHCenter},   {"SubTitle", 120, 480, 855, Qt::AlignHCenter},
        {"Time", 120, 960, 855, Qt::AlignHCenter},    {"Source", 2040, 960, 735, Qt::AlignLeft},
        {"Artist", 4200, 960, 735, Qt::AlignHCenter}, {"Contents", 120, 1320, 975, Qt::AlignHCenter},
    };
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i].text), client);
        label->setObjectName(QStringLiteral("Label(%1)").arg(i));
        label->setAlignment(captions[i].align | Qt::AlignTop);
        label->setFont(FormFont(LabelFont, 12));
        PlaceTwips(label, captions[i].left, captions[i].top, captions[i].width, 255);
        // The IPA faces that stand in for the Windows ones set Latin letters a little wider:
        // a caption that would be cut grows into the gap before its field, keeping its centre.
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
        if (needed > label->width()) {
            const int grow = qMin(needed - label->width(), 2 * TwipsToPixelsX(90));
            label->setGeometry(label->x() - grow / 2, label->y(), label->width() + grow, label->height());
        }
        Label[static_cast<std::size_t>(i)] = label;
    }

    auto line = [&](const char* name, int left, int top, int width) {
        auto* edit = new QLineEdit(client);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(NoLengthLimit);
        edit->setFont(FormFont(FieldFont, 11.25));
        PlaceTwips(edit, left, top, width, 330);
        return edit;
    };
    Title = line("Title", 1080, 120, 8415);
    SubTitle = line("SubTitle", 1080, 480, 8415);
    Time = line("Time", 1080, 960, 855);
    Artist = line("Artist", 4920, 960, 4575);

    Source = new QComboBox(client);
    Source->setObjectName(QStringLiteral("Source"));
    Source->setEditable(true);
    Source->lineEdit()->setMaxLength(NoLengthLimit);
    Source->setInsertPolicy(QComboBox::NoInsert);
    Source->setFont(FormFont(FieldFont, 11.25));
    PlaceTwips(Source, 2880, 960, 1215, 345);

    const int boxLeft[3] = {120, 3360, 6600};
    const int boxWidth[3] = {3255, 3255, 2895};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QPlainTextEdit(client);
        box->setObjectName(QStringLiteral("TextBox(%1)").arg(i));
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on, as in every other field: a tab typed here would join two tracks in one
        // line of the printed list.
        box->setTabChangesFocus(true);
        PlaceTwips(box, boxLeft[i], 1560, boxWidth[i], 4215);
        TextBox[static_cast<std::size_t>(i)] = box;
    }
    // From top left to bottom right, as the fields stand in the window.
    setTabOrder(Title, SubTitle);
    setTabOrder(SubTitle, Time);
    setTabOrder(Time, Source);
    setTabOrder(Source, Artist);
    setTabOrder(Artist, TextBox[0]);
    setTabOrder(TextBox[0], TextBox[1]);
    setTabOrder(TextBox[1], TextBox[2]);
}

void MainForm::BuildMenus()
{
    auto menu = [&](QMenu*& m, const char* name, const QString& caption) {
        m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
    };
    auto entry = [&](QMenu* m, QAction*& a, const char* name, const QString& caption, std::function<void()> command,
                     const QKeySequence& shortcut = {}) {
        a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) {
            a->setShortcut(shortcut);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, [command = std::move(command)] { command(); });
    };
    auto border = [&](QMenu* m, QAction*& a, const char* name) {
        a = m->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
    };

    menu(menu_File, "menu_File", tr("ファイル(&F)"));
    menu_New = menu_File->addAction(tr("新規作成(&N)"));
    menu_New->setObjectName(QStringLiteral("menu_New"));
    connect(menu_New, &QAction::triggered, this, &MainForm::NewCommand);
    border(menu_File, menu_Border1, "menu_Border1");
    entry(menu_File, menu_Open, "menu_Open", tr("開く(&O)"), &OpenCommand, QKeySequence(Qt::CTRL | Qt::Key_O));
    entry(menu_File, menu_Overwrite, "menu_Overwrite", tr("上書き保存(&S)"), &OverwriteCommand,
          QKeySequence(Qt::CTRL | Qt::Key_S));
    entry(menu_File, menu_Save, "menu_Save", tr("名前を付けて保存(&A)"), &SaveAsCommand);
    border(menu_File, menu_BorderRecent, "menu_BorderRecent");
    menu_Recent = menu_File->addMenu(tr("最近使ったファイル(&R)"));
    menu_Recent->setObjectName(QStringLiteral("menu_Recent"));
    menu_Recent->menuAction()->setObjectName(QStringLiteral("menu_Recent"));
    connect(menu_File, &QMenu::aboutToShow, this, [this] { FillRecentMenu(menu_Recent); });
    // The program's own File entries stand before the separator above End, which stays last.
    border(menu_File, menu_BorderTracks, "menu_BorderTracks");
    entry(menu_File, menu_ImportTracks, "menu_ImportTracks", tr("曲目の読み込み(&I)..."),
          [this] { menu_ImportTracks_Click(); }, QKeySequence(Qt::CTRL | Qt::Key_I));
    border(menu_File, menu_Border2, "menu_Border2");
    entry(menu_File, menu_End, "menu_End", tr("終了(&X)"), &EndCommand);

    menu(menu_Edit, "menu_Edit", tr("編集(&E)"));
    entry(menu_Edit, menu_Undo, "menu_Undo", tr("元に戻す(&U)"), [] { Platform().SendKeystroke(Keystroke::Undo); });
    border(menu_Edit, menu_Border4, "menu_Border4");
    entry(menu_Edit, menu_Cut, "menu_Cut", tr("切り取り(&X)"), [] { Platform().SendKeystroke(Keystroke::Cut); });
    entry(menu_Edit, menu_Copy, "menu_Copy", tr("コピー(&C)"), [] { Platform().SendKeystroke(Keystroke::Copy); });
    entry(menu_Edit, menu_Paste, "menu_Paste", tr("貼り付け(&V)"), [] { Platform().SendKeystroke(Keystroke::Paste); });
    entry(menu_Edit, menu_Delete, "menu_Delete", tr("削除(&D)"), [] { Platform().SendKeystroke(Keystroke::Delete); });
    border(menu_Edit, menu_Border5, "menu_Border5");
    menu_SelectAll = menu_Edit->addAction(tr("すべて選択(&A)"));
    menu_SelectAll->setObjectName(QStringLiteral("menu_SelectAll"));
    connect(menu_SelectAll, &QAction::triggered, this, &MainForm::SelectAllCommand);
    border(menu_Edit, menu_BorderPicture, "menu_BorderPicture");
    entry(menu_Edit, menu_PictureChoose, "menu_PictureChoose", tr("ジャケット画像を選ぶ(&J)..."), [this] { ChoosePictureCommand(*label_); });
    entry(menu_Edit, menu_PicturePaste, "menu_PicturePaste", tr("ジャケット画像を貼り付ける(&B)"), [this] { PastePictureCommand(*label_); });
    entry(menu_Edit, menu_PictureRemove, "menu_PictureRemove", tr("ジャケット画像を外す(&R)"), [this] { RemovePictureCommand(*label_); });
    entry(menu_Edit, menu_CoverColours, "menu_CoverColours", tr("ジャケットの色を使う"), [this] { CoverColoursCommand(*label_); });
    connect(menu_Edit, &QMenu::aboutToShow, this, [this] {
        const bool has = !label_->Picture().isEmpty();
        menu_PictureRemove->setEnabled(has);
        menu_CoverColours->setEnabled(has);
    });

    menu(menu_Prints, "menu_Prints", tr("印刷(&P)"));
    entry(menu_Prints, menu_Style, "menu_Style", tr("ラベルスタイル(&Y)"), [this] {
              ShowStyleForm(this, *label_);
          },
          QKeySequence(Qt::CTRL | Qt::Key_Y));
    border(menu_Prints, menu_Border7, "menu_Border7");
    entry(menu_Prints, menu_Print, "menu_Print", tr("普通紙に印刷"), [this] { menu_Print_Click(); },
          QKeySequence(Qt::CTRL | Qt::Key_P));
    entry(menu_Prints, menu_LabelPrint, "menu_LabelPrint", tr("シールに印刷"), [this] { menu_LabelPrint_Click(); });
    border(menu_Prints, menu_Border3, "menu_Border3");
    entry(menu_Prints, manu_InitPrinter, "manu_InitPrinter", tr("プリンタ設定"), [this] { ShowInitPrinter(this); });
    border(menu_Prints, menu_Border8, "menu_Border8");
    entry(menu_Prints, menu_PrintPreview, "menu_PrintPreview", tr("印刷プレビュー(&V)..."), [this] { menu_PrintPreview_Click(); });
    entry(menu_Prints, menu_SheetPrint, "menu_SheetPrint", tr("シートに印刷(&T)"), [this] { menu_SheetPrint_Click(); });
    border(menu_Prints, menu_BorderEditor, "menu_BorderEditor");
    entry(menu_Prints, menu_StyleEditor, "menu_StyleEditor", tr("スタイルの編集(&E)..."), [this] { StyleEditorCommand(this, *label_); });

    menu(menu_Help, "menu_Help", tr("ヘルプ(&H)"));
    // The entry shares its Japanese caption with its menu; in English it is "Kovrina Help" in
    // the menu "Help", so it has a context of its own.
    entry(menu_Help, menu_HelpShow, "menu_HelpShow", QCoreApplication::translate("HelpCommand", "ヘルプ(&H)"),
          &HelpCommand, QKeySequence(Qt::Key_F1));
    // Where F1 opens the help: the desktop's browser (and this window when there is none), or
    // always the program's own help window. Read from the settings when the menu opens.
    entry(menu_Help, menu_HelpWindow, "menu_HelpWindow", tr("ヘルプをこのプログラムの中で開く(&W)"),
          [this] { SetHelpInProgram(menu_HelpWindow->isChecked()); });
    menu_HelpWindow->setCheckable(true);
    connect(menu_Help, &QMenu::aboutToShow, this, [this] { menu_HelpWindow->setChecked(HelpInProgram()); });
    border(menu_Help, menu_Border6, "menu_Border6");
    entry(menu_Help, menu_VerInfo, "menu_VerInfo", tr("バージョン情報(&I)"), [this] { ShowVerInfo(this); });
    // Written in both languages, so that whoever cannot read the one shown finds it.
    border(menu_Help, menu_BorderLanguage, "menu_BorderLanguage");
    menu_Language = menu_Help->addMenu(tr("言語 / Language(&L)"));
    menu_Language->setObjectName(QStringLiteral("menu_Language"));
    menu_Language->menuAction()->setObjectName(QStringLiteral("menu_Language"));
    auto* languages = new QActionGroup(menu_Language);
    // Each language is named in itself, whichever is shown now.
    entry(menu_Language, menu_LanguageJapanese, "menu_LanguageJapanese", QStringLiteral("日本語(&J)"),
          [] { LanguageCommand(UiLanguage::Japanese); });
    entry(menu_Language, menu_LanguageEnglish, "menu_LanguageEnglish", QStringLiteral("&English"),
          [] { LanguageCommand(UiLanguage::English); });
    for (QAction* a : {menu_LanguageJapanese, menu_LanguageEnglish}) {
        a->setCheckable(true);
        languages->addAction(a);
    }
    (CurrentLanguage() == UiLanguage::English ? menu_LanguageEnglish : menu_LanguageJapanese)->setChecked(true);
}

void MainForm::Load()
{
    InitFileDialogBuffer();
    Source->addItems({QStringLiteral("CD"), QStringLiteral("MD"), QStringLiteral("RADIO"), QStringLiteral("TAPE")});
    Source->setCurrentIndex(0);
    adjustSize();
    setFixedSize(sizeHint());
    Title->setFocus();
}

void MainForm::BindLabel()
{
    label_ = &CurrentLabel();
    for (int field = 0; field < LabelFieldCount; ++field)
        ShowText(field);
    setWindowTitle(label_->Caption());
    // Connected only now: showing the label's texts is no edit of them.
    for (QLineEdit* edit : {Title, SubTitle, Time, Artist}) {
        const int field = edit == Title ? Field_Title : edit == SubTitle ? Field_SubTitle : edit == Time ? Field_Time : Field_Artist;
        connect(edit, &QLineEdit::textChanged, this, [this, field] { FieldEdited(field); });
    }
    connect(Source, &QComboBox::editTextChanged, this, [this] { FieldEdited(Field_Source); });
    connect(Source, &QComboBox::activated, this, [this] { FieldEdited(Field_Source); });
    for (int i = 0; i < 3; ++i)
        connect(TextBox[static_cast<std::size_t>(i)], &QPlainTextEdit::textChanged, this,
                [this, i] { FieldEdited(Field_Contents1 + i); });
    connect(label_, &LabelDocument::TextChanged, this, &MainForm::ShowText);
    connect(label_, &LabelDocument::CaptionChanged, this, &QWidget::setWindowTitle);
    // Ctrl+Z right after an import takes the whole import back, whichever field has the focus.
    for (QWidget* field : {static_cast<QWidget*>(Title), static_cast<QWidget*>(SubTitle), static_cast<QWidget*>(Time),
                           static_cast<QWidget*>(Source), static_cast<QWidget*>(Source->lineEdit()), static_cast<QWidget*>(Artist)})
        field->installEventFilter(this);
    for (QPlainTextEdit* box : TextBox)
        box->installEventFilter(this);
}

QWidget* MainForm::FieldWidget(int field) const
{
    switch (field) {
    case Field_Title: return Title;
    case Field_SubTitle: return SubTitle;
    case Field_Time: return Time;
    case Field_Source: return Source;
    case Field_Artist: return Artist;
    case Field_Contents1:
    case Field_Contents2:
    case Field_Contents3: return TextBox[static_cast<std::size_t>(field - Field_Contents1)];
    default: return nullptr;
    }
}

// The label's text into its field, when the field shows another.
void MainForm::ShowText(int field)
{
    const QString text = label_->Text(field);
    if (FieldText(field) == text)
        return;
    switch (field) {
    case Field_Title: Title->setText(text); break;
    case Field_SubTitle: SubTitle->setText(text); break;
    case Field_Time: Time->setText(text); break;
    case Field_Source: Source->setEditText(text); break;
    case Field_Artist: Artist->setText(text); break;
    case Field_Contents1:
    case Field_Contents2:
    case Field_Contents3: TextBox[static_cast<std::size_t>(field - Field_Contents1)]->setPlainText(ToEditor(text)); break;
    default: break;
    }
}

void MainForm::FieldEdited(int field)
{
    label_->SetText(field, FieldText(field));
}

bool MainForm::UndoOfTexts(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Undo) || !label_ || !(label_->CanUndoTexts() || CanUndoCoverColours(*label_)))
        return false;
    bool field = false;
    for (int i = 0; i < LabelFieldCount && !field; ++i)
        field = FieldWidget(i) == watched || (i == Field_Source && watched == Source->lineEdit());
    if (!field)
        return false;
    // The override is taken so that the key comes here as a key press, and is then spent on
    // the import: the field's own undo would take back one column only.
    // The colours of the cover came last when they can still be taken back: they were taken
    // from a picture that an import had set.
    if (event->type() == QEvent::KeyPress) {
        if (CanUndoCoverColours(*label_))
            UndoCoverColours(*label_);
        else
            label_->UndoTexts();
    }
    event->accept();
    return true;
}

// The three Contents constants must follow one another, as the subtraction turns them into
// indexes: Field_Contents1 + 1 reads TextBox[1]. Contents come back with CR LF line ends, and an
// unknown field number gives an empty string.
QString MainForm::FieldText(int field) const
{
    switch (field) {
    case Field_Title: return Title->text();
    case Field_SubTitle: return SubTitle->text();
    case Field_Time: return Time->text();
    case Field_Source: return Source->currentText();
    case Field_Artist: return Artist->text();
    case Field_Contents1:
    case Field_Contents2:
    case Field_Contents3: return FromEditor(TextBox[static_cast<std::size_t>(field - Field_Contents1)]->toPlainText());
    default: return QString();
    }
}

void MainForm::SetFieldText(int field, const QString& text)
{
    label_->SetText(field, text);
}

// pos() and move() both mean the corner of the window frame, so a position read here and set again
// returns to the same place, apart from rounding between twips and pixels. Each setter keeps the
// other coordinate.
int MainForm::LeftTwips() const { return PixelsToTwipsX(pos().x()); }
int MainForm::TopTwips() const { return PixelsToTwipsY(pos().y()); }
void MainForm::SetLeftTwips(int twips) { move(TwipsToPixelsX(twips), pos().y()); }
void MainForm::SetTopTwips(int twips) { move(pos().x(), TwipsToPixelsY(twips)); }

LabelTexts MainForm::Texts() const
{
    return label_->Texts();
}

// The print commands get what they print: the fields' texts and the working style; the
// sticker print takes the calibration of the printer chosen in its dialog.
void MainForm::menu_Print_Click()
{
    PlainPaperPrintCommand(Texts(), label_->Style(), PicturesFor(label_->Picture()));
}

void MainForm::menu_LabelPrint_Click()
{
    StickerPrintCommand(Texts(), label_->Style(), PicturesFor(label_->Picture()));
}

void MainForm::menu_PrintPreview_Click()
{
    ShowPrintPreview(this, *label_, PreviewDrops());
}

// The sheet dialog gets the open label as it stands, unsaved edits included.
void MainForm::menu_SheetPrint_Click()
{
    SheetFormInputs inputs;
    inputs.OpenName = OpenLabelName(label_->Text(Field_Title));
    inputs.OpenTexts = Texts();
    inputs.OpenStyle = &label_->Style();
    inputs.Open = label_;
    inputs.Offset = App().Offset;
    inputs.Library = &App().Styles;
    inputs.SettingsFile = SettingsFilePath();
    ShowSheetForm(this, inputs);
}

void MainForm::NewCommand()
{
    if (label_->IsModified() &&
        Platform().MessageBox(tr("ファイルはまだ保存されていません．よろしいですか？"), MsgButtons::OkCancel, 2,
                              MsgIcon::None) != MsgAnswer::Ok)
        return;
    NewDocument();
}

void MainForm::SelectAllCommand()
{
    QWidget* focus = focusWidget();
    // Source is left out: the combo box matches neither cast, and its inner line edit is known by
    // having the box as its parent. With no focus widget both casts give null and nothing happens.
    if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && edit->parentWidget() != Source) {
        edit->selectAll();
        return;
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(focus))
        box->selectAll();
}

void MainForm::closeEvent(QCloseEvent* event)
{
    // The same check and ending as EndCommand(), reached through the window's close button.
    // ConfirmExit() may ask questions, save and write the settings, so it is called once for each
    // attempt to close.
    if (ConfirmExit()) {
        event->accept();
        Platform().EndProgram();
    } else {
        // Refusing the event keeps the window open with its texts as they are, for instance after
        // Cancel or a failed save.
        event->ignore();
    }
}
