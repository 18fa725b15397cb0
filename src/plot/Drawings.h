#pragma once

#include "core/KeywordTable.h"
#include "plot/Coordinates.h"
#include "plot/Picture.h"

#include <array>
#include <optional>
#include <string>

namespace orvandel {

class MediaPictures;
class Pages;
class Reports;
class Traces;
struct DisplayOptions;
struct Figure;

/// What drawing lines set for those that follow them.
struct DrawingStyle {
    static constexpr int defaultLineWidth = 2;

    int drawLineWidth;
    int widthAnalog;
    /// Of the two pages.
    std::array<int, 2> modes;
    ReferenceFrame frame;
};

/// The interpreter of drawing lines.
class Drawings {
public:
    struct Needs {
        DisplayOptions& options;
        Pages& pages;
        Coordinates& coordinates;
        Traces& traces;
        const DrawingTable& otherKeywords;
        MediaPictures& media;
        Reports& reports;
    };

    explicit Drawings(const Needs& needs);

    /// Draws a line and returns its stored form, in which times have become seconds. A "^" figure whose
    /// `tag` begins with "A" stays inside the graduated area of a page. Never fails.
    std::string DrawData(std::string_view line, const Target& target, std::string_view tag = {});

    /// Draws `bgImageName`, if it can.
    void drawBackground(const Target& page);
    /// Lists what is wrong with `bgImageName`, if anything.
    void checkBackground();

    DrawingStyle style() const;
    void setStyle(DrawingStyle style);

    /// The plot's own keywords that need no target.
    DrawingTable keywords;
    int drawLineWidth = DrawingStyle::defaultLineWidth;
    /// While a stored line is drawn again: the plot time that it is drawn at.
    std::optional<double> replayTime;

private:
    void addKeywords();
    void dispatch(std::string_view keyword, DrawingCall& call, const Target& target, bool clipped);
    void drawFigure(const Figure& figure, DrawingCall& call, const Target& target, bool clipped);
    void drawChannel(const Fields& fields, const Target& target);
    Picture::Painting readBackground(const Target& page);
    void setFrame(DrawingCall& call);
    void resolveTimes(std::string& arguments, std::initializer_list<std::size_t> fields);
    void listingFailure(std::string_view errorText, const std::string& arguments,
                        const std::function<void()>& step);

    const Needs m_needs;
    int m_depth = 0;
};

} // namespace orvandel
