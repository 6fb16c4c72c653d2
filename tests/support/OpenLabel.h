#pragma once
// What the main window hands a command of the open label: its fields' texts, the working
// style in slot 0 and the calibrated offsets.

// The plain-paper and the sticker print of the open label, as the Print menu runs them.
void PrintOpenLabelOnPlainPaper();
void PrintOpenLabelOnSticker();
