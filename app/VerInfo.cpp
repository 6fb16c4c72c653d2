/*
 * Builds a fixed-size dialog from positions given in twips, then fills it from the version
 * constants and the platform services. The constructor creates the controls before it loads them,
 * because loading writes straight into the labels. Fonts are fitted last, once the final texts are
 * in place, since the fitting depends on their width. The two version helpers build on each other:
 * the full text is the short one with the revision added. A caller enters through the function at
 * the end, which makes a new box for each showing.
 */
#include "app/VerInfo.h"

#include "core/Version.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// Twips, 1/1440 inch: at 15 twips to a pixel the box is 364 by 201 pixels. The constructor sizes
// the window with these and Load centres it with them, so both follow a change here.
constexpr int BoxWidth = 5460;
constexpr int BoxHeight = 3015;

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString Roman = QStringLiteral("Times New Roman");

// The palette is changed in a copy and set back, so the widget's other colours stay. WindowText is
// the role a QLabel draws its text in.
void SetTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// A caption longer than its place (an English one) grows to the right, up to the control
// beside it, and only then takes a smaller font.
void FitCaption(QLabel* caption, int rightLimitTwips)
{
    // Caption and limit must be measured from the same parent, because x() is relative to it. A
    // caption at 240 twips with a limit of 1500 may become 1260 twips wide. The resize comes
    // before the font fitting so that the font is judged against the wider place.
    const int needed = caption->fontMetrics().horizontalAdvance(caption->text()) + 2;
    const int room = TwipsToPixelsX(rightLimitTwips) - caption->x();
    if (needed > caption->width())
        caption->resize(qMin(needed, room), caption->height());
    FitLabelFont(caption, caption->font());
}

}  // namespace

QString ShortVersionText(int major, int minor)
{
    // Two digits are a minimum, not a limit: 5 and 7 give "5.07", 5 and 123 give "5.123".
    return QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

QString FullVersionText(const QString& shortVersion, int revision)
{
    return QStringLiteral("%1.%2").arg(shortVersion).arg(revision, 2, 10, QLatin1Char('0'));
}

VerInfo::VerInfo(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("VerInfo"));
    setWindowTitle(tr("%1 [バージョン情報]").arg(::Version::ProductName));
    // CustomizeWindowHint turns off the default title bar buttons, so just the hints listed here
    // apply. The last flag gives a thin fixed frame on Windows; setFixedSize below holds the size
    // on every platform.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(ProgramIcon());
    setFixedSize(TwipsToPixelsX(BoxWidth), TwipsToPixelsY(BoxHeight));
    BuildControls();
    Load();
}

