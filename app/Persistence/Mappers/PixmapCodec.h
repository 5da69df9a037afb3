#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace persistence {

// A null pixmap is a null byte array and back; anything else goes through QDataStream, the
// picture held as a PNG. A stored picture is decoded only when its header passes the decoder's
// limits (StoredPictureHeader) and declares at most mostPixels (pixels of 16 bits a channel
// counting twice) and its data inflates to exactly what the header declares (a few kilobytes of
// memory, never more inflated than the header's picture); otherwise it reads as a null pixmap, and
// the log says why. Every reader of a stored picture goes through these.
QByteArray encodePixmap(const QPixmap& pixmap);
QPixmap decodePixmap(const QByteArray& bytes, long long mostPixels = -1);
// The same stream format for pictures held as images, usable without a display.
QByteArray encodeImage(const QImage& image);
QImage decodeImage(const QByteArray& bytes, long long mostPixels = -1);

// What the first kStoredHeaderBytes of a stored picture tell, read without decoding anything:
// the checks the decoder makes before it allocates for the picture.
constexpr int kStoredHeaderBytes = 4 + 8 + 8 + 13 + 4; // marker, signature, IHDR chunk
struct StoredPictureHeader
{
    enum Fault
    {
        None,
        NullPicture,    // the stream's marker for no picture: nothing is decoded
        NotAPicture,    // too short for a stream of a picture
        NotPng,         // some other format, which the decoder does not read
        Jpeg,           // a JPEG where a PNG belongs
        HeaderNotFirst, // the PNG's first chunk is not its header
        HeaderChecksum, // the header does not match its own checksum
        HeaderValues,   // no size, or a bit depth and colour type PNG does not have
        SideTooLong,    // a side past EditLimits::kMaxPictureSide
    };
    Fault fault = NotAPicture;
    QSize size;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;

    // Pixels as the bounds count them: one of 16 bits a channel counts twice.
    long long weightedPixels() const;
};
StoredPictureHeader inspectStoredPicture(const QByteArray& head);
// Whether the whole stored picture holds the chunks and the amount of picture data its header
// declares, inflated in small steps (no more memory than a few kilobytes whatever it declares).
// A header that lies about the size is found here.
bool storedPictureDataHolds(const QByteArray& bytes, const StoredPictureHeader& header);
// The same of a PNG's bytes alone, outside the stream format (an archive's picture): its header
// passes and its data holds what the header declares.
bool pngDataHolds(const QByteArray& png);

// The size a stored picture declares; invalid when its header does not pass.
constexpr int kStoredSizeBytes = kStoredHeaderBytes;
QSize storedImageSize(const QByteArray& head);

} // namespace persistence
