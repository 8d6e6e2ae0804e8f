#pragma once

#include <QImage>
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

    // The resource path of the picture of that name.
    static QString path(const QString& name);
    // The picture's size read from its header alone; invalid when there is
    // no such resource or it is malformed.
    static QSize size(const QString& name);

private:
    QImage image_;
};
