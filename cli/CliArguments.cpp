/*
 * Turns the words of a command line into checked options, or into one translated sentence saying
 * what is wrong. ParseArguments takes out the language first, answers a help request, reads the
 * command, and then takes the options one at a time. Each name is looked up in the table of its
 * command, its value is checked and stored in CliOptions, and the name is noted in a list of what
 * was given. Rules that join several options are checked only after the last one, so the options
 * may come in any order. The first error found ends the work, and no input or output file is
 * opened here.
 */
#include "cli/CliArguments.h"

#include "core/Calibration.h"

#include "core/Numbers.h"
#include "files/LabelRead.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetLayout.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// These three limits serve both as the upper bound of the check and as the number in the error
// message, so the two cannot drift apart.
constexpr int MaxSheetNumber = MaxSheets;
constexpr int MaxSheetPosition = MaxSheetPositions;
constexpr int MaxSheetCopies = MaxSheetLabelCount;

// TakesValue decides how ParseArguments reads the option: true makes it use the text after "=" or
// else the next argument, false makes it refuse any "=" text.
struct OptionRule {
    const char* Name;
    bool TakesValue;
};

// Which options each command accepts.
const OptionRule RenderOptions[] = {
    {"-o", true},        {"--library", true}, {"--style", true},  {"--mode", true},
    {"--scale", true},   {"--offset", true},  {"--copies", true}, {"--dpi", true},
    {"--trace", false},
};
// Both are accepted here, and CheckCombination then insists on exactly one of them.
const OptionRule ConvertOptions[] = {{"-o", true}, {"-d", true}};
// This command names its output with --write, not -o. Both names store into the same Output field,
// which is possible because no table holds the two together.
const OptionRule StylesOptions[] = {{"--write", true}, {"--style", true}};
// --copies has its own range here, so TakeOption handles it before the common options can. The
// others are shared, apart from --sheet, --sheets, --start and --outline.
const OptionRule SheetOptions[] = {
    {"-o", true},       {"--sheet", true},  {"--sheets", true}, {"--start", true},  {"--copies", true},
    {"--library", true}, {"--style", true}, {"--offset", true}, {"--outline", false}, {"--trace", false},
    {"--printer", true}, {"--settings", true}, {"--scale-x", true}, {"--scale-y", true},
};
// There is no -o or --trace here because the result goes to a printer. Most of the other options
// do not go with --test-page, which CheckCombination enforces.
const OptionRule PrintOptions[] = {
    {"--library", true}, {"--style", true},    {"--mode", true},      {"--copies", true},
    {"--printer", true}, {"--settings", true}, {"--test-page", false}, {"--scale-x", true}, {"--scale-y", true},
};
// Every option here except --lookup is also in the table for new, so a change to how tracks are
// read usually concerns both tables.
const OptionRule TracksOptions[] = {{"--durations", false}, {"--columns", true}, {"--per-column", true},
                                    {"--lookup", false},    {"--settings", true},   {"--netmd", false},
                                    {"--groups", true}};
// The five text options at the end need no branch of their own in TakeCommonOption: they are found
// through TextOptions, so a new text field needs an entry in both tables.
const OptionRule NewOptions[] = {{"--durations", false}, {"--columns", true}, {"--per-column", true},
                                 {"-o", true},           {"--library", true}, {"--style", true},
                                 {"--release", true},    {"--medium", true},  {"--settings", true},
                                 {"--netmd", false},     {"--groups", true},
                                 {"--title", true},      {"--subtitle", true}, {"--artist", true},
                                 {"--source", true},     {"--time", true},    {"--picture", true}};
const OptionRule LookupOptions[] = {{"--settings", true}};

// The texts new takes from its own options, over what the track list gives.
const std::pair<const char*, int> TextOptions[] = {{"--title", Field_Title},   {"--subtitle", Field_SubTitle},
                                                   {"--artist", Field_Artist}, {"--source", Field_Source},
                                                   {"--time", Field_Time}};

// N is deduced from the array, so a table can grow without a count to keep in step. The pointer
// returned points into a static table and stays valid for the whole run.
template <std::size_t N>
const OptionRule* FindOption(const OptionRule (&rules)[N], const QString& name)
{
    // Names are compared whole and with case, so an abbreviation such as --lib does not match
    // --library.
    for (const OptionRule& rule : rules) {
        if (name == QLatin1String(rule.Name))
            return &rule;
    }
    return nullptr;
}

// Picks the table for the command. Dump, Sheets and Help have none and reach the final nullptr, so
// for dump and sheets any option is reported as unknown.
const OptionRule* FindOption(CliCommand command, const QString& name)
{
    if (command == CliCommand::Render)
        return FindOption(RenderOptions, name);
    if (command == CliCommand::Convert)
        return FindOption(ConvertOptions, name);
    if (command == CliCommand::Styles)
        return FindOption(StylesOptions, name);
    if (command == CliCommand::Sheet)
        return FindOption(SheetOptions, name);
    if (command == CliCommand::Tracks)
        return FindOption(TracksOptions, name);
    if (command == CliCommand::New)
        return FindOption(NewOptions, name);
    if (command == CliCommand::Print)
        return FindOption(PrintOptions, name);
    if (command == CliCommand::Lookup)
        return FindOption(LookupOptions, name);
    return nullptr;
}

