/*
 * Shows the style's own keys and the one selected element as form fields, and writes edits back
 * into the model. An edit runs in a circle: a field's signal calls Set or SetStyleKey, the model
 * takes or refuses the change, and its Changed signal calls Refresh, which fills the fields from
 * the model. The refreshing_ flag breaks that circle, since filling a field sends the same signals
 * as an edit. Text that is typed but not yet applied is remembered through SetPending, so that
 * Commit can apply it on request.
 */
#include "editor/EditorPanel.h"

#include "core/ElementColour.h"
#include "core/Numbers.h"
#include "core/TextBox.h"
#include "core/Units.h"
#include "editor/ElementLooks.h"
#include "editor/StyleEditModel.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Values are stored as whole twips in text form: 10 mm is about 566.9 twips and becomes "567".
QString Whole(double twips) { return QString::number(std::lround(twips)); }

// -1, 0 and 1 of a text's switches, in words.
QComboBox* SwitchBox(QWidget* parent)
{
    // The switch's number is stored as item data, apart from the list position: "off" is the third
    // entry but means -1. Read it with currentData and set it through findData, never by index.
    auto* box = new QComboBox(parent);
    box->addItem(QCoreApplication::translate("EditorPanel", "スタイルに従う"), 0);
    box->addItem(QCoreApplication::translate("EditorPanel", "オン"), 1);
    box->addItem(QCoreApplication::translate("EditorPanel", "オフ"), -1);
    return box;
}

QDoubleSpinBox* MmBox(QWidget* parent, double low, double high)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

EditorPanel::EditorPanel(StyleEditModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setObjectName(QStringLiteral("EditorPanel"));
    auto* layout = new QVBoxLayout(this);
    auto* styleBox = new QGroupBox(tr("スタイル"), this);
    auto* styleForm = new QFormLayout(styleBox);
    BuildStyleBox(styleForm);
    layout->addWidget(styleBox);
    auto* elementBox = new QGroupBox(tr("選んだ図形"), this);
    auto* elementForm = new QFormLayout(elementBox);
    BuildElementBox(elementForm);
    layout->addWidget(elementBox);
    layout->addStretch();
    connect(&model_, &StyleEditModel::Changed, this, &EditorPanel::Refresh);
    // The wheel neither gives these fields the focus nor, without it, turns them.
    QList<QWidget*> turned;
    // Only fields that exist by now are found, so this has to follow the building of both boxes.
    for (QWidget* field : findChildren<QAbstractSpinBox*>())
        turned.append(field);
    for (QWidget* field : findChildren<QComboBox*>())
        turned.append(field);
    for (QWidget* field : turned) {
        // Strong focus takes Tab and click but not the wheel. The filter does the other half, in
        // eventFilter.
        field->setFocusPolicy(Qt::StrongFocus);
        field->installEventFilter(this);
    }
    // Fills the fields for the first time; until then they show their defaults, and no Changed
    // signal need come.
    Refresh();
}

