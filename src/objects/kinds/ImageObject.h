#pragma once

#include "objects/TypePlotObj.h"

#include <QImage>

namespace orvandel {

class MediaPictures;
class ObjectCode;
class Reports;

/// A picture that notes where the mouse is dragged and released on it, and runs its code on the release.
class ImageObject : public TypePlotObj {
public:
    ImageObject(std::string_view name, ObjectCode& code, MediaPictures& media, Reports& reports,
                ObjectKind kind = ObjectKind::Image);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    void clear(const Fields&) override;
    bool hasFont() const override { return false; }

    /// Nothing while the object has never had a picture; a null image while it is cleared.
    const std::optional<QImage>& Picture() const { return m_picture; }
    /// Shows the named picture, or "unknown.jpg" if it cannot be read, or nothing if the name is empty.
    /// Failures go to the error log under `place`.
    void showOrPlaceholder(std::string_view name, std::string_view place);

    /// The left button moves or is released at `point`: in percent of the panel, from its top left corner.
    virtual void drag(QPointF point);
    virtual void release(QPointF point);

    /// The picture's name: in the "Media" folder unless it is absolute.
    std::string Image0;
    bool BorderStyle = true;

protected:
    Numbers numbers() const override { return m_pointer; }
    /// The picture that a new object shows.
    virtual const std::string& firstPicture() const { return Image0; }

    void notePointer(QPointF point);
    /// Loads a picture unless it is the one that was loaded last.
    void show(const std::string& name);

    ObjectCode& m_code;
    /// The name of the picture that was loaded last.
    std::optional<std::string> m_mediaPath;

private:
    MediaPictures& m_media;
    Reports& m_reports;
    std::optional<QImage> m_picture;
    Numbers m_pointer{};
};

} // namespace orvandel
