// The command line of kovrina-cli: what each command accepts, and what it refuses.
#include "cli/CliArguments.h"

#include <QtTest>

// Each test hands an argument list straight to ParseArguments and looks at the ParsedArguments it
// returns: Ok and Options when accepted, Error when refused. No process is started and none of the
// files named here is created, so a name such as a.KVT is judged by its spelling alone.
class TestCliArguments : public QObject {
    Q_OBJECT
private slots:
    // Rows keep the rest of the command line acceptable, so that a refusal comes from the point
    // under test. A new row should do the same, or an earlier check may answer in its place.
    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");   // what the error text names
        // The searched text goes through fromUtf8 because several rows look for Japanese words.
        // The values are streamed in the order of the addColumn calls.
        const auto row = [](const char* name, QStringList a, const char* named) {
            QTest::newRow(name) << a << QString::fromUtf8(named);
        };
        row("a command is needed", {}, "コマンド");
        row("an unknown command is named", {"plot", "a.KVT"}, "plot");
        row("dump reads one file", {"dump", "a.KVT", "b.KVT"}, "1 つ");
        row("dump takes no options", {"dump", "-o", "x.KVT", "a.KVT"}, "-o");
        row("styles reads one file", {"styles"}, "1 つ");
        row("convert needs -o or -d", {"convert", "a.KVS"}, "-o か -d");
        row("convert takes not both", {"convert", "a.KVS", "-o", "b.KVT", "-d", "out"}, "-o か -d");
        // The error has to name -d, the option that does take several inputs, and not merely the
        // -o that was given.
        row("-o takes one input only", {"convert", "a.KVS", "b.KVS", "-o", "c.KVT"}, "-d");
        row("-o names a label file", {"convert", "a.KVS", "-o", "c.txt"}, ".KVT");
        row("convert needs an input", {"convert", "-d", "out"}, "変換する");
        row("render needs an output or the trace", {"render", "a.KVT"}, "--trace");
        row("trace and output exclude each other", {"render", "a.KVT", "--trace", "-o", "x.pdf"}, "--trace");
        row("render output by its ending", {"render", "a.KVT", "-o", "x.jpg"}, ".svg");
        row("style needs a library", {"render", "a.KVT", "--style", "2", "-o", "x.pdf"}, "--library");
        row("mode is 1 or 2", {"render", "a.KVT", "--mode", "3", "-o", "x.pdf"}, "--mode");
        row("scale above 0", {"render", "a.KVT", "--scale", "0", "-o", "x.pdf"}, "--scale");
        // A conversion that stops at the first odd character would read 1 here, so the whole text
        // has to be a number.
        row("scale is a number", {"render", "a.KVT", "--scale", "1x", "-o", "x.pdf"}, "--scale");
        // 1e39 is a valid double but lies above the largest float, about 3.4e38, and would become
        // infinity when narrowed.
        row("scale fits a float", {"render", "a.KVT", "--scale", "1e39", "-o", "x.pdf"}, "--scale");
        row("offset is two numbers", {"render", "a.KVT", "--offset", "5", "-o", "x.pdf"}, "--offset");
        row("offset numbers are whole", {"render", "a.KVT", "--offset", "1.5,2", "-o", "x.pdf"}, "--offset");
        // 2147483648 is 2^31, one more than a signed 32-bit number holds.
        row("offset fits 32 bits", {"render", "a.KVT", "--offset", "0,2147483648", "-o", "x.pdf"}, "--offset");
        row("copies at least 1", {"render", "a.KVT", "--copies", "0", "-o", "x.pdf"}, "--copies");
        // 32768 is one more than the signed 16-bit maximum of 32767.
        row("copies fit 16 bits", {"render", "a.KVT", "--copies", "32768", "-o", "x.pdf"}, "--copies");
        row("dpi at least 1", {"render", "a.KVT", "--dpi", "0", "-o", "x.png"}, "--dpi");
        // The library is given so that the range of the style is what gets refused, not the
        // absence of --library.
        row("style 1 to 99", {"render", "a.KVT", "--library", "l.sty", "--style", "100", "-o", "x.pdf"}, "--style");
        // Both values are valid by themselves; the repetition alone is the error.
        row("an option once", {"render", "a.KVT", "--mode", "1", "--mode", "2", "-o", "x.pdf"}, "--mode");
        row("a value is needed", {"render", "a.KVT", "-o"}, "-o");
        row("a switch takes no value", {"render", "a.KVT", "--trace=1"}, "--trace");
        row("unknown option", {"render", "a.KVT", "--colour", "red", "-o", "x.pdf"}, "--colour");
        row("print reads one label", {"print", "a.KVT", "b.KVT"}, "1 つ");
        row("print needs a label", {"print", "--printer", "office"}, "1 つ");
        row("print takes no output", {"print", "a.KVT", "-o", "x.pdf"}, "-o");
        row("print style needs a library", {"print", "a.KVT", "--style", "2"}, "--library");
        // An empty value is present but names nothing, which differs from an option at the end of
        // the line with no value.
        row("print names a printer", {"print", "a.KVT", "--printer", ""}, "--printer");
        row("the test page takes no label", {"print", "--test-page", "a.KVT"}, "--test-page");
        row("the test page has no copies", {"print", "--test-page", "--copies", "2"}, "--copies");
    }

    // Only a part of the error is compared, so its wording may change as long as it still names
    // the culprit. On failure the full error text is printed.
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const ParsedArguments parsed = ParseArguments(arguments);
        QVERIFY(!parsed.Ok);
        QVERIFY2(parsed.Error.contains(named), qPrintable(parsed.Error));
    }

    void renderDefaultsAreThoseOfThePlainPaperPrint()
    {
        const ParsedArguments parsed = ParseArguments({"render", "a.KVT", "-o", "x.pdf"});
        QVERIFY2(parsed.Ok, qPrintable(parsed.Error));
        const CliOptions& o = parsed.Options;
        QCOMPARE(o.Command, CliCommand::Render);
        QCOMPARE(o.Inputs, QStringList{"a.KVT"});
        QCOMPARE(o.Mode, Mode_PlainPaper);
        QCOMPARE(o.Scale, 1.0f);
        // An unset offset is distinct from 0,0, so the test asks whether there is a value at all.
        QVERIFY(!o.Offset);   // the command picks 500,1000 or the sticker offsets by the mode
        QCOMPARE(o.Copies, 1);
        QCOMPARE(o.Dpi, 300);
        QVERIFY(o.Library.isEmpty());
        QVERIFY(!o.Trace);
    }

    // Both spellings of a value are mixed on purpose, "--style=3" beside "--mode 2". The offset
    // "-300,150" starts with a dash and must still be read as a value, not as an option.
    void everyRenderOptionIsTaken()
    {
        const ParsedArguments parsed =
            ParseArguments({"render", "a.KVS", "--library", "l.sty", "--style=3", "--mode", "2", "--scale", "0.8",
                            "--offset", "-300,150", "--copies", "3", "--dpi=96", "-o", "X.PNG"});
        QVERIFY2(parsed.Ok, qPrintable(parsed.Error));
        const CliOptions& o = parsed.Options;
        QCOMPARE(o.Library, QStringLiteral("l.sty"));
        QCOMPARE(o.Style, 3);
        QCOMPARE(o.Mode, Mode_Sticker);
        QCOMPARE(o.Scale, 0.8f);
        // QVERIFY leaves the function on failure, so the two dereferences below are reached only
        // when an offset is there.
        QVERIFY(o.Offset);
        QCOMPARE(o.Offset->X, -300);
        QCOMPARE(o.Offset->Y, 150);
        QCOMPARE(o.Copies, 3);
        QCOMPARE(o.Dpi, 96);
        QCOMPARE(o.Output, QStringLiteral("X.PNG"));
        // The output path keeps its case, while the format comes back in lower case: X.PNG gives
        // ".png".
        QCOMPARE(RenderFormatOf(o.Output), QStringLiteral(".png"));
    }

    void everyPrintOptionIsTaken()
    {
        const ParsedArguments parsed = ParseArguments({"print", "a.KVT", "--library", "l.sty", "--style", "2", "--mode", "2",
                                                       "--copies", "3", "--printer", "office", "--settings", "k.ini"});
        QVERIFY2(parsed.Ok, qPrintable(parsed.Error));
        const CliOptions& o = parsed.Options;
        QCOMPARE(o.Command, CliCommand::Print);
        QCOMPARE(o.Inputs, QStringList{"a.KVT"});
        QCOMPARE(o.Library, QStringLiteral("l.sty"));
        QCOMPARE(o.Style, 2);
        QCOMPARE(o.Mode, Mode_Sticker);
        QCOMPARE(o.Copies, 3);
        QCOMPARE(o.Printer, QStringLiteral("office"));
        QCOMPARE(o.Settings, QStringLiteral("k.ini"));
        QVERIFY(!o.TestPage);
        // With --test-page the label may be left out, and the printer too, which then stays empty.
        const ParsedArguments page = ParseArguments({"print", "--test-page"});
        QVERIFY2(page.Ok, qPrintable(page.Error));
        QVERIFY(page.Options.TestPage);
        QVERIFY(page.Options.Printer.isEmpty());
    }

    void doubleDashEndsTheOptions()
    {
        // After "--" the name "-odd.KVS" is an input although it begins with a dash; the -d before
        // it still counts.
        const ParsedArguments parsed = ParseArguments({"convert", "-d", "out", "--", "-odd.KVS", "b.kvs"});
        QVERIFY2(parsed.Ok, qPrintable(parsed.Error));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(parsed.Options.Inputs, (QStringList{"-odd.KVS", "b.kvs"}));
        QCOMPARE(parsed.Options.Folder, QStringLiteral("out"));
    }

    void helpWinsAnywhere()
    {
        // In the second list --bogus comes before -h and would be refused by itself, so help has
        // to win over errors found earlier.
        for (const QStringList& a : {QStringList{"--help"}, QStringList{"render", "--bogus", "-h"}}) {
            const ParsedArguments parsed = ParseArguments(a);
            QVERIFY(parsed.Ok);
            QCOMPARE(parsed.Options.Command, CliCommand::Help);
        }
    }

    void labelEndingsAreReadInUpperCase()
    {
        QVERIFY(IsLabelFilePath("disc.kvt"));
        QVERIFY(IsLabelFilePath("disc.KvT"));
        // The trailing space is part of the name, so the ending does not match; nothing is
        // trimmed.
        QVERIFY(!IsLabelFilePath("disc.kvt "));
        QVERIFY(IsVersion4Path("old.kvs"));
        QVERIFY(!IsVersion4Path("old.kvt"));
        // -o takes any case too, as the Open command would
        QVERIFY(ParseArguments({"convert", "a.KVS", "-o", "b.kvt"}).Ok);
    }
};

QTEST_GUILESS_MAIN(TestCliArguments)
#include "test_cli_arguments.moc"
