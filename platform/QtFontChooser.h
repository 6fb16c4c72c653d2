#pragma once
// The Font dialog: scalable faces only, name, bold, italic and a size capped at Max points.
// Qt's own font dialog cannot cap the sizes it offers, so this is a small chooser of ours.
#include "platform/Platform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;

int QtShowFontDialog(CommonDialog& dialog);

// The chooser itself, usable without running it modally: tests drive its controls and read
// back what OK would write.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    explicit FontChooser(QWidget* parent = nullptr);

    // Takes the list filter, the size limits and the preset font from the dialog object.
    void Preset(const CommonDialog& dialog);
    // What OK writes into the dialog object: face, size, bold and italic.
    void WriteBack(CommonDialog& dialog) const;

    QString FaceName() const;
    // The size in the size box, or 0 when it holds no acceptable size.
    double ChosenSize() const;
    bool SizeAcceptable() const;
    // The sizes the size box offers for choosing.
    QList<double> OfferedSizes() const;

    QListWidget* FaceList = nullptr;
    QComboBox* SizeBox = nullptr;
    QCheckBox* BoldBox = nullptr;
    QCheckBox* ItalicBox = nullptr;
    QLabel* LimitNote = nullptr;
    QLabel* Sample = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void FillFaces(bool scalableOnly, const QString& preset);
    void FillSizes();
    void Refresh();

    QString presetName_;
    double minSize_ = 0;
    double maxSize_ = 0;
};

// How the Font dialog ends: OK writes the choice back and answers 0; a cancel leaves the
// dialog object as preset and answers Err_DialogCancel while CancelError is on, else 0.
int FinishFontChooser(const FontChooser& chooser, bool accepted, CommonDialog& dialog);
