#include "tracks/StoppableStream.h"

#include <QFile>

// Opened for reading only: the import never writes a tag.
StoppableStream::StoppableStream(const QString& path, const std::atomic<bool>* stop)
    : TagLib::FileStream(QFile::encodeName(path).constData(), true), stop_(stop)
{
}

TagLib::ByteVector StoppableStream::readBlock(unsigned long length)
{
    if (stop_ && stop_->load(std::memory_order_relaxed))
        return TagLib::ByteVector();
    return TagLib::FileStream::readBlock(length);
}
