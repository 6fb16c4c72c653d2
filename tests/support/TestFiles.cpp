/*
 * Moves whole byte arrays to and from disk; a failed check returns from WriteBytes alone, so the
 * calling test continues.
 */
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QtTest>

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
