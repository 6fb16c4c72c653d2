#include "editor/StyleEditor.h"

#include "core/Document.h"
#include "core/LabelDocument.h"
#include "core/LibraryChanges.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorPanel.h"
#include "editor/StyleEditModel.h"
#include "editor/UserStyleLibrary.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace {

// What the canvas shows where the label's texts are empty.
LabelTexts PreviewTexts(const LabelDocument& label)
{
    // Not kept in a static: the texts follow the language the catalogue was loaded for.
    const QStringList samples = {
        QCoreApplication::translate("StyleEditor", "アルバムのタイトル"),
        QCoreApplication::translate("StyleEditor", "サブタイトル"),
        QStringLiteral("74:00"),
        QStringLiteral("CD"),
        QCoreApplication::translate("StyleEditor", "アーティスト"),
        QCoreApplication::translate("StyleEditor", "01 一曲目\r\n02 二曲目\r\n03 三曲目"),
        QCoreApplication::translate("StyleEditor", "04 四曲目\r\n05 五曲目"),
        QCoreApplication::translate("StyleEditor", "06 六曲目")};
    LabelTexts texts = label.Texts();
    for (int i = 0; i < LabelFieldCount; ++i)
        if (texts[i].isEmpty())
            texts[i] = samples[i];
    return texts;
}

// A tool bar button takes no focus, so a field typed in is still open when it is pressed:
// the field is applied first, and the command works on the style as the user sees it.
QAction* Command(QToolBar* bar, EditorPanel* panel, const QString& caption, const QString& name,
                 const std::function<void()>& run)
{
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, bar, [panel, run] {
        if (panel->Commit())
            run();
    });
    return a;
}

}  // namespace

