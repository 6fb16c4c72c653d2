/*
 * Runs the controls for the looks of the one selected element: line and fill colour, text flow,
 * picture fit, alignment and file. A user's change goes through Set to the model, which may refuse
 * it with a reason; the user is then told and the controls are read back. In the other direction
 * the model's Changed signal calls Refresh, which fills the controls while refreshing_ blocks them
 * from writing back. The picture file name differs in being held as pending while typed, until
 * editing finishes, Commit applies it or Refresh drops it.
 */
#include "editor/ElementLooks.h"

#include "core/ElementColour.h"
#include "core/LabelModel.h"
#include "core/Numbers.h"
#include "core/Picture.h"
#include "core/TextBox.h"
#include "editor/StyleEditModel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A small square of the colour, or the word for none.
void ShowColour(QPushButton* button, std::optional<Rgb> colour)
{
    // Refresh also passes no colour for a row the selected element does not have, so a disabled
    // row drops its old swatch.
    if (colour) {
        QPixmap swatch(24, 14);
        swatch.fill(QColor(colour->Red, colour->Green, colour->Blue));
        button->setIcon(QIcon(swatch));
        button->setText(ColourText(*colour));
    } else {
        button->setIcon(QIcon());
        button->setText(QCoreApplication::translate("ElementLooks", "黒（指定なし）"));
    }
}

// Each entry carries its stored value as item data. Handlers and Refresh go by that data, not by
// the position: the left alignment is entry 0 but stands for -1.
QComboBox* Choices(QWidget* parent, const QString& name, const QList<QPair<QString, int>>& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const auto& [text, value] : items)
        box->addItem(text, value);
    return box;
}

// A fraction is cut off and text that is no number gives 0, so Refresh always has a value to look
// up.
int Whole(const StyleElement& e, int value) { return static_cast<int>(StrictNumber(e.Values[static_cast<std::size_t>(value)]).value_or(0.0)); }

}  // namespace

// Builds the rows in the given form, connects them and fills them once from the model. The combo
// boxes are connected only after their entries are in, because adding the first entry to an empty
// one already changes its current index.
ElementLooks::ElementLooks(StyleEditModel& model, QFormLayout* form, QWidget* owner)
    : QObject(owner), model_(model), owner_(owner)
{
    Line_ = AddColourRow(form, QStringLiteral("LineColour"), false);
    Fill_ = AddColourRow(form, QStringLiteral("FillColour"), true);
    Fill_.Name->setText(tr("塗りの色"));

    Flow_ = Choices(owner_, QStringLiteral("TextFlow"),
                    {{tr("一行のまま縮める"), int(TextFlow::Shrink)}, {tr("折り返す"), int(TextFlow::Wrap)},
                     {tr("曲目の表にする"), int(TextFlow::Table)}});
    FlowName_ = new QLabel(tr("文字の流し方"), owner_);
    form->addRow(FlowName_, Flow_);
    connect(Flow_, &QComboBox::currentIndexChanged, this, &ElementLooks::SetFlow);

    Fit_ = Choices(owner_, QStringLiteral("PictureFit"), {{tr("枠を埋める（はみ出しは切る）"), 0}, {tr("全体を枠に収める"), 1}});
    AlignX_ = Choices(owner_, QStringLiteral("PictureAlignX"), {{tr("左"), -1}, {tr("中央"), 0}, {tr("右"), 1}});
    AlignY_ = Choices(owner_, QStringLiteral("PictureAlignY"), {{tr("上"), -1}, {tr("中央"), 0}, {tr("下"), 1}});
    form->addRow(tr("画像の合わせ方"), Fit_);
    form->addRow(tr("横の位置"), AlignX_);
    form->addRow(tr("縦の位置"), AlignY_);
    connect(Fit_, &QComboBox::currentIndexChanged, this, [this] { Set(5, QString::number(Fit_->currentData().toInt())); });
    connect(AlignX_, &QComboBox::currentIndexChanged, this, [this] { Set(6, QString::number(AlignX_->currentData().toInt())); });
    connect(AlignY_, &QComboBox::currentIndexChanged, this, [this] { Set(7, QString::number(AlignY_->currentData().toInt())); });

    Source_ = new QLineEdit(owner_);
    Source_->setObjectName(QStringLiteral("PictureSource"));
    Source_->setPlaceholderText(tr("ラベルの画像"));
    ChooseSource_ = new QPushButton(tr("選ぶ..."), owner_);
    ChooseSource_->setObjectName(QStringLiteral("ChoosePicture"));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(Source_);
    sourceRow->addWidget(ChooseSource_);
    form->addRow(tr("画像ファイル"), sourceRow);
    // textEdited fires for typing only, not for setText, so filling the field in Refresh does not
    // mark it as pending.
    connect(Source_, &QLineEdit::textEdited, this, [this] { SetPending(true); });
    connect(Source_, &QLineEdit::editingFinished, this, &ElementLooks::ApplySource);
    connect(ChooseSource_, &QPushButton::clicked, this, &ElementLooks::ChoosePictureFile);
    PictureRows_ = {Fit_, AlignX_, AlignY_, Source_, ChooseSource_};
    connect(&model_, &StyleEditModel::Changed, this, &ElementLooks::Refresh);
    Refresh();
}

