// Load and save time of a full label: eight texts and a style of 256 elements. Prints the
// median, the fastest and the slowest of many runs; the save includes putting the file in
// place safely (written to a temporary file, synced, renamed). For comparison, the style part
// read string by string from the disk, as a reader without the in-memory image would.
#include "app/FileCommands.h"
#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// All three are in milliseconds.
struct Figures {
    double Median;
    double Fastest;
    double Slowest;
};

// Times each call by itself, with no warm-up, so the cost of a cold first run shows in the slowest
// figure. Needs at least one run, since front and back of an empty vector are undefined. A call
// that returns false ends the whole program with status 1, so no figure ever includes a failed
// run.
Figures Measure(int runs, const std::function<bool()>& work)
{
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!work()) {
            std::fprintf(stderr, "run %d failed\n", i);
            std::exit(1);
        }
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // With an even count the median is the upper of the two middle values: index 200 of 400 runs,
    // index 10 of 20.
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void Print(const char* what, int runs, const Figures& f)
{
    std::printf("%-44s median %8.3f ms   fastest %8.3f ms   slowest %8.3f ms   (%d runs)\n", what, f.Median, f.Fastest,
                f.Slowest, runs);
}

// Fills the one label that CurrentLabel() gives, which the save and the measurements in main then
// work on.
void FillLabel()
{
    CurrentLabel().SetText(Field_Title, QStringLiteral("夏の歌 ライブ録音"));
    CurrentLabel().SetText(Field_SubTitle, QStringLiteral("第二部"));
    CurrentLabel().SetText(Field_Time, QStringLiteral("74:00"));
    CurrentLabel().SetText(Field_Source, QStringLiteral("CD"));
    CurrentLabel().SetText(Field_Artist, QStringLiteral("山田 花子"));
    QString contents;
    for (int i = 1; i <= 20; ++i)
        contents += QStringLiteral("%1. 曲目その%1\r\n").arg(i);
    CurrentLabel().SetText(Field_Contents1, contents);
    CurrentLabel().SetText(Field_Contents2, contents);
    CurrentLabel().SetText(Field_Contents3, contents);

    LabelStyle style;
    style.OriginX = 500;
    style.OriginY = 1000;
    style.Font.Name = QStringLiteral("ＭＳ Ｐゴシック");
    style.Font.SetSize(9.75);
    for (int i = 0; i < MaxElements; ++i) {
        StyleElement& e = style.Elements[static_cast<std::size_t>(i)];
        // The kinds 1 to 4 take turns: element 0 has kind 1, element 3 kind 4, element 4 kind 1
        // again.
        e.Kind = static_cast<std::int16_t>(1 + i % 4);
        e.Values[0] = QStringLiteral("3");
        // Every number in the style is different, as v stays below 10: element 2 gets 21 to 26,
        // element 3 gets 31 to 36.
        for (int v = 1; v <= 6; ++v)
            e.Values[static_cast<std::size_t>(v)] = QString::number(i * 10 + v);
        if (e.Kind == Kind_TEX)
            e.Values[7] = QStringLiteral("{TIT}\r\n{ART}　曲目");
    }
    CurrentLabel().SetStyle(style);
}

}  // namespace

int main()
{
    QTemporaryDir folder;
    FillLabel();
    const QString path = folder.path() + QDir::separator() + QStringLiteral("bench.KVT");
    // SaveLabelFile is given no path, so the label must have its own before the first save.
    CurrentLabel().SetPath(path);

    const int runs = 400;
    // Saving is measured first because it leaves behind the file whose size is printed and which
    // the load, read and string-by-string measurements need.
    const Figures save = Measure(runs, [] { return SaveLabelFile(true); });
    std::printf("label of %d elements, file of %lld bytes\n", CurrentLabel().Style().ElementCount(),
                static_cast<long long>(QFileInfo(path).size()));
    Print("SaveLabelFile(true), whole file", runs, save);
    // The emptiness test uses the bytes that were built and gives Measure its success value.
    Print("  of which building the bytes in memory", runs, Measure(runs, [] {
              return !(TextPartBytes(CurrentLabel().Texts()) + StylePartBytes(CurrentLabel().Style())).isEmpty();
          }));
    Print("LoadLabelFile, whole file", runs, Measure(runs, [&] { return LoadLabelFile(path); }));
    Print("  of which ReadLabelFile into a value", runs, Measure(runs, [&] { return ReadLabelFile(path).Ok(); }));
    // The counter runs on through all the saves above, so it is read before and after a single
    // save and the difference printed.
    const std::uint64_t encodedBefore = StylePartEncodings();
    SaveLabelFile(true);
    std::printf("style parts encoded by one save: %llu\n",
                static_cast<unsigned long long>(StylePartEncodings() - encodedBefore));

    // The style part read with a file open for every string.
    const std::int32_t styleStart = static_cast<std::int32_t>(TextPartBytes(CurrentLabel().Texts()).size()) + 1;
    // Far fewer runs than above, as each one makes 10 * MaxElements + 8 reads, 2568 for 256
    // elements.
    const int slowRuns = 20;
    Print("ReadStylePart, string by string from disk", slowRuns, Measure(slowRuns, [&] {
              // Set back to the start of the style part for each run, because the reads carry it
              // forward from string to string.
              std::int32_t position = styleStart;
              for (int i = 0; i < 10 * MaxElements + 8; ++i)
                  ReadTerminatedString(path, position);
              return true;
          }));
    return 0;
}
