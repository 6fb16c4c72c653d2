/*
 * Finds one picture for an album, first inside the audio files and then among the images in their
 * folders. FindCoverPicture turns the sources into a list of audio paths and a list of folders,
 * then offers candidates to CheckPicture until one passes. A refused candidate adds a line to the
 * result's problems and the search goes on. EmbeddedPicture chooses a TagLib class by the name's
 * ending, and the small helpers copy the picture bytes out before that TagLib file is closed.
 */
#include "tracks/CoverPictures.h"

#include "core/PictureBytes.h"
#include "tracks/StoppableStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include <attachedpictureframe.h>
#include <flacfile.h>
#include <flacpicture.h>
#include <id3v2tag.h>
#include <mp4coverart.h>
#include <mp4file.h>
#include <mp4tag.h>
#include <mpegfile.h>
#include <opusfile.h>
#include <vorbisfile.h>
#include <xiphcomment.h>

namespace {

// An album's files lie in one folder or a few; a picture is found in the first of them or not
// at all, so a large tree is not opened file by file.
constexpr int MaxFilesLookedAt = 64;

// The bytes are copied, because the TagLib file that owns the vector is gone once EmbeddedPicture
// returns.
QByteArray BytesOf(const TagLib::ByteVector& v) { return QByteArray(v.data(), static_cast<qsizetype>(v.size())); }

QByteArray Preferred(const TagLib::List<TagLib::FLAC::Picture*>& pictures)
{
    const TagLib::FLAC::Picture* chosen = nullptr;
    for (const TagLib::FLAC::Picture* p : pictures) {
        // A front cover replaces only a choice that is not one, so back, front, front gives the
        // second picture, and back, artist gives the first.
        if (!chosen || (p->type() == TagLib::FLAC::Picture::FrontCover && chosen->type() != TagLib::FLAC::Picture::FrontCover))
            chosen = p;
    }
    return chosen ? BytesOf(chosen->data()) : QByteArray();
}

QByteArray FromId3(TagLib::ID3v2::Tag* tag)
{
    if (!tag)
        return QByteArray();
    const TagLib::ID3v2::AttachedPictureFrame* chosen = nullptr;
    for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC")) {
        // TagLib can hold an APIC frame it could not parse as another frame class; the cast then
        // gives null and the frame is passed over.
        const auto* p = dynamic_cast<const TagLib::ID3v2::AttachedPictureFrame*>(frame);
        if (p && (!chosen || (p->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover &&
                              chosen->type() != TagLib::ID3v2::AttachedPictureFrame::FrontCover)))
            chosen = p;
    }
    return chosen ? BytesOf(chosen->picture()) : QByteArray();
}

QByteArray FromXiph(TagLib::Ogg::XiphComment* comment)
{
    return comment ? Preferred(comment->pictureList()) : QByteArray();
}

QString Ending(const QString& path) { return QFileInfo(path).suffix().toLower(); }

bool IsPictureName(const QString& fileName)
{
    const QString suffix = Ending(fileName);
    return suffix == u"jpg" || suffix == u"jpeg" || suffix == u"png";
}

QString Problem(const QString& path, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason);
}

QByteArray ReadPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // One byte past the limit is enough to tell an oversized file from one of exactly
    // MaxPictureBytes, without loading the rest.
    return file.read(MaxPictureBytes + 1);
}

}  // namespace

