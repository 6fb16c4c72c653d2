#include "printing/InitPrinter.h"

#include "core/Document.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "printing/PrintCommands.h"
#include "printing/TestPage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QCloseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <algorithm>

namespace {

// The offsets' frame as it always was, with the scales' frame beside it.
constexpr int FormWidth = 9345;
constexpr int FormHeight = 2715;

// The arrow keys go the way they point: Left (and Up) take from the offset, Right (and Down)
// add to it. Qt's scroll bar turns the arrows round, as it turns Page Up and Page Down round,
// and those two stay as they are: Page Up takes the large change, Page Down adds it.
class OffsetScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            event->accept();
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            event->accept();
            return;
        default:
            QScrollBar::keyPressEvent(event);
        }
    }

    // The style draws no focus on a scroll bar: the bar the arrow keys move is framed.
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QScrollBar::focusOutEvent(event);
        update();
    }
};

QScrollBar* OffsetBar(QWidget* parent, const char* name)
{
    auto* bar = new OffsetScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(InitPrinter::MinOffset, InitPrinter::MaxOffset);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(0);
    // A bar is worked from the keyboard as well: Tab reaches it, the arrow keys move it by the
    // small change and Page Up and Page Down by the large one.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QLabel* ValueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(FormFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25));
    return label;
}

// A hand-edited settings file may hold an offset the bars cannot show. The bar takes the
// nearest value it can hold, and since every change of a bar is the offset, the offset
// becomes that value as the dialog loads: what the dialog shows is what the sticker print
// uses.
int BarValue(std::int32_t offset)
{
    return std::clamp<std::int32_t>(offset, InitPrinter::MinOffset, InitPrinter::MaxOffset);
}

}  // namespace

