#pragma once

#include "core/Options.h"
#include "core/Ranges.h"
#include "plot/Picture.h"

#include <array>

namespace orvandel {

/// The plot's two pictures. One is drawn on and one is viewed, independently.
class Pages {
public:
    Pages(const Ranges& ranges, DisplayOptions& options)
        : m_ranges(ranges)
        , m_options(options)
    {
    }

    Picture& curPic() { return m_options.mnuDraw1 ? PicData2 : PicData; }
    Picture& viewed() { return m_options.mnuView1 ? PicData2 : PicData; }
    std::array<Picture*, 2> both() { return {&PicData, &PicData2}; }
    /// The drawing page, with the ranges as they are now.
    Target target() { return {curPic(), Axes(m_ranges), false}; }

    const Setting<bool>& mnuView1() const { return m_options.mnuView1; }
    void view(int page)
    {
        if (!m_options.mnuSplitScreenV)
            m_options.mnuView1 = page == 1;
    }
    void drawOn(int page) { m_options.mnuDraw1 = page == 1; }
    void clear(int page) { both().at(page)->clear(toQColor(m_options.colorBack)); }

    // Until a view gives them its size, snapshots have this one.
    Picture PicData{{960, 600}};
    Picture PicData2{{960, 600}};

private:
    const Ranges& m_ranges;
    DisplayOptions& m_options;
};

} // namespace orvandel