void EditorPanel::BuildStyleBox(QFormLayout* form)
{
    Name_ = new QLineEdit(this);
    Name_->setObjectName(QStringLiteral("StyleName"));
    Comment_ = new QLineEdit(this);
    Comment_->setObjectName(QStringLiteral("StyleComment"));
    FontName_ = new QLineEdit(this);
    FontName_->setObjectName(QStringLiteral("FontName"));
    FontSize_ = new QDoubleSpinBox(this);
    FontSize_->setObjectName(QStringLiteral("FontSize"));
    FontSize_->setRange(0, 999);
    FontSize_->setDecimals(2);
    FontSize_->setSuffix(QStringLiteral(" pt"));
    FontSize_->setKeyboardTracking(false);
    FontBold_ = new QCheckBox(tr("太字"), this);
    FontItalic_ = new QCheckBox(tr("斜体"), this);
    form->addRow(tr("名前"), Name_);
    form->addRow(tr("コメント"), Comment_);
    auto* choose = new QPushButton(tr("変更..."), this);
    choose->setObjectName(QStringLiteral("ChooseFont"));
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(FontName_);
    fontRow->addWidget(choose);
    form->addRow(tr("フォント"), fontRow);
    connect(choose, &QPushButton::clicked, this, [this] {
        // The font dialog of the platform, as the style chooser shows it; a cancel keeps the font.
        CommonDialog dialog;
        // The dialog opens on the style's present font, so accepting it untouched hands back the
        // same choice.
        dialog.Flags = CF_BOTH | CF_WYSIWYG | CF_SCALABLEONLY;
        const LabelStyle& style = model_.Style();
        dialog.FontName = style.Font.Name;
        dialog.FontSize = static_cast<float>(style.Font.Size);
        dialog.FontBold = style.Font.Bold;
        dialog.FontItalic = style.Font.Italic;
        if (dialog.ShowFont() != 0)
            return;
        // Name, size and the two switches go through one SetStyle, as a single change. Capturing
        // the dialog by reference works because SetStyleKey runs the function before it returns.
        SetStyleKey(
            [&dialog](LabelStyle& s) {
                s.Font.Name = dialog.FontName;
                s.Font.SetSize(dialog.FontSize);
                s.Font.Bold = dialog.FontBold;
                s.Font.Italic = dialog.FontItalic;
            },
            tr("フォントの変更"));
    });
    form->addRow(tr("大きさ"), FontSize_);
    auto* switches = new QHBoxLayout;
    switches->addWidget(FontBold_);
    switches->addWidget(FontItalic_);
    form->addRow(QString(), switches);
    // The function reads the field when it is applied, not when it is connected, so a Commit in
    // the middle of typing takes the text as it stands.
    Track(Name_, [this] { SetStyleKey([this](LabelStyle& s) { s.Name = Name_->text(); }, tr("名前の変更")); });
    Track(Comment_, [this] { SetStyleKey([this](LabelStyle& s) { s.Comment = Comment_->text(); }, tr("コメントの変更")); });
    Track(FontName_, [this] { SetStyleKey([this](LabelStyle& s) { s.Font.Name = FontName_->text(); }, tr("フォントの変更")); });
    Track(FontSize_);
    connect(FontSize_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        SetStyleKey([v](LabelStyle& s) { s.Font.SetSize(v); }, tr("フォントの変更"));
    });
    connect(FontBold_, &QCheckBox::toggled, this, [this](bool on) {
        SetStyleKey([on](LabelStyle& s) { s.Font.Bold = on; }, tr("フォントの変更"));
    });
    connect(FontItalic_, &QCheckBox::toggled, this, [this](bool on) {
        SetStyleKey([on](LabelStyle& s) { s.Font.Italic = on; }, tr("フォントの変更"));
    });
}