InitPrinter::InitPrinter(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("InitPrinter"));
    setWindowTitle(tr("プリンタの設定"));
    // A fixed dialog border with a caption but no control box: no close, minimize or
    // maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsToPixelsX(FormWidth), TwipsToPixelsY(FormHeight));

    Frame = new QGroupBox(tr("印刷位置の調節"), this);
    Frame->setObjectName(QStringLiteral("Frame"));
    PlaceTwips(Frame, 120, 120, 5055, 1815);
    // The caption sits on the frame's top line and the controls count from the frame's
    // corner; the desktop style would put the caption above the line and the line through
    // the first row of controls.
    Frame->setStyleSheet(QStringLiteral(
        "QGroupBox#Frame { border: 1px solid palette(mid); margin-top: 0.5em; }"
        "QGroupBox#Frame::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));

    const QString labelTexts[3] = {
        tr("横方向"),
        tr("縦方向"),
        tr("印刷される十字線が，用紙の左上から横方向へ10mm，縦方向へ10mmになるよう，値を調節して下さい．"),
    };
    for (int i = 0; i < 3; ++i) {
        Label[i] = new QLabel(labelTexts[i], Frame);
        Label[i]->setObjectName(QStringLiteral("Label(%1)").arg(i));
    }
    Label[2]->setWordWrap(true);
    Label[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Label[0], 240, 285, 615, 255);
    PlaceTwips(Label[1], 240, 645, 615, 255);
    PlaceTwips(Label[2], 360, 1080, 2775, 615);

    LocX = OffsetBar(Frame, "LocX");
    PlaceTwips(LocX, 840, 240, 2775, 255);
    LocX_Text = ValueLabel(Frame, "LocX_Text");
    PlaceTwips(LocX_Text, 3720, 240, 735, 255);
    LocY = OffsetBar(Frame, "LocY");
    PlaceTwips(LocY, 840, 600, 2775, 255);
    LocY_Text = ValueLabel(Frame, "LocY_Text");
    PlaceTwips(LocY_Text, 3720, 600, 735, 255);

    Print_Key = new QPushButton(tr("十字線を印刷"), Frame);
    Print_Key->setObjectName(QStringLiteral("Print_Key"));
    Print_Key->setAutoDefault(false);
    PlaceTwips(Print_Key, 3480, 1320, 1335, 375);

    OK_Key = new QPushButton(tr("OK(&O)"), this);
    OK_Key->setObjectName(QStringLiteral("OK_Key"));
    OK_Key->setDefault(true);
    PlaceTwips(OK_Key, 3840, 2160, 1215, 375);

    connect(LocX, &QScrollBar::valueChanged, this, &InitPrinter::LocX_Change);
    connect(LocY, &QScrollBar::valueChanged, this, &InitPrinter::LocY_Change);
    connect(Print_Key, &QPushButton::clicked, this, &InitPrinter::Print_Key_Click);
    connect(OK_Key, &QPushButton::clicked, this, &InitPrinter::OK_Key_Click);

    ScaleFrame = new QGroupBox(tr("大きさの調節"), this);
    ScaleFrame->setObjectName(QStringLiteral("ScaleFrame"));
    PlaceTwips(ScaleFrame, 5295, 120, 3930, 1815);
    ScaleFrame->setStyleSheet(QStringLiteral(
        "QGroupBox#ScaleFrame { border: 1px solid palette(mid); margin-top: 0.5em; }"
        "QGroupBox#ScaleFrame::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    const auto rulerBox = [this](const char* name) {
        auto* box = new QDoubleSpinBox(ScaleFrame);
        box->setObjectName(QLatin1String(name));
        box->setRange(90.0, 110.0);
        box->setDecimals(1);
        box->setSingleStep(0.1);
        box->setValue(100.0);
        box->setSuffix(QStringLiteral(" mm"));
        return box;
    };
    auto* rulerXLabel = new QLabel(tr("横の定規(&H)"), ScaleFrame);
    rulerXLabel->setObjectName(QStringLiteral("RulerX_Label"));
    PlaceTwips(rulerXLabel, 120, 285, 1395, 255);
    RulerX = rulerBox("RulerX");
    rulerXLabel->setBuddy(RulerX);
    PlaceTwips(RulerX, 1560, 240, 1335, 300);
    auto* rulerYLabel = new QLabel(tr("縦の定規(&V)"), ScaleFrame);
    rulerYLabel->setObjectName(QStringLiteral("RulerY_Label"));
    PlaceTwips(rulerYLabel, 120, 645, 1395, 255);
    RulerY = rulerBox("RulerY");
    rulerYLabel->setBuddy(RulerY);
    PlaceTwips(RulerY, 1560, 600, 1335, 300);
    SetScale_Key = new QPushButton(tr("設定(&S)"), ScaleFrame);
    SetScale_Key->setObjectName(QStringLiteral("SetScale_Key"));
    SetScale_Key->setAutoDefault(false);
    PlaceTwips(SetScale_Key, 2970, 210, 840, 375);
    ResetScale_Key = new QPushButton(tr("戻す(&R)"), ScaleFrame);
    ResetScale_Key->setObjectName(QStringLiteral("ResetScale_Key"));
    ResetScale_Key->setAutoDefault(false);
    PlaceTwips(ResetScale_Key, 2970, 600, 840, 375);
    ScaleText = new QLabel(ScaleFrame);
    ScaleText->setObjectName(QStringLiteral("ScaleText"));
    ScaleText->setWordWrap(true);
    PlaceTwips(ScaleText, 120, 1080, 3690, 615);

    printer_ = Platform().DefaultPrinter().QueueName();
    PrinterName = new QLabel(this);
    PrinterName->setObjectName(QStringLiteral("PrinterName"));
    PrinterName->setText(printer_.isEmpty() ? tr("プリンタ：（選ばれていません）") : tr("プリンタ：%1").arg(printer_));
    PlaceTwips(PrinterName, 5295, 2040, 3930, 255);
    OwnValues = new QCheckBox(tr("このプリンタだけの値にする(&T)"), this);
    OwnValues->setObjectName(QStringLiteral("OwnValues"));
    PlaceTwips(OwnValues, 5295, 2340, 3930, 300);
    OwnValues->setEnabled(!printer_.isEmpty());
    OwnValues->setChecked(ProgramCalibrations().HasOwn(printer_));

    connect(SetScale_Key, &QPushButton::clicked, this, &InitPrinter::SetScale_Key_Click);
    connect(ResetScale_Key, &QPushButton::clicked, this, &InitPrinter::ResetScale_Key_Click);
    connect(OwnValues, &QCheckBox::clicked, this, &InitPrinter::OwnValues_Click);
    ShowScale();

    CentreOnScreen(this, FormWidth, FormHeight);
    // Setting a bar to the value it already has runs no change handling: an offset of 0
    // leaves its label at the initial "0".
    const Calibration values = Values();
    LocX->setValue(BarValue(values.Offset.X));
    LocY->setValue(BarValue(values.Offset.Y));
}

Calibration InitPrinter::Values() const
{
    return ProgramCalibrations().For(printer_);
}

void InitPrinter::Store(const Calibration& values)
{
    SetProgramCalibration(ProgramCalibrations().HasOwn(printer_) ? printer_ : QString(), values);
}

void InitPrinter::ShowScale()
{
    const Calibration values = Values();
    ScaleText->setText(tr("倍率：横 %1，縦 %2．定規を印刷して長さを測り，入れて下さい．")
                           .arg(values.ScaleX, 0, 'f', 4)
                           .arg(values.ScaleY, 0, 'f', 4));
}

void InitPrinter::SetScale_Key_Click()
{
    Calibration values = Values();
    const double x = ScaleFromMeasure(RulerX->value() / values.ScaleX);
    const double y = ScaleFromMeasure(RulerY->value() / values.ScaleY);
    if (x == 0 || y == 0) {
        Platform().MessageBox(tr("定規の長さが 100 mm から離れすぎています．測り直して下さい．"), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        return;
    }
    values.ScaleX = x;
    values.ScaleY = y;
    Store(values);
    RulerX->setValue(100.0);
    RulerY->setValue(100.0);
    ShowScale();
}

void InitPrinter::ResetScale_Key_Click()
{
    Calibration values = Values();
    values.ScaleX = values.ScaleY = 1.0;
    Store(values);
    ShowScale();
}

// Checked, the printer gets values of its own, starting from those it printed with; cleared,
// it goes back to the values of every printer without its own.
void InitPrinter::OwnValues_Click()
{
    if (printer_.isEmpty())
        return;
    if (OwnValues->isChecked()) {
        SetProgramCalibration(printer_, Values());
    } else {
        auto& own = App().PrinterCalibrations;
        own.erase(std::remove_if(own.begin(), own.end(),
                                 [&](const CalibrationTable::Entry& e) { return e.Printer.compare(printer_, Qt::CaseInsensitive) == 0; }),
                  own.end());
    }
    const Calibration values = Values();
    LocX->setValue(BarValue(values.Offset.X));
    LocY->setValue(BarValue(values.Offset.Y));
    LocX_Text->setText(QString::number(LocX->value()));
    LocY_Text->setText(QString::number(LocY->value()));
    ShowScale();
}

// Every move of a bar is the new offset at once, before OK: there is no way back but moving
// the bar back.
void InitPrinter::LocX_Change()
{
    Calibration values = Values();
    values.Offset.X = LocX->value();
    Store(values);
    LocX_Text->setText(QString::number(LocX->value()));
}

void InitPrinter::LocY_Change()
{
    Calibration values = Values();
    values.Offset.Y = LocY->value();
    Store(values);
    LocY_Text->setText(QString::number(LocY->value()));
}

// The test page goes straight to the printer last chosen, without a Print dialog, unless that
// printer writes to a file.
void InitPrinter::Print_Key_Click()
{
    PrintCalibrationPage(Values());
}

void InitPrinter::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        OK_Key_Click();
    event->accept();
}

void InitPrinter::OK_Key_Click()
{
    Calibration values = Values();
    values.Offset.X = LocX->value();
    values.Offset.Y = LocY->value();
    Store(values);
    accept();
}

void ShowInitPrinter(QWidget* owner)
{
    InitPrinter dialog(owner);
    Platform().RunDialog(dialog);
}
