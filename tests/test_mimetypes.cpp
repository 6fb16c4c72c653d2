// The shared-mime-info file the package installs names Kovrina's two label file types by
// name, in either letter case, and by their first bytes when the name says nothing.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

// Checks the installed MIME definition through Qt's own lookup. initTestCase copies the XML into a
// temporary data directory and points the XDG variables there, which has to happen before anything
// touches QMimeDatabase, since the later tests share the database loaded then. The table-driven
// test writes a real file for each row and asks for its type; the last test looks the type up by
// name and reads its description in two languages.
class TestMimeTypes : public QObject {
    Q_OBJECT
private:
    QTemporaryDir data_;
    // Gives the full path, or an empty string if opening or writing fails. The file is closed on
    // return, so its bytes are on disk before the lookup reads them.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(data_.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        // Only our file: the database is read from XDG_DATA_DIRS the first time it is used.
        QVERIFY(QDir().mkpath(data_.filePath("share/mime/packages")));
        QVERIFY(QFile::copy(QStringLiteral(KV_SOURCE_DIR "/packaging/kovrina-mime.xml"),
                            data_.filePath("share/mime/packages/kovrina.xml")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_.filePath("share")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data_.filePath("share")));
    }

    void typeOfFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        // The length is given because the text holds zero bytes: 11 + 1 + 5 + 1 = 18. Without it
        // the array would stop at the first zero, after KOVRINAV500.
        const QByteArray v5("KOVRINAV500\0title\0", 18);
        const QByteArray v4 = QByteArray("KOVRINAV400") + QByteArray(40, ' ');
        QTest::newRow("upper-case .KVT") << "disc.KVT" << v5 << "application/x-kovrina-label";
        QTest::newRow("lower-case .kvt") << "disc.kvt" << v5 << "application/x-kovrina-label";
        QTest::newRow("mixed-case .Kvt") << "disc.Kvt" << v5 << "application/x-kovrina-label";
        QTest::newRow("no ending: the first bytes") << "disc" << v5 << "application/x-kovrina-label";
        QTest::newRow(".KVS") << "old.KVS" << v4 << "application/x-kovrina-label-v4";
        QTest::newRow("version 4 bytes under another name") << "old.bin" << v4 << "application/x-kovrina-label-v4";
    }
    void typeOfFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        const QString path = Write(name, bytes);
        QVERIFY(!path.isEmpty());
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
    }

    void commentsInJapaneseAndEnglish()
    {
        const QMimeType label = QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-kovrina-label"));
        QVERIFY(label.isValid());
        QVERIFY(label.globPatterns().contains(QStringLiteral("*.kvt")));
        // The description is chosen when comment() is called, from the default locale of that
        // moment, so one QMimeType object can answer in both languages.
        QLocale::setDefault(QLocale(QLocale::Japanese));
        QCOMPARE(label.comment(), QStringLiteral("Kovrina ラベルファイル"));
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(label.comment(), QStringLiteral("Kovrina label"));
    }
};

QTEST_MAIN(TestMimeTypes)
#include "test_mimetypes.moc"
