#include "printing/InitPrinter.h"

#include "core/Document.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "printing/PrintCommands.h"
#include "printing/TestPage.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int FormWidth = 5385;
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

    CentreOnScreen(this, FormWidth, FormHeight);
    // Setting a bar to the value it already has runs no change handling: an offset of 0
    // leaves its label at the initial "0".
    LocX->setValue(BarValue(App().Offset.X));
    LocY->setValue(BarValue(App().Offset.Y));
}

// Every move of a bar is the new offset at once, before OK: there is no way back but moving
// the bar back.
void InitPrinter::LocX_Change()
{
    App().Offset.X = LocX->value();
    LocX_Text->setText(QString::number(LocX->value()));
}

void InitPrinter::LocY_Change()
{
    App().Offset.Y = LocY->value();
    LocY_Text->setText(QString::number(LocY->value()));
}

// The test page goes straight to the printer last chosen, without a Print dialog, unless that
// printer writes to a file.
void InitPrinter::Print_Key_Click()
{
    PrintCalibrationPage(App().Offset);
}

void InitPrinter::OK_Key_Click()
{
    App().Offset.X = LocX->value();
    App().Offset.Y = LocY->value();
    accept();
}

void ShowInitPrinter(QWidget* owner)
{
    InitPrinter dialog(owner);
    dialog.exec();
}
