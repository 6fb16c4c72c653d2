// The floor of reading the tracks of audio files: a bare loop over TagLib, each file opened
// once for its tag properties (as the program reads them, for the disc and album artist too) and
// its length, the tracks put in the order of their numbers and written out, nothing else. Given
// a folder, as the tool is, it lists the folder's files first.
//   bench_taglib_floor FILE-OR-FOLDER...
#include <dirent.h>
#include <sys/stat.h>
#include <audioproperties.h>
#include <fileref.h>
#include <tpropertymap.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Track {
    int Number = 0;
    std::string Title, Artist, Album, AlbumArtist, Disc;
    int Millis = 0;
};

std::string Property(const TagLib::PropertyMap& properties, const char* key)
{
    const auto found = properties.find(key);
    return found == properties.end() || found->second.isEmpty() ? std::string() : found->second.front().to8Bit(true);
}

void List(const std::string& path, std::vector<std::string>& files)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        files.push_back(path);
        return;
    }
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.')
            files.push_back(path + "/" + entry->d_name);
    }
    closedir(dir);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_taglib_floor FILE-OR-FOLDER...\n");
        return 2;
    }
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
        List(argv[i], files);
    std::vector<Track> tracks;
    for (const std::string& path : files) {
        TagLib::FileRef file(path.c_str(), true, TagLib::AudioProperties::Average);
        if (file.isNull() || !file.audioProperties())
            continue;
        const TagLib::PropertyMap properties = file.file()->properties();
        Track track;
        track.Number = std::atoi(Property(properties, "TRACKNUMBER").c_str());
        track.Title = Property(properties, "TITLE");
        track.Artist = Property(properties, "ARTIST");
        track.Album = Property(properties, "ALBUM");
        track.AlbumArtist = Property(properties, "ALBUMARTIST");
        track.Disc = Property(properties, "DISCNUMBER");
        track.Millis = file.audioProperties()->lengthInMilliseconds();
        tracks.push_back(std::move(track));
    }
    std::stable_sort(tracks.begin(), tracks.end(), [](const Track& a, const Track& b) { return a.Number < b.Number; });
    for (const Track& track : tracks)
        std::printf("%d %s %s %d\n", track.Number, track.Title.c_str(), track.Artist.c_str(), track.Millis);
    return 0;
}