// Accepts an optional minus sign and digits only; a plus sign, a decimal point, hexadecimal or an
// empty text gives no number.
std::optional<std::int64_t> WholeNumber(const QString& text)
{
    // Eighteen digits at most keep the value below 10^18, well inside 64 bits (about 9.2 x 10^18),
    // so the conversion below cannot overflow. Static, so that the pattern is compiled once.
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,18}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

// Both ends of the range are allowed. The comparison is made in 64 bits before the value is
// narrowed, so 4294967297 is refused and does not wrap round to 1; low and high must themselves
// fit an int.
std::optional<int> WholeNumberIn(const QString& text, std::int64_t low, std::int64_t high)
{
    const auto n = WholeNumber(text);
    if (!n || *n < low || *n > high)
        return std::nullopt;
    return static_cast<int>(*n);
}

// what holds the option as %1, the value as %2 and, when given, high as %3: each message is
// one sentence, for the translation.
QString Bad(const QString& option, const QString& value, const char* what, std::int64_t high = 0)
{
    // The sentence is looked up only when an error occurs, so it comes out in the language
    // installed by then. The table and the calls only mark the texts with QT_TRANSLATE_NOOP.
    const QString text = QCoreApplication::translate("CliArguments", what);
    // A high of 0 means that the sentence has no %3. The arguments are filled in with one call, so
    // a value that itself contains "%1" or "%2" is shown as typed and not replaced again.
    return high == 0 ? text.arg(option, value) : text.arg(option, value, QString::number(high));
}

// Shared by every option whose range starts at 1. It must be used with a high other than 0, or the
// %3 would stay in the text.
const char* const OneToHigh = QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（1 から %3 の整数）．");

// Declared ahead because TakeOption hands over to it and is defined first.
QString TakeCommonOption(CliOptions& o, const QString& name, const QString& value);

// One option's value into the options; an empty text when it is fine, else what is wrong.
QString TakeOption(CliOptions& o, const QString& name, const QString& value)
{
    // The options of sheet come first and return at once, so that its --copies stops at
    // MaxSheetCopies and never reaches the wider 16-bit range of the common one. A name not
    // matched here, such as --library, falls through to the common options.
    if (o.Command == CliCommand::Sheet) {
        // Sheets and positions are numbered from 1; each label's count is what the sheet
        // dialog offers.
        if (name == QLatin1String("--sheet")) {
            // Numbering from 1 leaves 0 free to mean that no sheet was chosen, which
            // CheckCombination relies on.
            const auto n = WholeNumberIn(value, 1, MaxSheetNumber);
            if (!n)
                return Bad(name, value, OneToHigh, MaxSheetNumber);
            o.Sheet = *n;
            return QString();
        }
        if (name == QLatin1String("--sheets")) {
            o.SheetsFile = value;
            return QString();
        }
        if (name == QLatin1String("--start")) {
            const auto n = WholeNumberIn(value, 1, MaxSheetPosition);
            if (!n)
                return Bad(name, value, OneToHigh, MaxSheetPosition);
            o.Start = *n;
            return QString();
        }
        if (name == QLatin1String("--copies")) {
            const auto n = WholeNumberIn(value, 1, MaxSheetCopies);
            if (!n)
                return Bad(name, value, OneToHigh, MaxSheetCopies);
            o.Copies = *n;
            return QString();
        }
        if (name == QLatin1String("--outline")) {
            o.Outline = true;
            return QString();
        }
    }
    return TakeCommonOption(o, name, value);
}

