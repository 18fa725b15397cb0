#pragma once

#include "objects/PlotObjects.h"

namespace orvandel {

/// The SNAP verb: saves a meter, a gauge or a plot area as a JPEG file.
class ObjectSnapshots {
public:
    explicit ObjectSnapshots(const PlotObjects::Needs& needs);

    /// An empty `baseName` stands for the object's. Failures are reported.
    void take(TypePlotObj& object, std::string_view baseName);

private:
    void save(TypePlotObj& object, std::string_view baseName);
    std::string suffix() const;

    const PlotObjects::Needs& m_needs;
};

} // namespace orvandel
