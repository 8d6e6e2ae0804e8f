#pragma once

#include <QImage>
#include <QPair>
#include <QSize>
#include <QString>

// A built-in picture at ratio 1 as it is stored among the resources, ready to
// paint (StoredPictureFormat.h): wrapped as a read-only image over the
// program's own data, with no copy and no per-pixel conversion. Only when the
// data cannot be wrapped (a compressed resource, a misaligned one, a
// big-endian machine) is the image a converted copy.
class StoredPicture {
public:
    // The picture of that resource name ("F1Field1", ...); null when there is
    // no such resource or it is malformed.
    explicit StoredPicture(const QString& name);

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    // Whether image() reads the program's data in place.
    bool isInPlace() const { return inPlace_; }

    // Rows top to top + count - 1 as an image of their own over the same
    // data (read-only, no copy), valid while this object lives.
    QImage rows(int top, int count) const;

    // Lets the pages of the program's file that hold stored picture data
    // leave memory: such pages are read again from the file when next
    // needed. All the stored picture data is let go, not one picture's rows,
    // because the system may map a large block of the file around any page
    // that is read.
    static void releaseStoredData();
    // The addresses that bound the stored picture data releaseStoredData()
    // lets go (for checking that it covers every picture).
    static QPair<quintptr, quintptr> knownSpan();

    // The resource path of the picture of that name.
    static QString path(const QString& name);
    // The picture's size read from its header alone; invalid when there is
    // no such resource or it is malformed.
    static QSize size(const QString& name);

private:
    QImage image_;
    bool inPlace_ = false;
};
