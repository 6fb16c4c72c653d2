#pragma once
// Whole files a test writes and reads back.
#include <QByteArray>
#include <QString>

// Fails the test when the file cannot be written whole.
void WriteBytes(const QString& path, const QByteArray& bytes);
// Empty when the file cannot be read.
QByteArray ReadBytes(const QString& path);