// The one builder serves both colours: `fill` is captured by the two click handlers and decides
// which colour they change. The label starts as the line's; the constructor renames it for the
// fill.
ElementLooks::ColourRow ElementLooks::AddColourRow(QFormLayout* form, const QString& objectName, bool fill)
{
    ColourRow row;
    row.Choose = new QPushButton(owner_);
    row.Choose->setObjectName(objectName);
    row.Clear = new QPushButton(tr("なし"), owner_);
    row.Clear->setObjectName(QStringLiteral("No") + objectName);
    row.Name = new QLabel(tr("線の色"), owner_);
    auto* line = new QHBoxLayout;
    line->addWidget(row.Choose, 1);
    line->addWidget(row.Clear);
    form->addRow(row.Name, line);
    connect(row.Choose, &QPushButton::clicked, this, [this, fill] { ChooseColour(fill); });
    connect(row.Clear, &QPushButton::clicked, this, [this, fill] { ClearColour(fill); });
    return row;
}

// Gives -1 both for no selection and for several elements, so these controls edit nothing unless
// exactly one element is selected.
int ElementLooks::Current() const { return model_.Selection().size() == 1 ? model_.Selection().first() : -1; }

void ElementLooks::ChooseColour(bool fill)
{
    const int i = Current();
    if (i < 0)
        return;
    const StyleElement& e = model_.Element(i);
    const std::optional<Rgb> now = fill ? FillColourOf(e) : LineColourOf(e);
    const QString title = fill ? tr("塗りの色") : e.Kind == Kind_TEX ? tr("文字の色") : tr("線の色");
    // A box without a fill starts from white, anything else without a colour from black.
    const Rgb start = now ? *now : (fill ? Rgb{255, 255, 255} : Rgb{});
    // Without a chosen colour nothing may be passed on, since SetColour takes an empty colour as
    // the order to remove the present one.
    if (const std::optional<Rgb> chosen = Platform().ChooseColour(title, start))
        SetColour(fill, chosen);
}

void ElementLooks::ClearColour(bool fill) { SetColour(fill, std::nullopt); }

// The colour is first put into a copy of the element, and only the one value that holds it is then
// sent through Set. The model's own element is therefore not touched before the model has agreed.
// A negative index means that this kind has no such colour.
void ElementLooks::SetColour(bool fill, std::optional<Rgb> colour)
{
    const int i = Current();
    if (i < 0)
        return;
    StyleElement changed = model_.Element(i);
    const int value = fill ? FillColourValue(changed.Kind) : LineColourValue(changed.Kind);
    if (value < 0)
        return;
    if (fill)
        SetFillColour(changed, colour);
    else
        SetLineColour(changed, colour);
    Set(value, changed.Values[static_cast<std::size_t>(value)]);
}

void ElementLooks::SetFlow()
{
    const int i = Current();
    if (refreshing_ || i < 0)
        return;
    const QString value8 = model_.Element(i).Values[8];
    const QString part = TextBoxPart(value8);
    const std::optional<TextBox> box = ReadTextBox(part);
    if (!box)
        return;
    // The box's numbers stay as they are written; only the letter after them changes.
    QString numbers = part;
    // Stops at the last digit, so "1000x400" followed by a flow letter loses just that letter and
    // keeps the x between the numbers.
    while (!numbers.isEmpty() && numbers.back().isLetter())
        numbers.chop(1);
    const QString flow = TextFlowLetter(static_cast<TextFlow>(Flow_->currentData().toInt()));
    // Value 8 of a text holds both the box and the colour; the colour part has to be joined on
    // again or changing the flow would lose it.
    Set(8, JoinTextValue(numbers + flow, TextColourPart(value8)));
}

