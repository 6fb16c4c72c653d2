#include "core/Document.h"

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
    app.Offset = PrintOffset{};
    app.OffsetAsRead = PrintOffset{};
    app.OffsetRead = false;
    CurrentLabel().Reset();
}

void NewDocument()
{
    CurrentLabel().Renew(App().Styles.Slots[1]);
}
