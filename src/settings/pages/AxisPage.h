#pragma once

#include "settings/pages/OptionsPage.h"

namespace orvandel {

class Configuration;
class Spans;

/// The scales, time unit, labels, grid lines and multiplier.
class AxisPage final : public OptionsPage {
public:
    AxisPage(Configuration& configuration, Spans& spans);
};

} // namespace orvandel
