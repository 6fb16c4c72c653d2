#pragma once
// An audio file as TagLib reads it, that gives nothing more once a stop is asked: TagLib then
// ends its reading at once, where a file of zeros under an audio name keeps it scanning for
// seconds. Without a stop it reads exactly as TagLib's own file stream.
#include <QString>
#include <atomic>
#include <tfilestream.h>

class StoppableStream : public TagLib::FileStream {
public:
    StoppableStream(const QString& path, const std::atomic<bool>* stop);

    TagLib::ByteVector readBlock(unsigned long length) override;

private:
    const std::atomic<bool>* stop_;
};
