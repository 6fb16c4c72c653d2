// The floor of reading a CUE sheet's tracks: the fixed cost of a bare Qt Core program plus the
// libcue loop, with each track's title, performer and start written out, nothing else.
//   bench_cue_floor SHEET.cue
extern "C" {
#include <libcue.h>
}
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_cue_floor SHEET\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    Cd* cd = cue_parse_string(bytes.constData());
    if (!cd)
        return 1;
    for (int i = 1; i <= cd_get_ntrack(cd); ++i) {
        Track* track = cd_get_track(cd, i);
        const char* title = cdtext_get(PTI_TITLE, track_get_cdtext(track));
        const char* performer = cdtext_get(PTI_PERFORMER, track_get_cdtext(track));
        std::printf("%d %s %s %ld\n", i, title ? title : "", performer ? performer : "", track_get_start(track));
    }
    cd_delete(cd);
    return 0;
}
