#pragma once
// The Print dialog as the program shows it. The program decides what is printed and where:
// every page of the document, one copy of it drawn per copy chosen, from the corner of the
// printable area. So the dialog offers no page range, no selection, no current page and no
// odd or even pages, and in its properties the margins and the pages per sheet are locked.
#include <QPrintDialog>

class LockedPrintDialog : public QPrintDialog {
public:
    LockedPrintDialog(QPrinter* printer, QWidget* parent);
    ~LockedPrintDialog() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Catches the printer's properties dialog as it opens, to lock its page setup.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HidePageChoices();
};

// In a printer's properties dialog: the margins, the orientation and the pages-per-sheet
// choice are shown but cannot be changed.
void LockPageSetup(QWidget* properties);
