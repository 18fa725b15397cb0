#pragma once

#include "plugins/calcplot/Zembrit_obj.h"

namespace orvandel {

/// The entry class of the calculate-and-plot module.
class ZembritPlugin final : public QObject, public PluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVANDEL_PLUGIN_IID FILE "Zembrit.json")
    Q_INTERFACES(orvandel::PluginFactory)

public:
    std::unique_ptr<PluginControl> create(const PluginSite& site) override
    {
        return std::make_unique<Zembrit_obj>(site);
    }
};

} // namespace orvandel