void EditorPanel::BuildElementBox(QFormLayout* form)
{
    Kind_ = new QLabel(this);
    form->addRow(tr("種類"), Kind_);
    Plain_ = new QCheckBox(tr("普通紙"), this);
    Sticker_ = new QCheckBox(tr("シール"), this);
    auto* masks = new QHBoxLayout;
    masks->addWidget(Plain_);
    masks->addWidget(Sticker_);
    form->addRow(tr("印刷する紙"), masks);
    // Plain paper is bit 1 and stickers bit 2: both ticked give "3", neither gives "0".
    const auto mask = [this] {
        Set(0, QString::number((Plain_->isChecked() ? 1 : 0) | (Sticker_->isChecked() ? 2 : 0)));
    };
    connect(Plain_, &QCheckBox::toggled, this, mask);
    connect(Sticker_, &QCheckBox::toggled, this, mask);

    const QStringList names = {QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2"), QStringLiteral("Y2")};
    for (int i = 0; i < 4; ++i) {
        Coordinate c;
        // Value 0 is the mask, so the four coordinates are values 1 to 4.
        c.Value = i + 1;
        c.Mm = MmBox(this, -10000, 10000);
        c.Mm->setObjectName(QStringLiteral("Coordinate%1").arg(i + 1));
        c.Twips = new QLabel(this);
        auto* row = new QHBoxLayout;
        row->addWidget(c.Mm);
        row->addWidget(c.Twips);
        c.Name = new QLabel(names[i], this);
        form->addRow(c.Name, row);
        // Only the coordinate that changed is written. The others keep their exact twips, though
        // their fields show them rounded to a tenth of a millimetre.
        connect(c.Mm, &QDoubleSpinBox::valueChanged, this, [this, c](double mm) { Set(c.Value, Whole(mm * TwipsPerMm)); });
        Track(c.Mm);
        Coordinates_.append(c);
    }
    Start_ = new QSpinBox(this);
    Start_->setObjectName(QStringLiteral("StartAngle"));
    Start_->setRange(-1000, 1000);
    Start_->setSuffix(tr(" 度"));
    End_ = new QSpinBox(this);
    End_->setObjectName(QStringLiteral("EndAngle"));
    End_->setRange(-1000, 1000);
    End_->setSuffix(tr(" 度"));
    form->addRow(tr("開始角"), Start_);
    form->addRow(tr("終了角"), End_);
    // What a value means depends on the kind: 4 is the start angle of a circle but the size of a
    // text, and 5 the end angle or the bold switch. Refresh enables only the fields that fit the
    // selected kind, which keeps one kind's field from writing into another's value.
    connect(Start_, &QSpinBox::valueChanged, this, [this](int v) { Set(4, QString::number(v)); });
    connect(End_, &QSpinBox::valueChanged, this, [this](int v) { Set(5, QString::number(v)); });

    Pitch_ = new QSpinBox(this);
    Pitch_->setObjectName(QStringLiteral("LinePitch"));
    Pitch_->setRange(-1, 100000);
    // Qt shows the special text at the minimum, so -1 has to remain the lowest value for it to
    // stand for the height of the letters. Size_ does the same with 0.
    Pitch_->setSpecialValueText(tr("文字の高さ"));
    Pitch_->setSuffix(QStringLiteral(" twip"));
    Size_ = new QDoubleSpinBox(this);
    Size_->setObjectName(QStringLiteral("TextSize"));
    Size_->setRange(0, 999);
    Size_->setSpecialValueText(tr("スタイルの大きさ"));
    Size_->setSuffix(QStringLiteral(" pt"));
    Bold_ = SwitchBox(this);
    Italic_ = SwitchBox(this);
    form->addRow(tr("行間"), Pitch_);
    form->addRow(tr("文字サイズ"), Size_);
    form->addRow(tr("太字"), Bold_);
    form->addRow(tr("斜体"), Italic_);
    for (QAbstractSpinBox* number : QList<QAbstractSpinBox*>{Start_, End_, Pitch_, Size_})
        Track(number);
    connect(Pitch_, &QSpinBox::valueChanged, this, [this](int v) { Set(3, QString::number(v)); });
    connect(Size_, &QDoubleSpinBox::valueChanged, this, [this](double v) { Set(4, QString::number(v)); });
    connect(Bold_, &QComboBox::currentIndexChanged, this, [this] { Set(5, QString::number(Bold_->currentData().toInt())); });
    connect(Italic_, &QComboBox::currentIndexChanged, this, [this] { Set(6, QString::number(Italic_->currentData().toInt())); });

    Text_ = new QPlainTextEdit(this);
    Text_->setObjectName(QStringLiteral("ElementText"));
    Text_->setMaximumHeight(70);
    // Needed for the focus event that starts a new step. The constructor's loop collects only spin
    // boxes and combo boxes, so the text has to be registered here.
    Text_->installEventFilter(this);
    form->addRow(tr("文字列"), Text_);
    auto* buttons = new QGridLayout;
    const QStringList placeholders = {"{TIT}", "{SUB}", "{TIM}", "{SRC}", "{ART}", "{LB1}", "{LB2}", "{LB3}", "{lt}", "{gt}"};
    for (int i = 0; i < placeholders.size(); ++i) {
        auto* b = new QPushButton(placeholders[i], this);
        // A click leaves the focus where it is. If the button took it, returning to the text would
        // count as a new visit and split the typing into two steps.
        b->setFocusPolicy(Qt::NoFocus);
        // As wide as its text, not the style's broadest button: five of those in a row made the
        // properties too wide to leave the label its room on a small screen.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(placeholders[i]) + 2 * b->fontMetrics().averageCharWidth());
        connect(b, &QPushButton::clicked, this, [this, p = placeholders[i]] {
            Text_->insertPlainText(p);
        });
        buttons->addWidget(b, i / 5, i % 5);
        // Placeholders make sense only in a text, so Refresh enables and disables these buttons
        // together with the text fields.
        ElementRows_.append(b);
    }
    form->addRow(QString(), buttons);
    connect(Text_, &QPlainTextEdit::textChanged, this, [this] {
        // Keys typed during one visit share a gesture number. A new one is drawn when the
        // selection has moved to another element, or after eventFilter has set textElement_ to -1
        // on focus.
        if (Current() != textElement_) {
            textElement_ = Current();
            textGesture_ = model_.NewGesture();
        }
        Set(7, Text_->toPlainText(), textGesture_);
    });
    BoxWidth_ = MmBox(this, 0, 10000);
    BoxWidth_->setObjectName(QStringLiteral("BoxWidth"));
    BoxWidth_->setSpecialValueText(tr("なし"));
    BoxHeight_ = MmBox(this, 0, 10000);
    BoxHeight_->setObjectName(QStringLiteral("BoxHeight"));
    BoxHeight_->setSpecialValueText(tr("制限なし"));
    form->addRow(tr("文字枠の幅"), BoxWidth_);
    form->addRow(tr("文字枠の高さ"), BoxHeight_);
    // Width, height, flow and colour live together in value 8, so a change of one side has to
    // rebuild the whole value from what is stored.
    const auto box = [this] {
        const int current = Current();
        // The box keeps its flow and the text its colour, which share the value.
        const QString value8 = current >= 0 ? model_.Element(current).Values[8] : QString();
        const std::optional<TextBox> was = ReadTextBox(TextBoxPart(value8));
        // The millimetres show the twips rounded to a tenth: the side not changed keeps its twips.
        const auto twips = [](const QDoubleSpinBox* mm, double stored) {
            return std::fabs(mm->value() - std::round(stored / TwipsPerMm * 10.0) / 10.0) < 1e-6 ? stored
                                                                                               : mm->value() * TwipsPerMm;
        };
        // Say the stored width is 1000 twips, shown as 17.6 mm. Converting that back would give
        // 998, so a change of the height alone would shift the width. As the field still equals
        // the rounded stored value, 1000 is kept.
        const double w = twips(BoxWidth_, was ? was->Width : 0.0);
        const double h = twips(BoxHeight_, was ? was->Height : 0.0);
        // A text that had no box starts with the shrinking flow.
        const QString flow = TextFlowLetter(was ? was->Flow : TextFlow::Shrink);
        // The width decides whether there is a box: below 1 twip the part is empty, whatever the
        // height. Width 1000 without a height gives "1000" and the flow letter, with a height of
        // 500 "1000x500" and the letter.
        const QString part = w < 1 ? QString() : (h < 1 ? Whole(w) : Whole(w) + u'x' + Whole(h)) + flow;
        Set(8, JoinTextValue(part, TextColourPart(value8)));
    };
    connect(BoxWidth_, &QDoubleSpinBox::valueChanged, this, box);
    connect(BoxHeight_, &QDoubleSpinBox::valueChanged, this, box);
    Track(BoxWidth_);
    Track(BoxHeight_);
    Looks_ = new ElementLooks(model_, form, this);
    // The signal carries no state, and either side may have sent it; a receiver has to ask
    // Pending(), which joins both.
    connect(Looks_, &ElementLooks::PendingChanged, this, &EditorPanel::PendingChanged);
}

bool EditorPanel::Pending() const { return pending_ != nullptr || Looks_->Pending(); }

// textEdited comes only from the user's typing, not from setText, so Refresh never marks a field
// as pending. The mark is taken off before the change is applied, because applying may show a
// message or refresh the panel.
void EditorPanel::Track(QLineEdit* edit, const std::function<void()>& apply)
{
    connect(edit, &QLineEdit::textEdited, this, [this, edit, apply] { SetPending(edit, apply); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, apply] {
        if (pending_ == edit)
            SetPending(nullptr, {});
        apply();
    });
}

// A number is applied when it is complete: on Enter, on leaving the field, or on a step of its
// arrows; never at each key, where "400" would pass through 4 and 40.
void EditorPanel::Track(QAbstractSpinBox* box)
{
    box->setKeyboardTracking(false);
    // Without keyboard tracking the box announces no text until it interprets it; its own
    // line edit says when a key changed it.
    if (auto* edit = box->findChild<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, [this, box] { SetPending(box, [box] { box->interpretText(); }); });
    // A number typed over with the same number changes no value, so no refresh follows to clear
    // the mark; this does.
    connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] {
        if (pending_ == box)
            SetPending(nullptr, {});
    });
}

