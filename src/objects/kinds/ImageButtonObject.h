#pragma once

#include "objects/kinds/ImageObject.h"

namespace orvandel {

/// A switch made of two pictures: `Image0` while its value is 0, `Image1` while it is 1.
class ImageButtonObject final : public ImageObject {
public:
    ImageButtonObject(std::string_view name, ObjectCode& code, MediaPictures& media, Reports& reports);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;

    void drag(QPointF) override {}
    void release(QPointF point) override;

    std::string Image1;

private:
    const std::string& firstPicture() const override { return pictureOfValue(); }
    const std::string& pictureOfValue() const;
};

} // namespace orvandel