// Stores an option whose meaning does not depend on the command. It does not ask whether the
// command allows the option: FindOption must have accepted the name first, since a name unknown
// here would pass with an empty error and no effect.
QString TakeCommonOption(CliOptions& o, const QString& name, const QString& value)
{
    constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
    if (name == QLatin1String("-o")) {
        o.Output = value;
    } else if (name == QLatin1String("-d")) {
        o.Folder = value;
    } else if (name == QLatin1String("--write")) {
        o.Output = value;
    } else if (name == QLatin1String("--library")) {
        o.Library = value;
    } else if (name == QLatin1String("--style")) {
        // The message gives the upper bound as a literal 99, so it has to be changed together with
        // MaxLibraryStyles.
        const auto n = WholeNumberIn(value, 1, MaxLibraryStyles);
        if (!n)
            return Bad(name, value, OneToHigh, 99);
        o.Style = *n;
        // Kept beside the number so that --style 1 can be told from the default, which is also 1
        // according to the usage text.
        o.StyleGiven = true;
    } else if (name == QLatin1String("--mode")) {
        // The two ends are the enumerators themselves, so the cast below can only give a value
        // between them. The message spells the range out as 1 or 2.
        const auto n = WholeNumberIn(value, Mode_PlainPaper, Mode_Sticker);
        if (!n)
            return Bad(name, value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（1 または 2）．"));
        o.Mode = static_cast<PrintMode>(*n);
    } else if (name == QLatin1String("--scale")) {
        const auto s = StrictNumber(value);
        // The test is made on the float that will be stored, not on the double that was read: a
        // positive number too small for a float becomes 0 here and is refused, as is one that
        // becomes infinite. The 0 used for unreadable text is never stored.
        const float scale = s ? static_cast<float>(*s) : 0.0f;
        if (!s || !std::isfinite(scale) || scale <= 0.0f)
            return Bad(name, value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（0 より大きい数）．"));
        o.Scale = scale;
    } else if (name == QLatin1String("--scale-x") || name == QLatin1String("--scale-y")) {
        // Checked as a double against limits that are themselves allowed. The message holds the
        // limits as fixed text, so it must follow any change of the two constants.
        const auto s = StrictNumber(value);
        if (!s || !std::isfinite(*s) || *s < MinCalibrationScale || *s > MaxCalibrationScale)
            return Bad(name, value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（0.9 から 1.1 の数）．"));
        (name == QLatin1String("--scale-x") ? o.ScaleX : o.ScaleY) = *s;
    } else if (name == QLatin1String("--offset")) {
        // Exactly two parts are required: "10, -20" is split and trimmed to 10 and -20, while "10"
        // and "1,2,3" leave both x and y empty and are refused. An empty part fails in the same
        // way, as WholeNumber wants at least one digit.
        const QStringList parts = value.split(QLatin1Char(','));
        const auto x = parts.size() == 2 ? WholeNumberIn(parts[0].trimmed(), int32Min, int32Max) : std::nullopt;
        const auto y = parts.size() == 2 ? WholeNumberIn(parts[1].trimmed(), int32Min, int32Max) : std::nullopt;
        if (!x || !y)
            return Bad(name, value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（X,Y の形の整数 2 つ）．"));
        // Offset is set only when both numbers are good, so a half-read pair is never stored.
        o.Offset = PrintOffset{*x, *y};
    } else if (name == QLatin1String("--copies")) {
        // The print dialog holds the copy count in 16 bits.
        const auto n = WholeNumberIn(value, 1, std::numeric_limits<std::int16_t>::max());
        if (!n)
            return Bad(name, value, OneToHigh, 32767);
        o.Copies = *n;
    } else if (name == QLatin1String("--dpi")) {
        // 1200 dpi makes an A4 picture of about 560 MB already.
        const auto n = WholeNumberIn(value, 1, 1200);
        if (!n)
            return Bad(name, value, OneToHigh, 1200);
        o.Dpi = *n;
    } else if (name == QLatin1String("--trace")) {
        o.Trace = true;
    } else if (name == QLatin1String("--printer")) {
        o.Printer = value;
    } else if (name == QLatin1String("--settings")) {
        o.Settings = value;
    } else if (name == QLatin1String("--test-page")) {
        o.TestPage = true;
    } else if (name == QLatin1String("--durations")) {
        o.Durations = true;
    } else if (name == QLatin1String("--columns")) {
        // Only these two words pass, in lower case, so a value other than "fill" stored below can
        // only be "even".
        if (value != QLatin1String("even") && value != QLatin1String("fill"))
            return Bad(name, value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（even または fill）．"));
        o.FillColumns = value == QLatin1String("fill");
    } else if (name == QLatin1String("--lookup")) {
        o.Lookup = true;
    } else if (name == QLatin1String("--picture")) {
        o.Picture = value;
    } else if (name == QLatin1String("--release")) {
        // Trimmed before it is stored, so an ID of spaces alone becomes empty and is caught by the
        // check for an empty release in CheckCombination.
        o.Release = value.trimmed();
    } else if (name == QLatin1String("--medium")) {
        if (value == QLatin1String("all")) {
            // 0 stands for all media. It cannot clash with a chosen one, because numbers are
            // accepted from 1.
            o.Medium = 0;
            return QString();
        }
        const auto n = WholeNumberIn(value, 1, 999);
        if (!n)
            return Bad(name, value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（1 から 999 の整数か all）．"));
        o.Medium = *n;
    } else if (name == QLatin1String("--netmd")) {
        o.Netmd = true;
    } else if (name == QLatin1String("--groups")) {
        // The word is kept as text, so whoever reads Groups can count on one of these four
        // spellings when the option was given.
        if (!QStringList({"auto", "headings", "subtitle", "none"}).contains(value))
            return Bad(name, value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（auto，headings，subtitle，none のどれか）．"));
        o.Groups = value;
    } else if (name == QLatin1String("--per-column")) {
        const auto n = WholeNumberIn(value, 1, 999);
        if (!n)
            return Bad(name, value, OneToHigh, 999);
        o.PerColumn = *n;
    } else {
        // What is left are the texts for the label fields. An empty value is appended too, so
        // --title "" asks for an empty title and differs from leaving the option out.
        for (const auto& [option, field] : TextOptions)
            if (name == QLatin1String(option))
                o.GivenTexts.append({field, value});
    }
    return QString();
}

// What render and sheet both ask of their style and output options.
QString DrawingOutputError(const CliOptions& o, const QStringList& given)
{
    // Asked of the names given, not of the stored values, because Style alone does not show
    // whether the user typed it.
    if (given.contains(QStringLiteral("--style")) && !given.contains(QStringLiteral("--library")))
        return QCoreApplication::translate("CliArguments", "--style には --library が必要です．");
    if (o.Trace && given.contains(QStringLiteral("-o")))
        return QCoreApplication::translate("CliArguments", "--trace と -o は一緒に使えません．");
    // Together with the test before it this demands exactly one of --trace and -o: both are
    // refused above, neither is refused here.
    if (!o.Trace && !given.contains(QStringLiteral("-o")))
        return QCoreApplication::translate("CliArguments", "出力ファイル（-o）か --trace を指定して下さい．");
    // The ending chooses the format, so a name without a known one cannot be drawn. An empty -o
    // value ends here as well.
    if (!o.Trace && RenderFormatOf(o.Output).isEmpty())
        return QCoreApplication::translate("CliArguments", "出力ファイル名は .pdf，.png，.svg のどれかで終わる名前にして下さい．");
    return {};
}

// Returns the first broken rule, or an empty text. It needs both arguments: o has the values,
// while given has the names as typed, which tells an option with an empty value from one that was
// left out.
QString CheckCombination(const CliOptions& o, const QStringList& given)
{
    switch (o.Command) {
    case CliCommand::Dump:
        if (o.Inputs.size() != 1)
            return QCoreApplication::translate("CliArguments", "ファイルを 1 つ指定して下さい．");
        break;
    case CliCommand::Styles:
        if (o.Inputs.size() != 1)
            return QCoreApplication::translate("CliArguments", "ファイルを 1 つ指定して下さい．");
        // Without --write the styles are only listed, and a chosen number would do nothing.
        if (given.contains(QStringLiteral("--style")) && !given.contains(QStringLiteral("--write")))
            return QCoreApplication::translate("CliArguments", "--style には --write が必要です．");
        if (given.contains(QStringLiteral("--write")) && o.Output.isEmpty())
            return QCoreApplication::translate("CliArguments", "--write の出力ファイル名が空です．");
        break;
    case CliCommand::Convert:
        if (o.Inputs.isEmpty())
            return QCoreApplication::translate("CliArguments", "変換するファイルを指定して下さい．");
        // Equal means both or neither: true == true and false == false are both refused, which
        // leaves exactly one way to name the output.
        if (given.contains(QStringLiteral("-o")) == given.contains(QStringLiteral("-d")))
            return QCoreApplication::translate("CliArguments", "-o か -d のどちらか一方を指定して下さい．");
        // One output name cannot serve several inputs, as they would all go to the same file.
        if (!o.Output.isEmpty() && o.Inputs.size() != 1)
            return QCoreApplication::translate("CliArguments", "-o は入力ファイルが 1 つのときだけ使えます．複数のときは -d を使って下さい．");
        // The program opens a file as a label file by its ending, so anything else could not be opened.
        if (given.contains(QStringLiteral("-o")) && !IsLabelFilePath(o.Output))
            return QCoreApplication::translate("CliArguments", "-o の出力ファイル名は .KVT で終わる名前にして下さい．");
        if (given.contains(QStringLiteral("-d")) && o.Folder.isEmpty())
            return QCoreApplication::translate("CliArguments", "-d のフォルダ名が空です．");
        break;
    case CliCommand::Render:
        if (o.Inputs.size() != 1)
            return QCoreApplication::translate("CliArguments", "描くファイルを 1 つ指定して下さい．");
        return DrawingOutputError(o, given);
    case CliCommand::Sheets:
        // No input is fine here: the usage text names a default definition file. Only a second one
        // is refused.
        if (o.Inputs.size() > 1)
            return QCoreApplication::translate("CliArguments", "シート定義ファイルは 1 つだけ指定して下さい．");
        break;
    case CliCommand::Sheet:
        if (o.Inputs.isEmpty())
            return QCoreApplication::translate("CliArguments", "シートに並べるラベルファイルを指定して下さい．");
        // Relies on --sheet never storing 0, so 0 can only mean that the option was not given.
        if (o.Sheet == 0)
            return QCoreApplication::translate("CliArguments", "--sheet でシートの番号を指定して下さい．");
        // To a printer the sheet is printed, not written.
        if (given.contains(QStringLiteral("--printer"))) {
            if (o.Printer.isEmpty())
                return QCoreApplication::translate("CliArguments", "--printer のプリンタ名が空です．");
            // These belong to drawing into a file or a trace. The message takes the option's name
            // as %1, so one sentence covers all three.
            for (const char* option : {"-o", "--trace", "--offset"})
                if (given.contains(QLatin1String(option)))
                    return QCoreApplication::translate("CliArguments", "--printer と %1 は一緒に使えません．").arg(QLatin1String(option));
            if (given.contains(QStringLiteral("--style")) && !given.contains(QStringLiteral("--library")))
                return QCoreApplication::translate("CliArguments", "--style には --library が必要です．");
            // Leaves before DrawingOutputError, which would otherwise demand -o or --trace from a
            // job that goes to a printer.
            break;
        }
        if (given.contains(QStringLiteral("--settings")))
            return QCoreApplication::translate("CliArguments", "--settings は --printer と一緒に使って下さい．");
        return DrawingOutputError(o, given);
    case CliCommand::Lookup:
        // One input is the album alone; two are the artist and then the album. A name with spaces
        // therefore has to be quoted in the shell to count as one.
        if (o.Inputs.isEmpty() || o.Inputs.size() > 2)
            return QCoreApplication::translate("CliArguments", "アーティストとアルバム名（またはアルバム名だけ）を指定して下さい．");
        if (given.contains(QStringLiteral("--settings")) && o.Settings.isEmpty())
            return QCoreApplication::translate("CliArguments", "--settings の設定ファイル名が空です．");
        break;
    case CliCommand::Tracks:
    case CliCommand::New:
        // Three ways to name the source are sorted out in this chain. With --release there must be
        // no inputs; without it --medium has no meaning; and failing both, inputs are needed
        // unless a deck is read through --netmd. Since --medium is tested only in the second
        // branch, it is accepted beside --release.
        if (o.Command == CliCommand::New && given.contains(QStringLiteral("--release"))) {
            if (!o.Inputs.isEmpty())
                return QCoreApplication::translate("CliArguments", "--release は曲目の読み込み元と一緒に使えません．");
            if (o.Release.isEmpty())
                return QCoreApplication::translate("CliArguments", "--release のリリース ID が空です．");
        } else if (given.contains(QStringLiteral("--medium"))) {
            return QCoreApplication::translate("CliArguments", "--medium は --release と一緒に使って下さい．");
        } else if (o.Inputs.isEmpty() && !o.Netmd)
            return QCoreApplication::translate("CliArguments", "曲目の読み込み元（CUE シート，音声ファイル，フォルダ，.txt，- で標準入力）を指定して下さい．");
        // Standard input can be read to its end only once, so a second "-" would have nothing left
        // to read.
        if (o.Inputs.count(QStringLiteral("-")) > 1)
            return QCoreApplication::translate("CliArguments", "標準入力（-）は一度だけ指定できます．");
        // Looks at the stored result, so --per-column 10 --columns fill and the reverse order are
        // both accepted, while --columns even is refused like no --columns at all.
        if (given.contains(QStringLiteral("--per-column")) && !o.FillColumns)
            return QCoreApplication::translate("CliArguments", "--per-column は --columns fill と一緒に使って下さい．");
        // The rules from here on are for new only; tracks shares the case but writes to standard
        // output and has no -o.
        if (o.Command == CliCommand::New && !given.contains(QStringLiteral("-o")))
            return QCoreApplication::translate("CliArguments", "出力ファイル（-o）を指定して下さい．");
        if (o.Command == CliCommand::New && !IsLabelFilePath(o.Output))
            return QCoreApplication::translate("CliArguments", "-o の出力ファイル名は .KVT で終わる名前にして下さい．");
        break;
    case CliCommand::Print:
        // The test page has its own content, so whatever chooses or changes a label is refused.
        // --printer, --settings and the two scales still apply to it.
        if (o.TestPage) {
            if (!o.Inputs.isEmpty())
                return QCoreApplication::translate("CliArguments", "--test-page はラベルファイルを取りません．");
            for (const char* option : {"--library", "--style", "--mode", "--copies"})
                if (given.contains(QLatin1String(option)))
                    return QCoreApplication::translate("CliArguments", "--test-page と %1 は一緒に使えません．").arg(QLatin1String(option));
            break;
        }
        if (o.Inputs.size() != 1)
            return QCoreApplication::translate("CliArguments", "印刷するファイルを 1 つ指定して下さい．");
        if (given.contains(QStringLiteral("--style")) && !given.contains(QStringLiteral("--library")))
            return QCoreApplication::translate("CliArguments", "--style には --library が必要です．");
        if (given.contains(QStringLiteral("--printer")) && o.Printer.isEmpty())
            return QCoreApplication::translate("CliArguments", "--printer のプリンタ名が空です．");
        break;
    // ParseArguments does not arrive here with this value: a help request returns before any
    // command is read. The case keeps the switch complete.
    case CliCommand::Help:
        break;
    }
    return QString();
}

}  // namespace

// Gives the ending in lower case whatever the case in the path, so "Label.PDF" yields ".pdf" and
// callers can compare the result directly. An empty text means that the format is not known.
QString RenderFormatOf(const QString& path)
{
    for (const char* ending : {".pdf", ".png", ".svg"}) {
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return QLatin1String(ending);
    }
    return QString();
}

// True only for the version 5 kind, the one that convert and new write; a version 4 path is
// refused as an output although it can be read.
bool IsLabelFilePath(const QString& path)
{
    return LabelFileKindOf(path) == LabelFileKind::Version5;
}

bool IsVersion4Path(const QString& path)
{
    return LabelFileKindOf(path) == LabelFileKind::Version4;
}

namespace {

// At most one of the two is set: when there is an error, TakeLanguage clears the language before
// it returns.
struct TakenLanguage {
    std::optional<UiLanguage> Language;
    QString Error;   // what is wrong with --lang, for the user; empty when it is fine or not given
};

// Takes --lang and its value out of the options (those before a "--").
TakenLanguage TakeLanguage(QStringList& arguments)
{
    const QString name = QStringLiteral("--lang");
    TakenLanguage taken;
    bool given = false;
    // The step is not in the loop header because removing an item moves the next one into place i.
    // With dump --lang en a.KVT, i stays at 1 while "--lang" and then "en" are taken out, and
    // "a.KVT" is looked at next.
    for (qsizetype i = 0; i < arguments.size();) {
        // A copy, not a reference: the item is removed from the list below while its text is still
        // needed for the part after "=".
        const QString a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        // Stays unset when --lang is the last argument, which differs from the empty value of
        // "--lang=": the first is reported as missing, the second as not usable.
        std::optional<QString> value;
        if (a == name) {
            arguments.removeAt(i);
            if (i < arguments.size())
                value = arguments.takeAt(i);
        } else if (a.startsWith(name + u'=')) {
            arguments.removeAt(i);
            value = a.mid(name.size() + 1);
        } else {
            ++i;
            continue;
        }
        // The first error is kept, but the loop goes on so that later --lang arguments are still
        // taken out of the list.
        if (!taken.Error.isEmpty())
            continue;
        if (given)
            taken.Error = QCoreApplication::translate("CliArguments", "%1 が二度指定されています．").arg(name);
        else if (!value)
            taken.Error = QCoreApplication::translate("CliArguments", "%1 の値がありません．").arg(name);
        else if (!LanguageFromCode(*value))
            taken.Error = Bad(name, *value, QT_TRANSLATE_NOOP("CliArguments", "%1 の値「%2」は使えません（en または ja）．"));
        else
            taken.Language = LanguageFromCode(*value);
        given = true;
    }
    // With --lang en --lang ja the first was already stored when the second proved wrong, so it is
    // dropped here and no half-valid choice gets out.
    if (!taken.Error.isEmpty())
        taken.Language.reset();
    return taken;
}

}  // namespace

// Lets a caller learn the language before parsing, so that messages can already appear in it. It
// works on a copy and leaves the caller's list whole. No value means either not given or wrong;
// ParseArguments reports the error itself.
std::optional<UiLanguage> LanguageOption(const QStringList& arguments)
{
    QStringList rest = arguments;
    return TakeLanguage(rest).Language;
}

// Expects the list without the program's name, as the first item left after --lang is taken out is
// read as the command. Ok is set to true only for a help request or when every check has passed.
ParsedArguments ParseArguments(const QStringList& commandLine)
{
    ParsedArguments result;
    CliOptions& o = result.Options;
    QStringList arguments = commandLine;
    // Must come before everything else: it removes --lang, which is in none of the option tables,
    // and lets it stand even before the command.
    result.Error = TakeLanguage(arguments).Error;
    if (!result.Error.isEmpty())
        return result;
    // Looks through the whole line up to "--", so help is given even when the command is missing
    // or the rest is wrong. Command keeps its initial value in that case.
    for (const QString& a : arguments) {
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            result.Ok = true;
            return result;
        }
    }
    if (arguments.isEmpty()) {
        result.Error = QCoreApplication::translate("CliArguments", "コマンドを指定して下さい．");
        return result;
    }
    const QString command = arguments.first();
    if (command == QLatin1String("dump"))
        o.Command = CliCommand::Dump;
    else if (command == QLatin1String("styles"))
        o.Command = CliCommand::Styles;
    else if (command == QLatin1String("convert"))
        o.Command = CliCommand::Convert;
    else if (command == QLatin1String("render"))
        o.Command = CliCommand::Render;
    else if (command == QLatin1String("sheets"))
        o.Command = CliCommand::Sheets;
    else if (command == QLatin1String("sheet"))
        o.Command = CliCommand::Sheet;
    else if (command == QLatin1String("tracks"))
        o.Command = CliCommand::Tracks;
    else if (command == QLatin1String("new"))
        o.Command = CliCommand::New;
    else if (command == QLatin1String("print"))
        o.Command = CliCommand::Print;
    else if (command == QLatin1String("lookup"))
        o.Command = CliCommand::Lookup;
    else {
        result.Error = QCoreApplication::translate("CliArguments", "「%1」というコマンドはありません．").arg(command);
        return result;
    }

    // Holds the names without their values. It serves to find an option given twice, and
    // afterwards tells CheckCombination what was typed.
    QStringList given;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // A lone "-" counts as an input, since it stands for standard input. After "--" everything
        // is an input, so a file named "-o" can still be given.
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            o.Inputs << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name = a;
        std::optional<QString> value;
        // Split at the first "=", so --title=a=b gives the name --title and the value "a=b". Only
        // names with two dashes are split: "-o=x.pdf" is looked up whole and reported as unknown.
        const qsizetype equals = a.indexOf(QLatin1Char('='));
        if (a.startsWith(QLatin1String("--")) && equals > 0) {
            name = a.left(equals);
            value = a.mid(equals + 1);
        }
        const OptionRule* rule = FindOption(o.Command, name);
        if (!rule) {
            result.Error = QCoreApplication::translate("CliArguments", "%1 には %2 というオプションはありません．").arg(command, name);
            return result;
        }
        // Tested before the value is taken, so a second use can never overwrite the first.
        if (given.contains(name)) {
            result.Error = QCoreApplication::translate("CliArguments", "%1 が二度指定されています．").arg(name);
            return result;
        }
        given << name;
        // "--style=" has a value that is present but empty, so the next argument is not taken in
        // its place.
        if (rule->TakesValue && !value) {
            if (i + 1 >= arguments.size()) {
                result.Error = QCoreApplication::translate("CliArguments", "%1 の値がありません．").arg(name);
                return result;
            }
            // The next argument is taken whatever it begins with, which is what lets --offset
            // -100,50 work. Moving i on keeps it from being read again as an input.
            value = arguments[++i];
        } else if (!rule->TakesValue && value) {
            result.Error = QCoreApplication::translate("CliArguments", "%1 は値を取りません．").arg(name);
            return result;
        }
        // An option without a value passes an empty text, which its branch ignores.
        result.Error = TakeOption(o, name, value.value_or(QString()));
        if (!result.Error.isEmpty())
            return result;
    }
    // Has to wait for the end of the loop, as these rules depend on the inputs and on options that
    // may come later.
    result.Error = CheckCombination(o, given);
    result.Ok = result.Error.isEmpty();
    return result;
}

// Has to be kept in step by hand with the option tables and the ranges above, since nothing here
// is built from them.
QString UsageText()
{
    // The whole text is one entry for translation and is looked up by its exact wording. After any
    // change here the translation must be updated too, or Qt falls back to the text as written
    // below.
    return QCoreApplication::translate("CliArguments",
        "使い方：\n"
        "  kovrina-cli dump ラベルファイル\n"
        "  kovrina-cli styles スタイルファイル [--write 出力.sty [--style 番号]]\n"
        "  kovrina-cli convert 入力ファイル... (-o 出力.KVT | -d フォルダ)\n"
        "  kovrina-cli render ラベルファイル [--library スタイルファイル [--style 番号]]\n"
        "              [--mode 1|2] [--scale 倍率] [--offset X,Y] [--copies 部数]\n"
        "              [--dpi 解像度] (-o 出力.pdf|.png|.svg | --trace)\n"
        "  kovrina-cli sheets [シート定義ファイル]\n"
        "  kovrina-cli sheet ラベルファイル... --sheet 番号 [--sheets シート定義ファイル]\n"
        "              [--start 位置] [--copies 枚数] [--library スタイルファイル --style 番号]\n"
        "              [--offset X,Y] [--outline] (-o 出力.pdf|.png|.svg | --trace)\n"
        "  kovrina-cli sheet ラベルファイル... --sheet 番号 --printer プリンタ名 [--start 位置]\n"
        "              [--copies 枚数] [--outline] [--settings 設定ファイル] [--scale-x 倍率] [--scale-y 倍率]\n"
        "  kovrina-cli tracks 読み込み元... [--durations] [--columns even|fill] [--per-column 曲数]\n"
        "              [--netmd] [--groups auto|headings|subtitle|none] [--lookup [--settings 設定ファイル]]\n"
        "  kovrina-cli new 読み込み元... -o 出力.KVT [--library スタイルファイル] [--style 番号]\n"
        "              [--durations] [--columns even|fill] [--per-column 曲数] [--netmd] [--groups ...]\n"
        "              [--title 文字] [--subtitle 文字] [--artist 文字] [--source 文字] [--time 文字]\n"
        "              [--picture 画像]\n"
        "  kovrina-cli new --release リリースID [--medium 番号|all] -o 出力.KVT [--settings 設定ファイル]\n"
        "              [--library スタイルファイル] [--style 番号] [--durations] [--columns even|fill]\n"
        "  kovrina-cli lookup [アーティスト] アルバム [--settings 設定ファイル]\n"
        "  kovrina-cli print ラベルファイル [--library スタイルファイル [--style 番号]]\n"
        "              [--mode 1|2] [--copies 部数] [--printer プリンタ名] [--settings 設定ファイル]\n"
        "              [--scale-x 倍率] [--scale-y 倍率]\n"
        "  kovrina-cli print --test-page [--printer プリンタ名] [--settings 設定ファイル]\n"
        "  kovrina-cli --help\n"
        "\n"
        "コマンド：\n"
        "  dump     ラベルファイル（Ver5 の .KVT，Ver4 の .KVS）を読み込み，八つのテキストと\n"
        "           スタイルを JSON で出力します．\n"
        "  styles   スタイル定義ファイルを読み込み，スロット 0 から最後のスタイルまでを JSON で\n"
        "           出力します．--write では，各スタイルを前の行から引き継ぐ値に頼らない形で\n"
        "           書き直したファイルを書きます（--style では番号のスタイルだけを書き直し，\n"
        "           ほかのバイトはそのまま残します）．\n"
        "  convert  ラベルファイルを読み込み，Ver5 のラベルファイルとして保存します．-d では\n"
        "           入力と同じ名前で拡張子を .KVT にしてフォルダに書きます．\n"
        "  render   ラベルを印刷と同じように描きます．PDF は 1 部 1 ページ，PNG は 1 ページ目，\n"
        "           SVG は 1 ページ目です（用紙は A4）．--trace では描画の呼び出しを 1 行ずつ\n"
        "           標準出力に書きます．\n"
        "  sheets   シート定義ファイル（既定はプログラムと同じフォルダの Kovrina.sht）を読み込み，\n"
        "           シートと各位置を JSON で出力します．\n"
        "  sheet    ラベルを指定の順にシートの位置へ並べて，シール印刷と同じように描きます．\n"
        "           PDF と SVG は 1 シート 1 ページ（SVG はページを縦に並べます），PNG は\n"
        "           1 ページ目です．\n"
        "  tracks   CUE シート（.cue），音声ファイルやそのフォルダ，曲目のテキスト（.txt，- は\n"
        "           標準入力），MD のタイトルの CSV，netmdcli と himdcli の一覧，Hi-MD の\n"
        "           ディスクのフォルダから曲目を読み込み，ラベルに入るテキストと曲の一覧を\n"
        "           JSON で出力します（null の欄は変わりません）．\n"
        "  new      同じように曲目を読み込み，新規作成のラベルに入れて .KVT に保存します．\n"
        "           スタイルはスタイルファイル（既定はプログラムの Kovrina.sty）の番号のもの\n"
        "           （既定 1）です．--release では MusicBrainz のリリースの曲目を入れます．\n"
        "  lookup   MusicBrainz でアルバムを検索し，候補（ID，タイトル，アーティスト，年月日，国，\n"
        "           形式，曲数）を JSON で出力します．\n"
        "  print    ラベルを印刷メニューと同じようにプリンタで印刷します（ダイアログなし，\n"
        "           1 つのジョブ）．mode 1 は 1 部 1 ページ，mode 2 は設定ファイルの印刷位置で\n"
        "           1 ページです．--test-page ではプリンタ設定の十字線のページを印刷します．\n"
        "\n"
        "render のオプション：\n"
        "  --library, --style  スタイルファイルの番号のスタイルで描きます（番号の既定は 1，\n"
        "                      --library がなければラベルファイル自身のスタイル）．\n"
        "  --mode     1 は普通紙（ページ見出し付き），2 はシール（既定 1）．\n"
        "  --scale    倍率（既定 1）．\n"
        "  --offset   ラベルの位置，twip（既定は mode 1 で 500,1000，mode 2 で 0,0）．\n"
        "  --copies   部数（既定 1）．\n"
        "  --dpi      PNG の解像度（既定 300）．\n"
        "\n"
        "sheet のオプション：\n"
        "  --sheet    シートの番号（1 から）．\n"
        "  --start    最初のシートで使い始める位置（既定 1）．次のシートは位置 1 からです．\n"
        "  --copies   各ラベルの枚数（1 から 999，既定 1）．\n"
        "  --library, --style  すべてのラベルをスタイルファイルの番号のスタイルで描きます．\n"
        "  --offset   印刷位置の調節，twip（既定 0,0）．\n"
        "  --outline  使う位置の枠も描きます．\n"
        "  --printer  ファイルに書かず，シートに印刷と同じようにこのプリンタで印刷します\n"
        "             （そのプリンタの印刷位置と倍率で，シートの用紙で）．\n"
        "\n"
        "print のオプション：\n"
        "  --printer   印刷先のプリンタ（既定はシステムの既定のプリンタ）．\n"
        "  --settings  印刷位置と倍率（プリンタごとの値，なければ Locate_X，Locate_Y）を読む\n"
        "              設定ファイル（既定はプログラムと同じフォルダの Kovrina.ini）．\n"
        "  --scale-x, --scale-y  この印刷だけの横・縦の倍率（0.9 から 1.1）．\n"
        "\n"
        "tracks と new のオプション：\n"
        "  --durations   曲名の後に曲の長さを付けます（01 タイトル 3:45）．\n"
        "  --columns     even は Contents 1〜3 に均等に分け，fill は 1 列目から順に埋めます\n"
        "                （既定 even）．\n"
        "  --per-column  fill のときの 1 列の曲数（既定 20）．\n"
        "  --lookup      tracks：曲の長さからディスク ID を求め，MusicBrainz（なければ gnudb）で\n"
        "                見つけたアルバムの曲目に置き換えます．\n"
        "  --release     new：MusicBrainz のリリース ID（または URL）の曲目を入れます．\n"
        "  --medium      --release のディスクの番号（既定 1），all ですべて．\n"
        "  --settings    tracks，new，lookup：サービスのアドレス（[Online]）を読む設定ファイル．\n"
        "  --netmd       USB でつないだ MD デッキのディスクを読み込みます（ほかの読み込み元の前）．\n"
        "  --groups      MD のグループを headings は曲目の見出し行に，subtitle は SubTitle に，\n"
        "                none は使わず，auto は全曲で 1 つなら SubTitle，ほかは見出し（既定 auto）．\n"
        "\n"
        "new のオプション：\n"
        "  --title, --subtitle, --artist, --source, --time\n"
        "                曲目の読み込み元からの文字の代わりに，その欄に入れる文字．音声ファイルから\n"
        "                作るラベルの Source は，指定しなければ空です（CUE シートと曲目のテキスト\n"
        "                では CD）．\n"
        "\n"
        "共通のオプション：\n"
        "  --lang en|ja  メッセージと使い方の言語．既定は設定ファイル（Kovrina.ini）の [Option] の\n"
        "                Language の値で，なければ日本語です．\n"
        "\n"
        "終了コード：0 成功，1 ファイルが読めない・正しくない・書けない・印刷できない，\n"
        "          2 使い方の誤り．\n");
}
