#pragma once
// The process-wide state of the one open label, and the small operations on it.
#include "core/Calibration.h"
#include "core/LabelModel.h"

// The eight input fields of the main window, which are the label's texts: there is no second
// copy. Writing a text that differs from what the field shows runs the window's change
// handling, which marks the document unsaved. Without a window (the command-line tool,
// tests of the file procedures) MemoryLabelFields stands in, with the same change handling.
class LabelFields {
public:
    virtual ~LabelFields() = default;
    virtual QString FieldText(int field) const = 0;
    virtual void SetFieldText(int field, const QString& text) = 0;
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
};

// The process-wide data, alive from start-up to the end. The style table is large (100
// styles of 256 elements): it lives here only, never on the stack.
struct ProgramState {
    StyleTable Styles;
    DocumentState Document;
    PrintOffset Offset;
    // The calibration as the settings file gave it at start-up: what this instance has not
    // changed is not its own to write back.
    PrintOffset OffsetAsRead;
    bool OffsetRead = false;
    // The scales of the printer without a calibration of its own, beside Offset, and each
    // printer's own calibration; as read at start-up too, for the same reason.
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    std::vector<CalibrationTable::Entry> PrinterCalibrations;
    CalibrationTable CalibrationsAsRead;
    LabelFields* Fields = nullptr;
};

ProgramState& App();

// Back to the state at program start (texts aside, which belong to the fields): every slot
// empty, Count 0, Path empty, Saved false, offsets 0. For tests and the command-line tool.
void ResetProgramState();

// Every printer's calibration as the program holds it now: Offset with the scales for a
// printer without its own.
CalibrationTable ProgramCalibrations();
// Sets a printer's calibration; an empty name sets the one for printers without their own.
void SetProgramCalibration(const QString& printer, const Calibration& values);

// The eight texts as the fields show them now.
LabelTexts CurrentTexts();
void SetFieldText(int field, const QString& text);

void NewDocument();
void UpdateCaption();
QString FileNameOf(const QString& path);

// Fields without a window: the texts they hold when the window first opens, and the same
// change handling as the window's fields.
class MemoryLabelFields : public LabelFields {
public:
    MemoryLabelFields();
    QString FieldText(int field) const override;
    void SetFieldText(int field, const QString& text) override;
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& caption) override { caption_ = caption; }

private:
    LabelTexts texts_;
    QString caption_;
};
