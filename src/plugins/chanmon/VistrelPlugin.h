#pragma once

#include "plugins/chanmon/Vistrel_obj.h"

namespace orvandel {

/// The entry class of the channel-monitor module.
class VistrelPlugin final : public QObject, public PluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVANDEL_PLUGIN_IID FILE "Vistrel.json")
    Q_INTERFACES(orvandel::PluginFactory)

public:
    std::unique_ptr<PluginControl> create(const PluginSite& site) override
    {
        return std::make_unique<Vistrel_obj>(site);
    }
};

} // namespace orvandel
