/*
 * Runs the dialog that prints a list of labels onto a chosen sheet of stickers and shows the pages
 * beforehand. The labels live in entries_; a change to the list, the sheet, the start, the style
 * or the outline ends in Refresh, which rebuilds job_ from the controls, lays it out into run_ and
 * redraws picture, notes and preview from those two. Printing therefore uses the same job_ the
 * preview was drawn from, after the listed files have been read once more. Sheets, positions and
 * style slots are numbered from 1, while combo rows, list rows and page_ count from 0, so
 * conversions stand where they meet. An entry with an empty Path is the label open in the main
 * window, and it follows that document through its signals.
 */
#include "sheets/SheetForm.h"

#include "core/LabelDocument.h"
#include "core/Picture.h"
#include "files/LabelRead.h"
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "printing/PagePicture.h"
#include "printing/PageView.h"
#include "sheets/SheetLabelFile.h"
#include "sheets/SheetPicture.h"
#include "sheets/SheetPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

namespace {

// The form's size as laid out; it can be made larger, and the preview takes the room.
constexpr int FormWidth = 11640;
// Both sizes are in twips and tied to the coordinates in BuildControls: the right column ends at
// 7920 + 3600 = 11520, which leaves a margin of 120 to the width of 11640. LayOut measures the
// form's growth from these numbers, so moving the columns means changing them too.
constexpr int FormHeight = 7740;

// The description is a text for the reader; the patterns after it are not.
QString OpenLabelFilter()
{
    return QCoreApplication::translate("SheetForm", "Kovrinaのﾌｧｲﾙ(*.KVT;*.KVS)") + QStringLiteral("|*.KVT;*.KVS");
}


// The style a new label starts with, which an imported file is read into as the window reads it.
const LabelStyle& NewLabelStyle(const StyleTable* library)
{
    // Static because a reference to it is returned. Slots are used from 1, so a library with a
    // Count of 0 has no first style to give, and the default style serves as it does when there is
    // no library.
    static const LabelStyle none;
    return library && library->Count >= 1 ? library->Slots[1] : none;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Qt makes buttons in a dialog auto-default, so Enter would press whichever had the focus
    // last. With that off, Enter goes to the one button made default, Print_Key.
    button->setAutoDefault(false);
    PlaceTwips(button, left, top, width, 345);
    return button;
}

}  // namespace

SheetForm::SheetForm(const SheetFormInputs& inputs, const QList<SheetStock>& sheets, QWidget* owner)
    : QDialog(owner), inputs_(inputs), sheets_(sheets)
{
    setObjectName(QStringLiteral("SheetForm"));
    setWindowTitle(tr("シートに印刷"));
    // CustomizeWindowHint drops the window system's usual set of title bar buttons, so those
    // wanted are listed one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setMinimumSize(TwipsToPixelsX(FormWidth), TwipsToPixelsY(FormHeight));
    // The form is still hidden, so Qt holds the resize event back until it is shown. That matters
    // because resizeEvent calls LayOut, which needs the controls that BuildControls makes next.
    resize(minimumSize());
    BuildControls();

    // The open label as it stands now, unsaved edits included, heads the list.
    Entry open;
    // Path stays empty, and that is the mark by which FollowOpenLabel and ReadListAgain know this
    // entry from those read from files.
    open.Label.Name = inputs_.OpenName;
    open.Label.Texts = inputs_.OpenTexts;
    if (inputs_.OpenStyle)
        open.Label.Style = *inputs_.OpenStyle;
    if (inputs_.Open)
        open.Label.Picture = SharedPictureOf(inputs_.Open->Picture());
    entries_.push_back(std::move(open));
    FillList(0);
    if (inputs_.Open) {
        // Connected only when there is a document, so FollowOpenLabel can use inputs_.Open without
        // testing it.
        connect(inputs_.Open, &LabelDocument::TextChanged, this, &SheetForm::FollowOpenLabel);
        connect(inputs_.Open, &LabelDocument::StyleChanged, this, &SheetForm::FollowOpenLabel);
        connect(inputs_.Open, &LabelDocument::PictureChanged, this, &SheetForm::FollowOpenLabel);
    }

    // Items go in by the order of sheets_, so a combo index is also an index into sheets_.
    for (const SheetStock& sheet : sheets_)
        SheetList->addItem(sheet.Name);
    const int remembered = RememberedSheet(inputs_.SettingsFile);
    // The remembered number counts from 1 and may come from a longer sheet file: 3 selects index 2
    // when there are five sheets, but falls back to index 0 when there are only two.
    SheetList->setCurrentIndex(remembered <= sheets_.size() ? remembered - 1 : 0);
    {
        // Without the block the change of index would call Refresh before a sheet and its start
        // position are set. SheetListClick below does the first full Refresh with the style
        // already in place.
        const QSignalBlocker block(StyleChoice);
        StyleChoice->setCurrentIndex(RememberedStyle(inputs_.SettingsFile, inputs_.Library));
    }
    // Called by hand because the combo's activated signal comes from the user's choice, not from
    // setCurrentIndex. With no sheets the index is -1 and the call returns at once.
    SheetListClick(SheetList->currentIndex());
    CentreOnScreen(this, FormWidth, FormHeight);
    KeepWindowPlace(this, QStringLiteral("SheetForm"));
}