void VerInfo::BuildControls()
{
    // The parent passed in owns the label and is the origin of its position: labels made with
    // EXE_Info are placed from the group's corner, not the dialog's.
    auto make = [](QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        PlaceTwips(l, left, top, width, height);
        return l;
    };
    const QColor blue(0, 0, 255);

    label[4] = make(this, "label(4)", ::Version::ProductName, 120, 120, 2295, 255);
    label[4]->setFont(FormFont(Gothic, 14.25, true));
    label[5] = make(this, "label(5)", QStringLiteral("Version"), 2520, 120, 975, 255);
    label[5]->setFont(FormFont(Roman, 14.25, true, true));
    // The text is a placeholder until Load writes the real version.
    Ver = make(this, "Ver", QStringLiteral("0.00"), 3480, 120, 735, 255);
    Ver->setFont(FormFont(Roman, 14.25, true, true));
    for (QLabel* l : {label[4], label[5], Ver})
        SetTextColour(l, blue);

    Image = make(this, "Image", QString(), 4440, 240, 480, 480);
    Image->setPixmap(ProgramIconPixmap());

    label[6] = make(this, "label(6)", tr("作者"), 240, 480, 495, 255);
    label[6]->setFont(FormFont(Gothic, 11.25));
    Author = make(this, "Author", QString(), 840, 480, 1215, 255);
    Author->setFont(FormFont(Gothic, 11.25));

    MailAdd = new QLineEdit(this);
    MailAdd->setObjectName(QStringLiteral("MailAdd"));
    MailAdd->setReadOnly(true);   // selectable and copyable, not editable
    MailAdd->setFrame(false);
    MailAdd->setFont(FormFont(Gothic, 9.75));
    QPalette grey = MailAdd->palette();
    // Base is the background of a line edit; the grey replaces the usual white of an input field.
    grey.setColor(QPalette::Base, QColor(192, 192, 192));
    MailAdd->setPalette(grey);
    PlaceTwips(MailAdd, 2160, 510, 2055, 270);

    EXE_Info = new QGroupBox(tr("アプリケーションの詳細情報"), this);
    EXE_Info->setObjectName(QStringLiteral("EXE_Info"));
    PlaceTwips(EXE_Info, 120, 840, 5175, 1575);
    label[0] = make(EXE_Info, "label(0)", tr("EXEファイル名"), 240, 240, 1335, 255);
    EXEName = make(EXE_Info, "EXEName", QString(), 1560, 240, 3495, 255);
    label[1] = make(EXE_Info, "label(1)", tr("現在のパス"), 240, 480, 1095, 255);
    // Taller than the other values and wrapped, so a long folder path can run on to a second line.
    // Load leaves this label out of its font fitting.
    Directory = make(EXE_Info, "Directory", QString(), 1560, 480, 3495, 375);
    Directory->setWordWrap(true);
    Directory->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label[2] = make(EXE_Info, "label(2)", tr("バージョン"), 240, 960, 855, 255);
    Version = make(EXE_Info, "Version", QString(), 1560, 960, 3495, 255);
    label[3] = make(EXE_Info, "label(3)", tr("著作権"), 240, 1200, 735, 255);
    Copyright = make(EXE_Info, "Copyright", QString(), 1560, 1200, 3495, 255);

    Ok_Key = new QPushButton(tr("Ok(&O)"), this);
    Ok_Key->setObjectName(QStringLiteral("Ok_Key"));
    PlaceTwips(Ok_Key, 4200, 2520, 975, 375);
    Ok_Key->setDefault(true);   // Enter; Esc and the close box close the box as well
    Ok_Key->setAutoDefault(true);
    connect(Ok_Key, &QPushButton::clicked, this, &QDialog::accept);
}

void VerInfo::Load()
{
    CentreOnScreen(this, BoxWidth, BoxHeight);
    Author->setText(::Version::CopyrightHolder);
    MailAdd->setText(::Version::MailAddress);
    // Ver has to be filled before the next line, which reads its text back as the start of the
    // full version. The leading :: reaches the version constants; plain Version here is the label.
    Ver->setText(ShortVersionText(::Version::Major, ::Version::Minor));
    Version->setText(FullVersionText(Ver->text(), ::Version::Revision));
    // The program file's own name: on Linux it has no extension, and none is made up for it.
    EXEName->setText(Platform().ProgramFileName());
    Copyright->setText(::Version::CopyrightHolder);
    Directory->setText(Platform().ProgramFolder());
    MailAdd->setCursorPosition(0);   // the start of the address shows, not its end
    for (QLabel* l : {label[4], label[5], Ver, Author, EXEName, Version, Copyright})
        FitLabelFont(l, l->font());
    // The limits are the left edges of the values beside the captions, 840 in the dialog and 1560
    // in the group, less a small gap. Moving a value in BuildControls means changing its limit
    // here too.
    FitCaption(label[6], 840 - 30);
    for (int i = 0; i < 4; ++i)
        FitCaption(label[static_cast<std::size_t>(i)], 1560 - 60);
}

void ShowVerInfo(QWidget* owner)
{
    // A local object: the box and its child controls are destroyed when RunDialog returns, so
    // nothing carries over to the next showing.
    VerInfo box(owner);
    Platform().RunDialog(box);
}