QByteArray EmbeddedPicture(const QString& audioPath, const std::atomic<bool>* stop)
{
    const QString suffix = Ending(audioPath);
    const bool known = suffix == u"mp3" || suffix == u"flac" || suffix == u"ogg" || suffix == u"oga" || suffix == u"opus" ||
                       suffix == u"m4a" || suffix == u"mp4" || suffix == u"aac" || suffix == u"m4b";
    if (!known)
        return QByteArray();
    // Declared before the TagLib files below, so it is destroyed after them; they read through it
    // but do not own it.
    StoppableStream stream(audioPath, stop);
    TagLib::ID3v2::FrameFactory* frames = TagLib::ID3v2::FrameFactory::instance();
    // Only the tags are read: the audio's properties are not wanted here.
    if (suffix == u"mp3") {
        TagLib::MPEG::File file(&stream, frames, false);
        return file.isValid() ? FromId3(file.ID3v2Tag()) : QByteArray();
    }
    if (suffix == u"flac") {
        TagLib::FLAC::File file(&stream, frames, false);
        if (!file.isValid())
            return QByteArray();
        QByteArray bytes = Preferred(file.pictureList());
        // A FLAC file can also carry an ID3v2 tag; it is asked only when FLAC's own picture blocks
        // give nothing.
        if (bytes.isEmpty())
            bytes = FromId3(file.ID3v2Tag());
        return bytes;
    }
    if (suffix == u"ogg" || suffix == u"oga") {
        TagLib::Ogg::Vorbis::File file(&stream, false);
        return file.isValid() ? FromXiph(file.tag()) : QByteArray();
    }
    if (suffix == u"opus") {
        TagLib::Ogg::Opus::File file(&stream, false);
        return file.isValid() ? FromXiph(file.tag()) : QByteArray();
    }
    // The endings left are m4a, mp4, aac and m4b. A bare AAC stream is no MP4 container, so it
    // ends as not valid.
    TagLib::MP4::File file(&stream, false);
    if (!file.isValid() || !file.tag())
        return QByteArray();
    const TagLib::MP4::Item item = file.tag()->item("covr");
    const TagLib::MP4::CoverArtList covers = item.toCoverArtList();
    return covers.isEmpty() ? QByteArray() : BytesOf(covers.front().data());
}

QStringList FolderPictureFiles(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    QStringList found;
    // The outer loop over stems sets the rank: cover.png comes before folder.jpg, and within a
    // stem the name order puts cover.jpg before cover.png.
    for (const char* stem : {"cover", "folder", "front"}) {
        for (const QFileInfo& entry : entries) {
            if (entry.completeBaseName().compare(QLatin1String(stem), Qt::CaseInsensitive) == 0 &&
                IsPictureName(entry.fileName()))
                found << entry.filePath();
        }
    }
    return found;
}

FoundPicture FindCoverPicture(const QStringList& sources, const QStringList& notAudio, const std::atomic<bool>* stop)
{
    FoundPicture result;
    QStringList audio;
    QStringList folders;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        if (info.isDir()) {
            folders << info.absoluteFilePath();
            QDirIterator it(source, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
            QStringList below;
            while (it.hasNext() && below.size() < MaxFilesLookedAt)
                below << it.next();
            // QDirIterator promises no order; sorting lets the same file be tried first on each
            // run over the same listing.
            std::sort(below.begin(), below.end());
            audio << below;
        } else {
            // A CUE sheet lands here too: its ending is unknown to EmbeddedPicture, so only its
            // folder matters.
            audio << info.absoluteFilePath();
            folders << info.absolutePath();
        }
    }
    folders.removeDuplicates();
    QSet<QString> skipped;
    for (const QString& path : notAudio)
        skipped.insert(QFileInfo(path).absoluteFilePath());
    auto usable = [&result](const QString& path, QByteArray bytes) {
        const PictureCheck check = CheckPicture(bytes);
        if (!check.Ok()) {
            result.Problems << Problem(path, check.ShownReason);
            return false;
        }
        result.Bytes = std::move(bytes);
        result.Source = path;
        return true;
    };
    // The limit covers all sources together, and entries passed over count towards it.
    for (qsizetype i = 0; i < audio.size() && i < MaxFilesLookedAt; ++i) {
        if (IsPictureName(audio[i]) || skipped.contains(audio[i]))
            continue;
        QByteArray bytes = EmbeddedPicture(audio[i], stop);
        // Checked before the bytes are used, since a stopped read may have cut them short;
        // problems noted so far are dropped too.
        if (stop && stop->load(std::memory_order_relaxed))
            return FoundPicture();
        if (!bytes.isEmpty() && usable(audio[i], std::move(bytes)))
            return result;
    }
    for (const QString& folder : folders) {
        for (const QString& file : FolderPictureFiles(folder)) {
            if (usable(file, ReadPictureFile(file)))
                return result;
        }
    }
    return result;
}