// Makes each control once at its place for the form's smallest size, then connects the signals
// last, so that filling the controls here sets off none of the handlers.
void SheetForm::BuildControls()
{
    NewLabel(this, QStringLiteral("Label(0)"), tr("シート(&S)："), 120, 120, 1500, 255);
    SheetList = new QComboBox(this);
    SheetList->setObjectName(QStringLiteral("SheetList"));
    PlaceTwips(SheetList, 120, 390, 4200, 315);
    // The label is looked up by the object name given to it above, so the two strings must stay
    // the same. The buddy is what lets the label's Alt key move the focus to the combo.
    findChild<QLabel*>(QStringLiteral("Label(0)"))->setBuddy(SheetList);
    SheetComment = NewLabel(this, QStringLiteral("SheetComment"), QString(), 120, 780, 4200, 615);
    SheetComment->setWordWrap(true);
    SheetComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture = new SheetPicture(this);
    PlaceTwips(Picture, 120, 1440, 4200, 5280);
    // Two lines' room: a translation may be longer than the Japanese line.
    StartLabel = NewLabel(this, QStringLiteral("StartLabel"), QString(), 120, 6780, 4200, 510);
    StartLabel->setWordWrap(true);
    StartLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    NewLabel(this, QStringLiteral("Label(1)"), tr("印刷するラベル（ドロップでも追加）"), 4440, 120,
             3240, 255);
    LabelList = new QListWidget(this);
    LabelList->setObjectName(QStringLiteral("LabelList"));
    LabelList->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelList->setAcceptDrops(true);
    LabelList->viewport()->setAcceptDrops(true);
    // Qt delivers drag and drop events of a scrolling list to its viewport, not to the list
    // widget, so the filter has to sit there. eventFilter compares against the same viewport.
    LabelList->viewport()->installEventFilter(this);
    PlaceTwips(LabelList, 4440, 390, 3240, 2700);
    Add_Key = NewButton(this, QStringLiteral("Add_Key"), tr("追加(&A)"), 4440, 3180, 780);
    Remove_Key = NewButton(this, QStringLiteral("Remove_Key"), tr("削除(&D)"), 5260, 3180, 780);
    Up_Key = NewButton(this, QStringLiteral("Up_Key"), tr("上へ(&U)"), 6080, 3180, 780);
    Down_Key = NewButton(this, QStringLiteral("Down_Key"), tr("下へ(&W)"), 6900, 3180, 780);
    QLabel* countLabel = NewLabel(this, QStringLiteral("Label(2)"), tr("枚数(&N)："), 4440, 3690, 900, 255);
    CountBox = new QSpinBox(this);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setRange(1, MaxSheetLabelCount);
    PlaceTwips(CountBox, 5400, 3630, 1080, 345);
    countLabel->setBuddy(CountBox);
    QLabel* styleLabel = NewLabel(this, QStringLiteral("Label(3)"), tr("スタイル(&Y)："), 4440, 4140, 1500, 255);
    StyleChoice = new QComboBox(this);
    StyleChoice->setObjectName(QStringLiteral("StyleChoice"));
    // Row 0 stands for each label's own style. The library's styles follow as rows 1 to Count,
    // which makes a row number equal to its slot number; Refresh relies on that when it indexes
    // Slots.
    StyleChoice->addItem(tr("各ラベルのスタイル"));
    if (inputs_.Library) {
        for (int i = 1; i <= inputs_.Library->Count; ++i)
            StyleChoice->addItem(inputs_.Library->Slots[static_cast<std::size_t>(i)].Name);
    }
    PlaceTwips(StyleChoice, 4440, 4410, 3240, 315);
    styleLabel->setBuddy(StyleChoice);
    OutlineCheck = new QCheckBox(tr("枠も印刷(&O)"), this);
    OutlineCheck->setObjectName(QStringLiteral("OutlineCheck"));
    PlaceTwips(OutlineCheck, 4440, 4860, 3240, 315);
    PlanNote = NewLabel(this, QStringLiteral("PlanNote"), QString(), 4440, 5250, 3240, 1560);
    PlanNote->setWordWrap(true);
    PlanNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lies on exactly the same rectangle as Picture and starts hidden. ShowSheetFileNotes shows
    // one or the other, so a change of place or size must be made to both.
    SheetFileNote = NewLabel(this, QStringLiteral("SheetFileNote"), QString(), 120, 1440, 4200, 5280);
    SheetFileNote->setWordWrap(true);
    SheetFileNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SheetFileNote->setFrameShape(QFrame::StyledPanel);
    SheetFileNote->setMargin(TwipsToPixelsX(90));
    SheetFileNote->hide();
    Print_Key = NewButton(this, QStringLiteral("Print_Key"), tr("印刷(&P)"), 4440, 6900, 1500);
    Print_Key->setDefault(true);
    Close_Key = NewButton(this, QStringLiteral("Close_Key"), tr("閉じる(&C)"), 6180, 6900, 1500);

    NewLabel(this, QStringLiteral("Label(4)"), tr("印刷されるページ"), 7920, 120, 3600, 255);
    PreviewArea = new PageView(this);
    Preview = PreviewArea->Page();
    Preview->setObjectName(QStringLiteral("Preview"));
    PrevPage_Key = NewButton(this, QStringLiteral("PrevPage_Key"), tr("前(&B)"), 7920, 5520, 900);
    PageLabel = NewLabel(this, QStringLiteral("PageLabel"), QString(), 8880, 5565, 1680, 255);
    PageLabel->setAlignment(Qt::AlignCenter);
    NextPage_Key = NewButton(this, QStringLiteral("NextPage_Key"), tr("次(&X)"), 10620, 5520, 900);
    ZoomLabel = NewLabel(this, QStringLiteral("ZoomLabel"), tr("表示(&Z)："), 7920, 6000, 900, 255);
    Zoom_Choice = NewZoomChoice(PreviewArea, this);
    ZoomLabel->setBuddy(Zoom_Choice);
    // Comes after the last control is made, since it places PreviewArea and Zoom_Choice, which
    // have had no position until now.
    LayOut();

    // activated also fires when the same sheet is chosen again, which puts the start back to the
    // remembered position.
    connect(SheetList, &QComboBox::activated, this, &SheetForm::SheetListClick);
    connect(Picture, &SheetPicture::PositionClicked, this, &SheetForm::PictureClick);
    connect(LabelList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Showing the count of a newly chosen row is not an edit: unblocked, setValue would reach
        // CountChange and lay the whole job out again.
        const QSignalBlocker block(CountBox);
        if (row >= 0 && row < static_cast<int>(entries_.size()))
            CountBox->setValue(entries_[static_cast<std::size_t>(row)].Label.Count);
        // Row -1 means nothing is selected, and all four controls go off. With three entries, row
        // 0 can only move down and row 2 only up.
        Remove_Key->setEnabled(row >= 0);
        Up_Key->setEnabled(row > 0);
        Down_Key->setEnabled(row >= 0 && row + 1 < static_cast<int>(entries_.size()));
        CountBox->setEnabled(row >= 0);
    });
    connect(Add_Key, &QPushButton::clicked, this, &SheetForm::AddKeyClick);
    connect(Remove_Key, &QPushButton::clicked, this, &SheetForm::RemoveKeyClick);
    connect(Up_Key, &QPushButton::clicked, this, [this] { MoveKeyClick(-1); });
    connect(Down_Key, &QPushButton::clicked, this, [this] { MoveKeyClick(1); });
    connect(CountBox, &QSpinBox::valueChanged, this, &SheetForm::CountChange);
    connect(StyleChoice, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(OutlineCheck, &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(PrevPage_Key, &QPushButton::clicked, this, [this] { PageKeyClick(-1); });
    connect(NextPage_Key, &QPushButton::clicked, this, [this] { PageKeyClick(1); });
    connect(Print_Key, &QPushButton::clicked, this, &SheetForm::PrintKeyClick);
    connect(Close_Key, &QPushButton::clicked, this, &QDialog::reject);
}

void SheetForm::LayOut()
{
    // Laid out in twips for the form's own size; what the form is made larger by goes to the
    // preview, and the lines below it move down with the bottom edge.
    const int wider = std::max(0, PixelsToTwipsX(width()) - FormWidth);
    const int taller = std::max(0, PixelsToTwipsY(height()) - FormHeight);
    PlaceTwips(PreviewArea, 7920, 390, 3600 + wider, 5040 + taller);
    PreviewArea->Arrange();
    PlaceTwips(PrevPage_Key, 7920, 5520 + taller, 900, 345);
    PlaceTwips(PageLabel, 8880, 5565 + taller, 1680 + wider, 255);
    PlaceTwips(NextPage_Key, 10620 + wider, 5520 + taller, 900, 345);
    PlaceTwips(ZoomLabel, 7920, 6000 + taller, 900, 255);
    PlaceTwips(Zoom_Choice, 8880, 5955 + taller, 2640, 330);
    // The note takes the added height in the middle column, which keeps it clear of the print and
    // close buttons moving down beneath it.
    PlaceTwips(PlanNote, 4440, 5250, 3240, 1560 + taller);
    PlaceTwips(Print_Key, 4440, 6900 + taller, 1500, 345);
    PlaceTwips(Close_Key, 6180, 6900 + taller, 1500, 345);
}

void SheetForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

QString OpenLabelName(const QString& title)
{
    // The main window's texts: they were its own before the list followed the label.
    return title.isEmpty() ? QCoreApplication::translate("MainForm", "（開いているラベル）")
                           : QCoreApplication::translate("MainForm", "（開いているラベル）%1").arg(title);
}

// Replaces name, texts, style and picture but leaves Count alone, so the number of copies the user
// set survives an edit in the main window. If the open label has been removed from the list, no
// entry matches and nothing is brought back.
void SheetForm::FollowOpenLabel()
{
    for (Entry& entry : entries_) {
        if (!entry.Path.isEmpty())
            continue;
        entry.Label.Name = OpenLabelName(inputs_.Open->Text(Field_Title));
        entry.Label.Texts = inputs_.Open->Texts();
        entry.Label.Style = inputs_.Open->Style();
        entry.Label.Picture = SharedPictureOf(inputs_.Open->Picture());
    }
    FillList(LabelList->currentRow());
    Refresh();
}

void SheetForm::FillList(int selected)
{
    {
        // clear and setCurrentRow would otherwise report rows while the list is only partly
        // filled, and the handler would set the count box and buttons from them.
        const QSignalBlocker block(LabelList);
        LabelList->clear();
        for (const Entry& entry : entries_) {
            auto* item = new QListWidgetItem(QStringLiteral("%1 × %2").arg(entry.Label.Name).arg(entry.Label.Count), LabelList);
            item->setToolTip(entry.Path.isEmpty() ? entry.Label.Name : entry.Path);
        }
        // Keeps the selection on a row that exists: after the last of three entries is removed, a
        // wanted row 2 becomes 1, and an emptied list gives -1, which Qt takes as no selection.
        selected = std::min(selected, static_cast<int>(entries_.size()) - 1);
        LabelList->setCurrentRow(selected);
    }
    // Once the list is whole again: the count box and the buttons follow the row now chosen,
    // which a blocked signal would not tell them.
    emit LabelList->currentRowChanged(selected);
}

// A failure text takes the place of the sheet picture and locks the sheet choice; an empty one
// brings them back. Problems leave the form usable: they are kept in fileProblems_, because
// Refresh writes PlanNote anew each time and has to put them in again.
void SheetForm::ShowSheetFileNotes(const QString& failure, const QString& problems)
{
    // A box's line ends; the label breaks its lines itself.
    const auto lines = [](QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    SheetFileNote->setText(lines(failure));
    SheetFileNote->setVisible(!failure.isEmpty());
    Picture->setVisible(failure.isEmpty());
    StartLabel->setVisible(failure.isEmpty());
    SheetList->setEnabled(failure.isEmpty() && !sheets_.isEmpty());
    fileProblems_ = lines(problems);
    Refresh();
}

void SheetForm::SheetListClick(int index)
{
    if (index < 0 || index >= sheets_.size())
        return;
    const SheetStock& sheet = sheets_[index];
    SheetComment->setText(sheet.Comment);
    // used_ keeps the remembered start for the picture's used positions, while job_.Start may be
    // moved by a click. Refresh changes neither, so the chosen start outlasts edits to the list.
    used_ = RememberedStart(inputs_.SettingsFile, index + 1, sheet);
    job_.Start = used_;
    page_ = 0;
    Refresh();
}

void SheetForm::PictureClick(int position)
{
    // Positions count from 1, so the size itself is a valid position. used_ is left alone, which
    // allows a start before the remembered one.
    if (position < 1 || position > job_.Sheet.Positions.size())
        return;
    job_.Start = position;
    page_ = 0;
    Refresh();
}

bool SheetForm::AddFile(const QString& path)
{
    // On failure the list stays as it was. The starting style must be the one ReadListAgain uses,
    // or the label printed could differ from the one previewed.
    SheetLabelFileRead read = ReadSheetLabelFile(path, NewLabelStyle(inputs_.Library));
    if (!read.Ok) {
        Platform().MessageBox(tr("「%1」を加えられませんでした．\r\n%2").arg(ShownPath(path), read.Reason), MsgButtons::Ok, 1,
                              MsgIcon::Exclamation);
        return false;
    }
    Entry entry;
    entry.Path = path;
    // The list shows the bare file name; FillList puts the full path in the tooltip, which tells
    // files of one name in different folders apart.
    entry.Label.Name = QFileInfo(path).fileName();
    entry.Label.Texts = std::move(read.Texts);
    entry.Label.Style = std::move(read.Style);
    entry.Label.Picture = SharedPictureOf(read.Picture);
    entries_.push_back(std::move(entry));
    FillList(static_cast<int>(entries_.size()) - 1);
    Refresh();
    return true;
}

void SheetForm::AddKeyClick()
{
    // Several files at once, as a drop on the list takes them; each is added in the order
    // chosen, and one that cannot be read is named without holding up the others.
    const QStringList paths = Platform().ChooseFiles(tr("印刷するラベルの追加"), OpenLabelFilter());
    for (const QString& path : paths)
        AddFile(path);
}

void SheetForm::RemoveKeyClick()
{
    const int row = LabelList->currentRow();
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return;
    entries_.erase(entries_.begin() + row);
    // The entry after the removed one has slid into its row and becomes the selected one, so
    // pressing the button repeatedly removes entries downwards. Removing the last row selects the
    // one above it.
    FillList(row);
    Refresh();
}

void SheetForm::MoveKeyClick(int step)
{
    const int row = LabelList->currentRow();
    const int to = row + step;
    // Guards both ends: row 0 with step -1 gives -1, and the last row with step 1 gives the size
    // of the list. An unselected list has row -1, which a step of 1 would otherwise turn into a
    // valid 0.
    if (row < 0 || to < 0 || to >= static_cast<int>(entries_.size()))
        return;
    std::swap(entries_[static_cast<std::size_t>(row)], entries_[static_cast<std::size_t>(to)]);
    FillList(to);
    Refresh();
}

void SheetForm::CountChange(int count)
{
    const int row = LabelList->currentRow();
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return;
    entries_[static_cast<std::size_t>(row)].Label.Count = std::clamp(count, 1, MaxSheetLabelCount);
    // Rewrites this one row instead of calling FillList, so the list is not rebuilt and the count
    // box not set again while the user is working in it. The text has to keep the form FillList
    // gives it.
    LabelList->item(row)->setText(QStringLiteral("%1 × %2").arg(entries_[static_cast<std::size_t>(row)].Label.Name).arg(count));
    Refresh();
}

void SheetForm::PageKeyClick(int step)
{
    const int to = page_ + step;
    if (to < 0 || to >= run_.Pages.size())
        return;
    page_ = to;
    Refresh();
}

// Gives the preview a function that looks the page up in job_ and run_ when it is called, not when
// it is made. The range is therefore tested inside it, and a page that no longer exists draws
// nothing. It holds this, so it must not be called once the form is gone.
PageDrawing SheetForm::PageDrawingOf(int page) const
{
    return [this, page](DrawingSurface& surface) {
        if (page < 0 || page >= run_.Pages.size())
            return DrawResult{};
        return DrawSheetPage(job_, run_.Pages[page], surface).Draw;
    };
}

// The one place where job_ is filled from the controls and run_ is laid out. Whatever changes
// entries_, job_.Start or page_ must call it afterwards, or preview and print would still follow
// the old values.
void SheetForm::Refresh()
{
    const int index = SheetList->currentIndex();
    if (index >= 0 && index < sheets_.size())
        job_.Sheet = sheets_[index];
    job_.Labels.clear();
    for (const Entry& entry : entries_)
        job_.Labels.push_back(entry.Label);
    // Points into the library rather than copying, so the library has to outlive job_. Row 0 gives
    // null, which leaves each label its own style.
    job_.StyleForAll = StyleChoice->currentIndex() > 0 && inputs_.Library
                           ? &inputs_.Library->Slots[static_cast<std::size_t>(StyleChoice->currentIndex())]
                           : nullptr;
    job_.Library = inputs_.Library;
    job_.Offset = inputs_.Offset;
    job_.Outline = OutlineCheck->isChecked();
    job_.Origin = QPoint();
    run_ = LayoutSheetJob(job_);
    // Fewer labels can leave page_ past the end: on the fifth page (4), a run shrunk to two pages
    // moves it to 1. With no pages the upper bound would be -1, so it is held at 0.
    page_ = std::clamp(page_, 0, std::max<int>(0, static_cast<int>(run_.Pages.size()) - 1));

    // Only the first page counts here, since the picture shows the sheet on which the chosen start
    // applies.
    const int filled = run_.Pages.isEmpty() ? 0 : static_cast<int>(run_.Pages.first().Placements.size());
    Picture->ShowSheet(job_.Sheet, used_, job_.Start, filled);
    StartLabel->setText(tr("開始位置：%1（クリックで変更．灰色は使用済み）").arg(job_.Start));
    QStringList notes = SheetPlanNotes(job_, run_);
    if (!fileProblems_.isEmpty())
        notes.prepend(fileProblems_);
    PlanNote->setText(notes.join(QStringLiteral("\n")));
    // A message from SheetFileProblemsMessage can run to twelve lines: its heading, ten problems
    // and the count of the rest. The tooltip gives them in full beside the fixed room of the note.
    PlanNote->setToolTip(fileProblems_);
    const QSize paper(job_.Sheet.PaperWidth, job_.Sheet.PaperHeight);
    if (run_.Pages.isEmpty()) {
        Preview->ShowPage(paper, nullptr);
        PageLabel->setText(tr("0 / 0 ページ"));
    } else {
        // Drawing the preview also tells what would go wrong on paper: texts that were cut are
        // named beside the page number, and a failed drawing gives its reason in the tooltip.
        const DrawResult drawn = Preview->ShowPage(paper, PageDrawingOf(page_));
        const QString cut = CutTextsMessage(drawn);
        PageLabel->setText(tr("%1 / %2 ページ").arg(page_ + 1).arg(run_.Pages.size()) + (cut.isEmpty() ? QString() : tr("　") + cut));
        Preview->setToolTip(drawn.Ok ? QString() : DrawFailureMessage(drawn));
    }
    PrevPage_Key->setEnabled(page_ > 0);
    NextPage_Key->setEnabled(page_ + 1 < run_.Pages.size());
    Print_Key->setEnabled(!run_.Pages.isEmpty());
}

// The list's files are read again just before printing: one removed or spoilt since it was
// added is named, and nothing is printed.
bool SheetForm::ReadListAgain()
{
    for (Entry& entry : entries_) {
        // The open label has no file to read; FollowOpenLabel keeps it up to date.
        if (entry.Path.isEmpty())
            continue;
        SheetLabelFileRead read = ReadSheetLabelFile(entry.Path, NewLabelStyle(inputs_.Library));
        if (!read.Ok) {
            Platform().MessageBox(tr("「%1」を読み込めませんでした．何も印刷していません．\r\n%2").arg(ShownPath(entry.Path), read.Reason),
                                  MsgButtons::Ok, 1, MsgIcon::Exclamation);
            return false;
        }
        entry.Label.Texts = std::move(read.Texts);
        entry.Label.Style = std::move(read.Style);
        entry.Label.Picture = SharedPictureOf(read.Picture);
    }
    // The entries were changed, not job_. Without this step PrintKeyClick would test and print the
    // labels as they stood before the files were read again.
    Refresh();
    return true;
}

void SheetForm::PrintKeyClick()
{
    if (!ReadListAgain())
        return;
    // A style that runs onto the stickers beside is printed only when the user says so.
    if (SheetRunOverflows(run_) &&
        Platform().MessageBox(tr("%1．\r\nこのまま印刷しますか？").arg(OverflowWarning()), MsgButtons::YesNo, 2, MsgIcon::Exclamation) !=
            MsgAnswer::Yes)
        return;
    // When printing does not succeed the form stays open and nothing is remembered, so the start
    // position does not move past stickers that are still unused.
    if (!PrintSheetJob(job_))
        return;
    const int sheet = SheetList->currentIndex() + 1;
    RememberSheet(inputs_.SettingsFile, sheet);
    RememberStyle(inputs_.SettingsFile, StyleChoice->currentIndex(), inputs_.Library);
    // Saved under the sheet's number from 1, the same number SheetListClick passes to
    // RememberedStart, so the next job on this sheet starts where this run ended.
    RememberNextPosition(inputs_.SettingsFile, sheet, job_.Sheet, run_.NextPosition);
    accept();
}

bool SheetForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LabelList->viewport()) {
        const auto labelFiles = [](const QMimeData* data) {
            QStringList paths;
            if (data) {
                for (const QUrl& url : data->urls()) {
                    // Web addresses and files of other kinds are left out one by one: of three
                    // dropped items with one foreign file among them, the other two are still
                    // added.
                    if (url.isLocalFile() && LabelFileKindOf(url.toLocalFile()) != LabelFileKind::Other)
                        paths << url.toLocalFile();
                }
            }
            return paths;
        };
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // One cast serves both events because QDragEnterEvent derives from QDragMoveEvent.
            // Returning true keeps the list's own drag handling from refusing the files
            // afterwards; a drag with no label file goes on to the base class.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!labelFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = labelFiles(drop->mimeData());
            if (!paths.isEmpty()) {
                drop->acceptProposedAction();
                // Each file goes through AddFile, as with the add button, so an unreadable one is
                // named and the rest are still added in the order dropped.
                for (const QString& path : paths)
                    AddFile(path);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