void EditorPanel::SetPending(QWidget* field, const std::function<void()>& apply)
{
    // The signal is sent only when something becomes pending or nothing is any more. Further keys,
    // or a change from one field to another, stay silent.
    const bool was = pending_ != nullptr;
    pending_ = field;
    applyPending_ = apply;
    if (was != (field != nullptr))
        emit PendingChanged();
}

// Applies what is typed but not finished, and tells whether the model took it. The looks come
// first; if they are refused, the panel's own field is not applied.
bool EditorPanel::Commit()
{
    if (!Looks_->Commit())
        return false;
    if (!pending_)
        return true;
    // The stored function returns nothing, so a refusal is seen by the counter that Refuse raises:
    // 2 before and 3 after means the change was turned down.
    const int before = refusals_;
    // Applying changes the model, whose refresh clears what is pending: the step is taken out first.
    const std::function<void()> apply = std::move(applyPending_);
    SetPending(nullptr, {});
    apply();
    return refusals_ == before;
}

bool EditorPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Each visit to the text is a step of its own.
    if (watched == Text_ && event->type() == QEvent::FocusIn)
        textElement_ = -1;
    // The wheel scrolls the properties; it turns a number or a choice only in the field that has
    // the focus, so that scrolling past a field never changes it.
    if (event->type() == QEvent::Wheel && watched != Text_ && !static_cast<QWidget*>(watched)->hasFocus()) {
        // Both steps are needed: returning true keeps the wheel from the field, and ignoring the
        // event lets Qt offer it to the parent widget.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The element fields serve exactly one element; with none or several selected this is -1, and Set
// writes nothing.
int EditorPanel::Current() const
{
    return model_.Selection().size() == 1 ? model_.Selection().first() : -1;
}

// Counts the refusal for Commit, tells the user why, and then puts the model's values back over
// the refused entry.
void EditorPanel::Refuse(const QString& why)
{
    ++refusals_;
    Platform().MessageBox(why, MsgButtons::Ok, 1, MsgIcon::Exclamation);
    Refresh();
}

void EditorPanel::Set(int value, const QString& text, int gesture)
{
    if (refreshing_ || Current() < 0)
        return;
    // The model may decline without giving a reason; that is passed over silently, with no message
    // and no refresh.
    QString why;
    if (!model_.SetValue(Current(), value, text, &why, gesture) && !why.isEmpty())
        Refuse(why);
}

void EditorPanel::SetStyleKey(const std::function<void(LabelStyle&)>& change, const QString& what)
{
    if (refreshing_)
        return;
    // The change is made on a copy, so the model's own style stays as it was until SetStyle
    // accepts the whole.
    auto changed = std::make_unique<LabelStyle>(model_.Style());
    change(*changed);
    QString why;
    if (!model_.SetStyle(*changed, what, &why) && !why.isEmpty())
        Refuse(why);
}

void EditorPanel::Refresh()
{
    // The fields are about to be overwritten, so text typed into them is no longer there to apply.
    SetPending(nullptr, {});
    // Stays set until the last field is filled. An early return in between would leave the panel
    // deaf to every later edit.
    refreshing_ = true;
    const LabelStyle& style = model_.Style();
    Name_->setText(style.Name);
    Comment_->setText(style.Comment);
    FontName_->setText(style.Font.Name);
    FontSize_->setValue(style.Font.Size);
    FontBold_->setChecked(style.Font.Bold);
    FontItalic_->setChecked(style.Font.Italic);

    const int i = Current();
    const StyleElement* e = i >= 0 ? &model_.Element(i) : nullptr;
    const int kind = e ? static_cast<int>(e->Kind) : static_cast<int>(Kind_None);
    // Indexed by the number of the kind, so the order has to follow the enumeration, with "none"
    // first. A number past the end gives an empty label.
    const QStringList kinds = {tr("（一つ選んで下さい）"), tr("線"), tr("四角"), tr("円・円弧"), tr("文字"), tr("画像")};
    Kind_->setText(kinds.value(kind));
    // Without an element, or where a value is no number, the fields get 0.
    const auto number = [e](int v) { return e ? ValueNumber(*e, v).value_or(0.0) : 0.0; };
    const int mask = static_cast<int>(number(0));
    Plain_->setChecked(mask & 1);
    Sticker_->setChecked(mask & 2);
    const int coordinates = kind == Kind_LIN || kind == Kind_BOX || kind == Kind_PIC ? 4
                            : kind == Kind_CIR                                    ? 3
                            : kind == Kind_TEX                                    ? 2
                                                                                  : 0;
    // What each coordinate is depends on the kind: a circle's third is its radius.
    static const QStringList ends = {QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2"), QStringLiteral("Y2")};
    // The fourth name is never shown as active for a circle, but the loop below reads one for each
    // of the four rows.
    const QStringList circle = {tr("中心 X"), tr("中心 Y"), tr("半径"), QStringLiteral("Y2")};
    static const QStringList corner = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("X2"), QStringLiteral("Y2")};
    const QStringList& names = kind == Kind_CIR ? circle : kind == Kind_TEX ? corner : ends;
    for (int c = 0; c < Coordinates_.size(); ++c) {
        const bool shown = c < coordinates;
        Coordinates_[c].Name->setText(names[c]);
        Coordinates_[c].Mm->setEnabled(shown);
        Coordinates_[c].Mm->setValue(shown ? number(c + 1) / TwipsPerMm : 0.0);
        // The twips the style holds, which the millimetres show rounded to a tenth.
        Coordinates_[c].Twips->setText(shown ? QStringLiteral("%1 twip").arg(std::lround(number(c + 1))) : QString());
    }
    Plain_->setEnabled(e);
    Sticker_->setEnabled(e);
    Start_->setEnabled(kind == Kind_CIR);
    End_->setEnabled(kind == Kind_CIR);
    Start_->setValue(kind == Kind_CIR ? static_cast<int>(number(4)) : 0);
    End_->setValue(kind == Kind_CIR ? static_cast<int>(number(5)) : 0);
    const bool text = kind == Kind_TEX;
    for (QWidget* w : QList<QWidget*>{Pitch_, Size_, Bold_, Italic_, Text_, BoxWidth_, BoxHeight_} + ElementRows_)
        w->setEnabled(text);
    Pitch_->setValue(text ? static_cast<int>(number(3)) : -1);
    Size_->setValue(text ? number(4) : 0.0);
    // A number that is none of the three switches is not found, and -1 is raised to entry 0,
    // "follow the style".
    Bold_->setCurrentIndex(std::max(0, Bold_->findData(text ? static_cast<int>(number(5)) : 0)));
    Italic_->setCurrentIndex(std::max(0, Italic_->findData(text ? static_cast<int>(number(6)) : 0)));
    // Setting the text anew would throw the cursor back to the start at each key, since every
    // accepted key comes round to here. It is therefore left alone when it already matches.
    if (!text || Text_->toPlainText() != e->Values[7])
        Text_->setPlainText(text ? e->Values[7] : QString());
    const auto box = text ? ReadTextBox(TextBoxPart(e->Values[8])) : std::nullopt;
    BoxWidth_->setValue(box ? box->Width / TwipsPerMm : 0.0);
    BoxHeight_->setValue(box ? box->Height / TwipsPerMm : 0.0);
    refreshing_ = false;
}
