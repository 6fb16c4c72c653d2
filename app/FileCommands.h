#pragma once
// The File menu's Open, Overwrite and Save As commands and the procedures behind them.
#include <QString>

// The main window's load handling: the file-name buffer of the common dialog.
void InitFileDialogBuffer();

// Shows the Open dialog and reads the chosen file (".KVT" as a label file, ".KVS" imported).
// True when a file was read into the window. Sets Path to the chosen name.
bool OpenLabelFile();
// What Open does with the chosen name: sets Path to it and reads the file by its ending.
bool OpenLabelPath(const QString& path);

// Reads a version-5 label file (ReadLabelFile) and puts it into the open label's texts and
// style. True when it was read; a file of another kind gives false without a message. Sets
// neither Path nor Saved.
bool LoadLabelFile(const QString& path);

// The Open command's import: reads a version-4 file (ReadVersion4File) and puts it into the
// open label's texts and style. False, with the message "Kovrinaのファイルではありません．",
// when the signature is wrong; false with a message of its own when the file cannot be read.
// Path, Saved and the caption stay.
bool ImportVersion4File(const QString& path);

// The Open command's message for a chosen name that lost bytes on the way from the disk (a
// name that is not UTF-8): it names the file and asks for it to be renamed.
QString LostBytesText(const QString& path);

// Writes the label at Path (overwrite and a version-5 path) or at a name the Save dialog
// asks for. True when the file was written; does not set Saved.
bool SaveLabelFile(bool overwrite);

// The Open command's question before unsaved work is replaced; true to go on.
bool AgreeToOpen();

// The commands also put the file they opened or saved first in the recent files.
void OpenCommand();
// The Open command with the file given instead of asked for (a file dropped on the window):
// the same question about unsaved changes, the same reading.
void OpenPathCommand(const QString& path);
void OverwriteCommand();
void SaveAsCommand();

// Choosing an entry of the recent files menu: a file that is gone is reported and dropped;
// otherwise the Open command's question and then the file is read as Open reads it.
void OpenRecentCommand(const QString& path);
