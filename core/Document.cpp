#include "core/Document.h"

#include "core/Version.h"

#include <QCoreApplication>
#include <QDir>

ProgramState& App()
{
    static ProgramState* state = new ProgramState;   // lives to the end of the process
    return *state;
}

void ResetProgramState()
{
    ProgramState& app = App();
    for (LabelStyle& slot : app.Styles.Slots)
        slot = LabelStyle{};
    app.Styles.Count = 0;
    app.Document = DocumentState{};
    app.Offset = PrintOffset{};
    app.OffsetAsRead = PrintOffset{};
    app.OffsetRead = false;
    app.ScaleX = app.ScaleY = 1.0;
    app.PrinterCalibrations.clear();
    app.CalibrationsAsRead = CalibrationTable{};
}

CalibrationTable ProgramCalibrations()
{
    const ProgramState& app = App();
    CalibrationTable table;
    table.Default = Calibration{app.Offset, app.ScaleX, app.ScaleY};
    table.Printers = app.PrinterCalibrations;
    return table;
}

void SetProgramCalibration(const QString& printer, const Calibration& values)
{
    ProgramState& app = App();
    CalibrationTable table = ProgramCalibrations();
    table.Set(printer, values);
    app.Offset = table.Default.Offset;
    app.ScaleX = table.Default.ScaleX;
    app.ScaleY = table.Default.ScaleY;
    app.PrinterCalibrations = table.Printers;
}

LabelTexts CurrentTexts()
{
    LabelTexts texts;
    if (LabelFields* fields = App().Fields) {
        for (int i = 0; i < LabelFieldCount; ++i)
            texts[i] = fields->FieldText(i);
    }
    return texts;
}

void SetFieldText(int field, const QString& text)
{
    if (LabelFields* fields = App().Fields)
        fields->SetFieldText(field, text);
}

void NewDocument()
{
    ProgramState& app = App();
    app.Styles.Slots[0] = app.Styles.Slots[1];
    app.Document.Path.clear();
    SetFieldText(Field_Title, QString());
    SetFieldText(Field_SubTitle, QString());
    SetFieldText(Field_Time, QStringLiteral("74:00"));
    SetFieldText(Field_Source, QStringLiteral("CD"));
    // Artist keeps what it holds: a series of discs usually shares it.
    SetFieldText(Field_Contents1, QString());
    SetFieldText(Field_Contents2, QString());
    SetFieldText(Field_Contents3, QString());
    app.Document.Saved = VbTrue;   // last: the writes above ran the change handling
    UpdateCaption();
}

void UpdateCaption()
{
    ProgramState& app = App();
    QString caption = Version::ProductName;
    if (app.Document.Path.isEmpty())
        caption += QCoreApplication::translate("Document", "[新規]");
    else
        caption += QLatin1Char('[') + FileNameOf(app.Document.Path) + QLatin1Char(']');
    if (app.Fields)
        app.Fields->SetCaption(caption);
}

QString FileNameOf(const QString& path)
{
    // The platform's own separator: on Linux /home/a/disc01.kvt gives disc01.kvt.
    const qsizetype cut = path.lastIndexOf(QDir::separator());
    return cut < 0 ? path : path.mid(cut + 1);
}

MemoryLabelFields::MemoryLabelFields() : caption_(QCoreApplication::translate("Document", "新規"))
{
    texts_[Field_Time] = QStringLiteral("74:59");
    texts_[Field_Source] = QStringLiteral("CD");
}

QString MemoryLabelFields::FieldText(int field) const
{
    return texts_[field];
}

void MemoryLabelFields::SetFieldText(int field, const QString& text)
{
    if (texts_[field] == text)
        return;
    texts_[field] = text;
    App().Document.Saved = VbFalse;
}
