// The floor of reading the tracks of audio files: a bare loop over TagLib, each file opened
// once for its tag properties (as the program reads them, for the disc and album artist too) and
// its length, written out, nothing else.
//   bench_taglib_floor FILE...
#include <audioproperties.h>
#include <fileref.h>
#include <tpropertymap.h>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_taglib_floor FILE...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        TagLib::FileRef file(argv[i], true, TagLib::AudioProperties::Average);
        if (file.isNull() || !file.audioProperties())
            continue;
        const TagLib::PropertyMap properties = file.file()->properties();
        std::printf("%s %s %s %d\n", properties["TRACKNUMBER"].toString().toCString(true),
                    properties["TITLE"].toString().toCString(true), properties["ARTIST"].toString().toCString(true),
                    file.audioProperties()->lengthInMilliseconds());
    }
    return 0;
}
