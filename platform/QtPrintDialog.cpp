#include "platform/QtPrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

// Qt's dialog names its controls; the ones below are those of its page range group and of
// the page setup in the printer's properties. Qt shows the range group whenever the print
// system could filter pages, whatever options the dialog was given, and shows it again when
// another printer is picked, so it is hidden each time after Qt has laid the dialog out.

LockedPrintDialog::LockedPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers")))
        connect(printers, &QComboBox::currentIndexChanged, this,
                [this] { QTimer::singleShot(0, this, [this] { HidePageChoices(); }); });
    qApp->installEventFilter(this);
}

LockedPrintDialog::~LockedPrintDialog()
{
    qApp->removeEventFilter(this);
}

void LockedPrintDialog::showEvent(QShowEvent* event)
{
    QPrintDialog::showEvent(event);
    HidePageChoices();
}

bool LockedPrintDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && watched->inherits("QPrintPropertiesDialog"))
        LockPageSetup(static_cast<QWidget*>(watched));
    return QPrintDialog::eventFilter(watched, event);
}

void LockedPrintDialog::HidePageChoices()
{
    // What the hidden controls hold is still read when the dialog closes: all pages, every
    // page of the set.
    if (auto* all = findChild<QRadioButton*>(QStringLiteral("printAll")))
        all->setChecked(true);
    if (auto* pageSet = findChild<QComboBox*>(QStringLiteral("pageSetCombo")))
        pageSet->setCurrentIndex(0);
    if (auto* range = findChild<QGroupBox*>(QStringLiteral("gbPrintRange")))
        range->hide();
}

void LockPageSetup(QWidget* properties)
{
    const QString why = QCoreApplication::translate("QtPrintDialog", "ラベルの位置はプログラムが決めるので，変更できません．");
    if (auto* top = properties->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"))) {
        if (QWidget* margins = top->parentWidget()) {
            margins->setEnabled(false);
            margins->setToolTip(why);
        }
    }
    // Labels are laid out upright; a landscape chosen here would turn this job and, kept on
    // the printer, every later one.
    if (auto* portrait = properties->findChild<QRadioButton*>(QStringLiteral("portrait"))) {
        portrait->setChecked(true);
        if (QWidget* orientation = portrait->parentWidget()) {
            orientation->setEnabled(false);
            orientation->setToolTip(why);
        }
    }
    if (auto* perSheet = properties->findChild<QComboBox*>(QStringLiteral("pagesPerSheetCombo")))
        perSheet->setCurrentIndex(0);
    if (auto* group = properties->findChild<QWidget*>(QStringLiteral("pagesPerSheetButtonGroup"))) {
        group->setEnabled(false);
        group->setToolTip(why);
    }
}