StyleEditor::StyleEditor(const LabelStyle& style, int index, const LabelDocument& label, QWidget* parent)
    : QMainWindow(parent), model_(new StyleEditModel(style, this)), index_(index), asOpened_(style)
{
    setObjectName(QStringLiteral("StyleEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    canvas_ = new EditorCanvas(*model_, this);
    canvas_->SetTexts(PreviewTexts(label));
    // Typing in the main window reaches the canvas at once.
    connect(&label, &LabelDocument::TextChanged, this, [this, &label] { canvas_->SetTexts(PreviewTexts(label)); });
    canvas_->SetPictures(PicturesFor(label.Picture()));
    connect(&label, &LabelDocument::PictureChanged, this, [this, &label] { canvas_->SetPictures(PicturesFor(label.Picture())); });
    connect(&StyleLibraryChanges(), &LibraryChanges::Changed, this, &StyleEditor::FollowLibrary);
    panel_ = new EditorPanel(*model_, this);
    connect(panel_, &EditorPanel::PendingChanged, this, &StyleEditor::UpdateCaption);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("CanvasScroll"));
    scroll->setWidget(canvas_);
    scroll->setBackgroundRole(QPalette::Dark);
    // The properties are taller than a small screen: they scroll, so the window can be as low
    // as the screen and every row of them still be reached.
    auto* properties = new QScrollArea(this);
    properties->setObjectName(QStringLiteral("PanelScroll"));
    properties->setWidget(panel_);
    properties->setWidgetResizable(true);
    properties->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    properties->setFrameShape(QFrame::NoFrame);
    properties->setMinimumWidth(panel_->minimumSizeHint().width() + properties->verticalScrollBar()->sizeHint().width());
    auto* split = new QSplitter(this);
    split->addWidget(scroll);
    split->addWidget(properties);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    BuildActions();
    connect(&model_->Undo(), &QUndoStack::cleanChanged, this, &StyleEditor::UpdateCaption);
    UpdateCaption();
    FitScreen();
    // Most of the width goes to the label.
    split->setSizes({width() - properties->minimumWidth(), properties->minimumWidth()});
    // Commands longer than the window is wide (English ones are) get a second row, rather
    // than hiding behind the tool bar's overflow arrow.
    const auto* tools = findChild<QToolBar*>(QStringLiteral("EditorTools"));
    auto* view = findChild<QToolBar*>(QStringLiteral("ViewTools"));
    if (tools->sizeHint().width() + view->sizeHint().width() > width())
        insertToolBarBreak(view);
    KeepWindowPlace(this, QStringLiteral("StyleEditor"));
}

StyleEditor::~StyleEditor()
{
    // The model goes with the window's children and clears its undo stack on the way, which
    // announces a change of the clean state: by then there is no window left to caption.
    disconnect(&model_->Undo(), nullptr, this, nullptr);
}

void StyleEditor::BuildActions()
{
    QToolBar* bar = addToolBar(tr("編集"));
    bar->setObjectName(QStringLiteral("EditorTools"));
    const auto add = [this](ElementKind kind) {
        if (!model_->Add(kind, QPoint(300, 300)))
            Platform().MessageBox(tr("一つのスタイルに置ける図形と文字は %1 個までです．").arg(MaxElements), MsgButtons::Ok, 1,
                                  MsgIcon::Exclamation);
    };
    Command(bar, panel_, tr("線"), QStringLiteral("AddLine"), [add] { add(Kind_LIN); });
    Command(bar, panel_, tr("四角"), QStringLiteral("AddBox"), [add] { add(Kind_BOX); });
    Command(bar, panel_, tr("円"), QStringLiteral("AddCircle"), [add] { add(Kind_CIR); });
    Command(bar, panel_, tr("文字"), QStringLiteral("AddText"), [add] { add(Kind_TEX); });
    Command(bar, panel_, tr("画像"), QStringLiteral("AddPicture"), [add] { add(Kind_PIC); });
    bar->addSeparator();
    Command(bar, panel_, tr("削除"), QStringLiteral("DeleteElements"), [this] { model_->DeleteSelection(); });
    Command(bar, panel_, tr("複製"), QStringLiteral("Duplicate"), [this] { model_->DuplicateSelection(); });
    Command(bar, panel_, tr("最前面へ"), QStringLiteral("ToFront"), [this] { model_->BringToFront(); });
    Command(bar, panel_, tr("最背面へ"), QStringLiteral("ToBack"), [this] { model_->SendToBack(); });
    bar->addSeparator();
    // The captions stay as they are and the step they would take goes into the tool tip: a
    // caption that grew with the step's name would push the last commands of the tool bars
    // behind the overflow arrow.
    QUndoStack& stack = model_->Undo();
    const auto stepAction = [bar](const QString& caption, bool canStep, const QString& step) {
        QAction* a = bar->addAction(caption);
        a->setEnabled(canStep);
        a->setToolTip(step.isEmpty() ? caption : caption + QLatin1Char(' ') + step);
        return a;
    };
    QAction* undo = stepAction(tr("元に戻す"), stack.canUndo(), stack.undoText());
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo, &QAction::triggered, this, [this, &stack] {
        if (panel_->Commit())
            stack.undo();
    });
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, undo, [undo](const QString& step) {
        undo->setToolTip(step.isEmpty() ? undo->text() : undo->text() + QLatin1Char(' ') + step);
    });
    QAction* redo = stepAction(tr("やり直し"), stack.canRedo(), stack.redoText());
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(redo, &QAction::triggered, this, [this, &stack] {
        if (panel_->Commit())
            stack.redo();
    });
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::redoTextChanged, redo, [redo](const QString& step) {
        redo->setToolTip(step.isEmpty() ? redo->text() : redo->text() + QLatin1Char(' ') + step);
    });
    bar = addToolBar(tr("表示と保存"));
    bar->setObjectName(QStringLiteral("ViewTools"));
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("Zoom"));
    for (int percent : {100, 150, 200, 300, 400, 600, 800})
        zoom_->addItem(QStringLiteral("%1 %").arg(percent), percent);
    zoom_->setCurrentIndex(2);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { canvas_->SetZoom(zoom_->currentData().toInt()); });
    bar->addWidget(zoom_);
    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("Mode"));
    mode_->addItem(tr("普通紙"), Mode_PlainPaper);
    mode_->addItem(tr("シール"), Mode_Sticker);
    connect(mode_, &QComboBox::currentIndexChanged, this,
            [this] { canvas_->SetMode(static_cast<PrintMode>(mode_->currentData().toInt())); });
    bar->addWidget(mode_);
    auto* snap = new QCheckBox(tr("グリッドに合わせる"), this);
    snap->setObjectName(QStringLiteral("Snap"));
    snap->setChecked(true);
    connect(snap, &QCheckBox::toggled, this, [this](bool on) { canvas_->SetSnap(on); });
    bar->addWidget(snap);
    bar->addSeparator();
    Command(bar, panel_, tr("保存"), QStringLiteral("SaveStyle"), [this] { Save(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Command(bar, panel_, tr("名前の変更"), QStringLiteral("RenameStyle"), [this] {
        if (const std::optional<QString> name = Platform().AskText(tr("名前の変更"), tr("スタイルの名前"), model_->Style().Name))
            Rename(*name);
    });
    Command(bar, panel_, tr("スタイルの削除"), QStringLiteral("DeleteStyle"), [this] { DeleteStyle(); });
}

void StyleEditor::UpdateCaption()
{
    const QString name = model_->Style().Name.isEmpty() ? tr("新しいスタイル") : model_->Style().Name;
    setWindowTitle(tr("スタイルの編集 - %1%2").arg(name, Modified() ? QStringLiteral(" *") : QString()));
}

bool StyleEditor::Modified() const { return model_->Modified() || panel_->Pending(); }

void StyleEditor::FitScreen()
{
    // As large as the editor likes to be, but never beyond the screen it opens on, frame and
    // task bars left out.
    QSize size(1000, 700);
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        const QSize frame = frameGeometry().size() - geometry().size();
        size = size.boundedTo(free.size() - frame);
    }
    resize(size);
}

void StyleEditor::FollowLibrary()
{
    // A new style stays new; a library style is found where it stands now, or, gone from the
    // library, is saved as a new one rather than over whatever took its number.
    if (index_ >= 1)
        index_ = WhereStyleStands(App().Styles, index_, asOpened_);
}

bool StyleEditor::Save()
{
    // What is being typed is part of the style the user saves.
    if (!panel_->Commit())
        return false;
    int written = 0;
    if (!ChangeUserLibrary(model_->Style(), index_, LibraryChange::Write, &written, &asOpened_))
        return false;
    index_ = written;
    asOpened_ = App().Styles.Slots[static_cast<std::size_t>(written)];
    model_->MarkSaved();
    UpdateCaption();
    return true;
}

bool StyleEditor::Rename(const QString& name)
{
    auto changed = std::make_unique<LabelStyle>(model_->Style());
    changed->Name = name;
    QString why;
    if (!model_->SetStyle(*changed, tr("名前の変更"), &why))
        return false;
    return Save();
}

bool StyleEditor::DeleteStyle()
{
    if (index_ < 1) {
        panel_->Refresh();
        model_->MarkSaved();
        close();
        return true;
    }
    if (Platform().MessageBox(tr("スタイル「%1」をスタイル定義ファイルから削除しますか？").arg(model_->Style().Name),
                              MsgButtons::OkCancel, 2, MsgIcon::Exclamation) != MsgAnswer::Ok)
        return false;
    if (!ChangeUserLibrary(model_->Style(), index_, LibraryChange::Remove, nullptr, &asOpened_))
        return false;
    panel_->Refresh();
    model_->MarkSaved();
    close();
    return true;
}

bool StyleEditor::ConfirmClose()
{
    // A value typed and not yet applied is a change like any other; one that is refused keeps
    // the window open, with the reason told.
    if (!panel_->Commit())
        return false;
    if (!model_->Modified())
        return true;
    switch (Platform().MessageBox(tr("スタイルへの変更を保存しますか？"), MsgButtons::YesNoCancel, 1, MsgIcon::Exclamation)) {
    case MsgAnswer::Yes:
        return Save();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void StyleEditor::closeEvent(QCloseEvent* event)
{
    if (ConfirmClose())
        event->accept();
    else
        event->ignore();
}

StyleEditor* OpenStyleEditor(QWidget* owner, int index, bool asNew, const LabelDocument& label)
{
    const StyleTable& styles = App().Styles;
    auto style = std::make_unique<LabelStyle>();
    if (index >= 1 && index <= styles.Count)
        *style = styles.Slots[static_cast<std::size_t>(index)];
    if (asNew && index >= 1)
        style->Name = QCoreApplication::translate("StyleEditor", "%1 のコピー").arg(style->Name);
    auto* editor = new StyleEditor(*style, asNew ? 0 : index, label, owner);
    editor->setWindowFlag(Qt::Window);
    editor->show();
    return editor;
}

void StyleEditorCommand(QWidget* owner, const LabelDocument& label)
{
    QDialog chooser(owner);
    chooser.setWindowTitle(QCoreApplication::translate("StyleEditor", "スタイルの編集"));
    auto* layout = new QVBoxLayout(&chooser);
    layout->addWidget(new QLabel(QCoreApplication::translate("StyleEditor", "編集するスタイルを選んで下さい．"), &chooser));
    auto* list = new QListWidget(&chooser);
    list->addItem(QCoreApplication::translate("StyleEditor", "（新しい空のスタイル）"));
    const StyleTable& styles = App().Styles;
    for (int i = 1; i <= styles.Count; ++i)
        list->addItem(QStringLiteral("%1: %2").arg(i).arg(styles.Slots[static_cast<std::size_t>(i)].Name));
    list->setCurrentRow(styles.Count >= 1 ? 1 : 0);
    layout->addWidget(list);
    auto* copy = new QCheckBox(QCoreApplication::translate("StyleEditor", "選んだスタイルをもとに新しいスタイルを作る"), &chooser);
    layout->addWidget(copy);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &chooser);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &chooser, &QDialog::accept);
    layout->addWidget(buttons);
    if (Platform().RunDialog(chooser) != QDialog::Accepted)
        return;
    OpenStyleEditor(owner, list->currentRow(), copy->isChecked(), label);
}

bool ConfirmCloseStyleEditors()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* editor = qobject_cast<StyleEditor*>(window);
        if (editor && editor->isVisible() && !editor->ConfirmClose())
            return false;
    }
    return true;
}
