#pragma once
// What a save tells the user, wherever the save runs: the window's File commands, the style
// editor's library and the command-line tool all word it the same.
#include <QString>

// The question before characters code page 932 cannot store are saved as "?".
QString UnstorableQuestion(const QString& unstorable);
// "ファイルを保存できませんでした．" + path + reason, on three lines.
QString SaveFailureText(const QString& path, const QString& reason);
