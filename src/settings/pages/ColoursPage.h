#pragma once

#include "settings/pages/OptionsPage.h"

namespace orvandel {

class Configuration;

/// The plot's colours and line widths.
class ColoursPage final : public OptionsPage {
public:
    explicit ColoursPage(Configuration& configuration);
};

} // namespace orvandel