void ElementLooks::ChoosePictureFile()
{
    const int i = Current();
    if (i < 0)
        return;
    CommonDialog dialog;
    dialog.Filter = tr("画像 (*.jpg;*.jpeg;*.png)") + QStringLiteral("|*.jpg;*.jpeg;*.png");
    dialog.FilterIndex = 1;
    if (dialog.ShowOpen() != 0 || dialog.FileName.isEmpty())
        return;
    // Named against the style library's folder, where the renderer looks for it, when it lies
    // there; elsewhere by its whole path.
    const QString folder = PicturesFor(QByteArray()).Folder;
    QString name = QFileInfo(dialog.FileName).absoluteFilePath();
    if (!folder.isEmpty()) {
        // With the folder /styles, /styles/img/a.png becomes "img/a.png", while /other/a.png would
        // give "../other/a.png" and so keeps its whole path. On Windows a file on another drive
        // comes back as an absolute path anyway.
        const QString relative = QDir(folder).relativeFilePath(name);
        if (!relative.startsWith(QLatin1String("..")))
            name = relative;
    }
    Set(8, name);
}

void ElementLooks::ApplySource()
{
    SetPending(false);
    const int i = Current();
    // The kind is checked because value 8 means something else elsewhere: in a text it holds the
    // box and the colour, which a file name would overwrite.
    if (i >= 0 && model_.Element(i).Kind == Kind_PIC)
        Set(8, Source_->text().trimmed());
}

bool ElementLooks::Commit()
{
    if (!pending_)
        return true;
    // Success is judged by the refusal count, which Set raises only when the model gives a reason.
    // Applying with nothing selected therefore still counts as done.
    const int before = refusals_;
    ApplySource();
    return refusals_ == before;
}

// Signals real changes only, so the repeated calls from Refresh and ApplySource stay silent when
// nothing was pending.
void ElementLooks::SetPending(bool on)
{
    if (pending_ == on)
        return;
    pending_ = on;
    emit PendingChanged();
}

bool ElementLooks::Set(int value, const QString& text)
{
    // Refresh sets combo box indexes, which fires the same handlers as a user's choice; without
    // this check, showing an element would write its values back to the model.
    if (refreshing_ || Current() < 0)
        return false;
    QString why;
    if (model_.SetValue(Current(), value, text, &why))
        return true;
    if (!why.isEmpty()) {
        ++refusals_;
        Platform().MessageBox(why, MsgButtons::Ok, 1, MsgIcon::Exclamation);
        // The refused value is still in the control at this point; reading the model again puts
        // the valid one back.
        Refresh();
    }
    return false;
}

// Takes the selected element into the controls and disables those that do not apply to its kind.
// Typed text not yet applied is dropped, so whoever wants to keep it has to call Commit first.
void ElementLooks::Refresh()
{
    SetPending(false);
    refreshing_ = true;
    const int i = Current();
    // Null unless one element is selected. The kind is then Kind_None, so the tests on kind below
    // also keep e from being dereferenced.
    const StyleElement* e = i >= 0 ? &model_.Element(i) : nullptr;
    const int kind = e ? static_cast<int>(e->Kind) : static_cast<int>(Kind_None);
    const bool lined = e && LineColourValue(kind) >= 0;
    const bool filled = e && FillColourValue(kind) >= 0;
    Line_.Name->setText(kind == Kind_TEX ? tr("文字の色") : tr("線の色"));
    for (const ColourRow* row : {&Line_, &Fill_}) {
        const bool on = row == &Line_ ? lined : filled;
        row->Choose->setEnabled(on);
        ShowColour(row->Choose, on ? (row == &Line_ ? LineColourOf(*e) : FillColourOf(*e)) : std::nullopt);
        row->Clear->setEnabled(on && (row == &Line_ ? LineColourOf(*e) : FillColourOf(*e)).has_value());
    }
    const std::optional<TextBox> box = kind == Kind_TEX ? ReadTextBox(TextBoxPart(e->Values[8])) : std::nullopt;
    // A flow belongs to a box: a text without one is printed as it comes.
    Flow_->setEnabled(box.has_value());
    FlowName_->setEnabled(box.has_value());
    // findData gives -1 for a value that is not among the entries; the max turns that into the
    // first entry instead of a blank box. The three picture choices below do the same.
    Flow_->setCurrentIndex(std::max(0, Flow_->findData(int(box ? box->Flow : TextFlow::Shrink))));
    const bool picture = kind == Kind_PIC;
    for (QWidget* w : PictureRows_)
        w->setEnabled(picture);
    Fit_->setCurrentIndex(std::max(0, Fit_->findData(picture ? Whole(*e, 5) : 0)));
    AlignX_->setCurrentIndex(std::max(0, AlignX_->findData(picture ? Whole(*e, 6) : 0)));
    AlignY_->setCurrentIndex(std::max(0, AlignY_->findData(picture ? Whole(*e, 7) : 0)));
    Source_->setText(picture ? e->Values[8] : QString());
    refreshing_ = false;
}
